#include "foundation/BannerInset.h"

#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/LayoutRebuilder.h"

ENG_REGISTER_COMPONENT(BannerInset);

void BannerInset::Serialize(eng::Fields& f) {
    f("keepSize", keepSize);
}

void BannerInset::Awake() {
    basePosition_ = transform().anchoredPosition();
    baseSize_ = transform().sizeDelta();
}

void BannerInset::OnEnable() {
    // A panel that appears has nothing under the finger yet.
    Apply(false);
}

void BannerInset::LateUpdate() {
    Apply(true);
}

void BannerInset::Apply(bool waitForFinger) {
    const eng::BannerArea px = eng::BannerArea::OnScreen();
    if (px == eng::BannerArea{} && seenPx_ == eng::BannerArea{}) return;
    // The scale as the next frame draws it (a resize lands in the layout pass).
    eng::LayoutRebuilder::Update();
    eng::RectTransform* parent = transform().parent();
    const float scale = parent ? parent->lossyScale().y : 1.f;
    if (px == seenPx_ && scale == seenScale_) return;
    // A banner that comes or goes under a held finger (it comes back a moment
    // after a full-screen ad) waits for the finger to lift: moved now, the
    // control pressed would slide away and the release would miss it.
    if (waitForFinger && eng::Input::GetMouseButton(0)) return;
    seenPx_ = px;
    seenScale_ = scale;
    const float unit = scale > 0 ? 1.f / scale : 1.f;
    applied_ = {px.bottom * unit, px.top * unit};
    if (keepSize) {
        const float shift = (applied_.bottom - applied_.top) / 2;
        transform().SetAnchoredPosition({basePosition_.x, basePosition_.y + shift});
        return;
    }
    // Bottom edge up by `bottom`, top edge down by `top`, whatever the pivot.
    const float grow = -(applied_.bottom + applied_.top);
    const float shift = applied_.bottom + grow * transform().pivot().y;
    transform().SetSizeDelta({baseSize_.x, baseSize_.y + grow});
    transform().SetAnchoredPosition({basePosition_.x, basePosition_.y + shift});
}
