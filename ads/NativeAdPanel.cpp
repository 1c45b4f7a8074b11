/*
 * Fills a layout's widgets from one NativeAdData record and shows their container only while a
 * record is held. Enabling asks the mediator for an ad at once and then listens for later loads;
 * both paths meet in Init, which writes the widgets, registers the container and ends in OnShow.
 * currentData is the shared state: OnShow and Init do nothing without it, and Hide leaves it in
 * place.
 */
#include "ads/NativeAdPanel.h"

#include <cstdio>

#include "ads/Advertisements.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace VelaToolKit {

ENG_REGISTER_COMPONENT(NativeAdPanel);

namespace {

constexpr eng::Color kOpaqueWhite{1, 1, 1, 1};

// The icon's object is shown with the texture, or hidden without one.
void FillIcon(const eng::Ref<eng::Image>& image, const eng::SpritePtr& texture) {
    // The colour is reset to opaque white so that a tint or transparency set in the layout doesn't
    // alter the ad's own texture.
    if (!image) return;
    image->gameObject()->SetActive(bool(texture));
    if (!texture) return;
    image->SetSprite(texture);
    image->SetColor(kOpaqueWhite);
}

}  // namespace

// The keys are the names layouts use for these fields, so renaming one detaches it from existing
// layouts. constCTAText and currentData are run-time state and stay out.
void NativeAdPanel::Serialize(eng::Fields& f) {
    f("AdsPosition", AdsPosition);
    f("ContainerObj", ContainerObj);
    f("ContentImage", ContentImage);
    f("IconLogoImage", IconLogoImage);
    f("IconAdChoicesImage", IconAdChoicesImage);
    f("HeadLineText", HeadLineText);
    f("CallToActionText", CallToActionText);
    f("AdvertiserText", AdvertiserText);
    f("RatingText", RatingText);
    f("StoreGoogleObj", StoreGoogleObj);
    f("StoreAppleObj", StoreAppleObj);
    f("animator", animator);
    f("ListAnim", ListAnim);
}

void NativeAdPanel::Awake() {
    // Read here because Init overwrites the label with the ad's text.
    if (CallToActionText) constCTAText = CallToActionText->text();
}

void NativeAdPanel::Start() {
    // Kept for the mediator's lifetime; once the panel is gone they do nothing.
    eng::Ref<NativeAdPanel> self(this);
    Advertisements* ads = Advertisements::Instance();
    ads->OnAdShow.Add([self](SupportedAdTypes) {
        if (self) self->Hide();
    });
    ads->OnAdHide.Add([self](SupportedAdTypes) {
        if (self) self->OnShow();
    });
}

void NativeAdPanel::OnEnable() {
    // Hidden first, so an early return or a missing ad leaves no empty frame on screen.
    Hide();
    Advertisements* ads = Advertisements::Instance();
    if (!Advertisements::CanShowAds() && ads->removeNativeAdsWhenRemoveAds) return;
    // Replaced only when the mediator has an ad; otherwise the record from an earlier enable is
    // drawn again.
    if (std::optional<NativeAdData> data = ads->GetNativeData(AdsPosition)) currentData = data;
    if (currentData) Init();
    ads->OnNativeLoaded.Add([this](const AdEventData& e) { HandleNativeAdLoaded(e); }, this);
    ads->OnRemoveAdsSuccess.Add([this] { Hide(); }, this);
}

void NativeAdPanel::OnDisable() {
    Hide();
    // The mediator may already be gone (the run is ending).
    if (Advertisements* ads = Advertisements::instance.get()) {
        ads->OnNativeLoaded.Remove(this);
        ads->OnRemoveAdsSuccess.Remove(this);
    }
}

// The first ad stays: later loads don't replace it. The event's data is ignored and the ad is
// looked up by AdsPosition; if there is still none, Init returns at once.
void NativeAdPanel::HandleNativeAdLoaded(const AdEventData&) {
    if (currentData) return;
    if (std::optional<NativeAdData> data = Advertisements::Instance()->GetNativeData(AdsPosition))
        currentData = data;
    Init();
}

void NativeAdPanel::OnHide() {
    Hide();
}

void NativeAdPanel::Hide() {
    eng::Guard("NativeAdPanel::Hide", [this] {
        if (ContainerObj) ContainerObj->SetActive(false);
    });
}

void NativeAdPanel::OnShow() {
    eng::Guard("NativeAdPanel::OnShow", [this] {
        if (ContainerObj && currentData) ContainerObj->SetActive(true);
    });
}

void NativeAdPanel::PlayAnim() {
    eng::Guard("NativeAdPanel::PlayAnim", [this] {
        if (!animator) return;
        // An empty list throws here, and nothing plays.
        const std::string& state = ListAnim.at(eng::Random::Range(0, int(ListAnim.size())));
        animator->AnimationState().SetAnimation(0, state, true);
    });
}

void NativeAdPanel::Init() {
    if (!currentData) return;
    eng::Guard("NativeAdPanel::Init", [this] {
        const NativeAdData& data = *currentData;
        // PlayAnim has its own guard, so a failure there doesn't stop the filling below.
        PlayAnim();
        if (!data.ImageTextures.empty() && ContentImage) {
            ContentImage->SetSprite(data.ImageTextures.front());
            ContentImage->SetColor(kOpaqueWhite);
        }
        FillIcon(IconLogoImage, data.IconTexture);
        FillIcon(IconAdChoicesImage, data.IconAdChoicesTexture);
        if (HeadLineText) HeadLineText->SetText(data.HeadlineText);
        if (AdvertiserText) AdvertiserText->SetText(data.AdvertiserText);
        if (RatingText) {
            // A rating below 1 hides the text's parent object: the default 0 and 0.9 both do,
            // while 4.26 is written as "4.3".
            if (data.StarRating < 1.0) {
                if (eng::GameObject* parent = RatingText->gameObject()->parent())
                    parent->SetActive(false);
            } else {
                char text[32];
                std::snprintf(text, sizeof text, "%.1f", data.StarRating);
                RatingText->SetText(text);
            }
        }
        if (CallToActionText)
            CallToActionText->SetText(data.CallToActionText.empty() ? "INSTALL"
                                                                    : data.CallToActionText);
        Advertisements::Instance()->NativeAdRegisterObject(ContainerObj.get());
        OnShow();
    });
}

}  // namespace VelaToolKit
