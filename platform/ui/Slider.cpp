/*
 * Holds a number between two limits, shows it through the anchors of a fill and a handle, and lets
 * the pointer change it. Setters and drags end in Set, which clamps, redraws and raises
 * onValueChanged only when the value differs. A drag runs the display's mapping backwards: the
 * pointer becomes a fraction of the container's length, and that fraction becomes a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Layout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace eng {

ENG_REGISTER_COMPONENT(Slider);

float Slider::Clamp(float v) const {
    // The limits may come in either order; std::clamp itself requires lo <= hi.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // Redrawn even when the value stays, because a limit may have moved: 5 remains 5 when the
        // maximum goes from 10 to 20, yet the fill drops from a half to a quarter.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged(value_);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (std::fabs(maxValue_ - minValue_) < 1e-9f) return 0;
    // Reversed limits work because the signs cancel: from 10 to 0, a value of 2.5 gives -7.5 / -10
    // = 0.75.
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}
void Slider::SetNormalizedValue(float v) {
    SetValue(Lerp(minValue_, maxValue_, Clamp01(v)));
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Setting the value again pulls it inside the new limit, which can raise onValueChanged.
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(GameObject* g) {
    fillRect_ = g;
    UpdateVisuals();
}
void Slider::SetHandleRect(GameObject* g) {
    handleRect_ = g;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (GameObject* fill = fillRect_.get(); fill && fill->parent()) {
        Vec2 mn{0, 0}, mx{1, 1};
        auto* img = fill->GetComponent<Image>();
        // A filled image keeps its full rect and is cut by the fill amount. Otherwise the rect is
        // stretched: n = 0.3 spans anchors 0 to 0.3, or 0.7 to 1 in reverse.
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reverse()) {
            (a == 0 ? mn.x : mn.y) = 1 - n;
        } else {
            (a == 0 ? mx.x : mx.y) = n;
        }
        RectTransform& t = fill->transform();
        if (t.anchorMin() != mn || t.anchorMax() != mx) t.SetAnchors(mn, mx);
    }
    if (GameObject* handle = handleRect_.get(); handle && handle->parent()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // Both anchors meet at this point along the axis, so the handle moves without being
        // stretched there.
        float at = reverse() ? 1 - n : n;
        (a == 0 ? mn.x : mn.y) = at;
        (a == 0 ? mx.x : mx.y) = at;
        RectTransform& t = handle->transform();
        if (t.anchorMin() != mn || t.anchorMax() != mx) t.SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(Vec2 screen) {
    // The handle's parent is preferred as the track; the fill's parent serves when there is no
    // handle with a parent.
    GameObject* container = handleRect_ && handleRect_->parent() ? handleRect_->parent()
                            : fillRect_ && fillRect_->parent()   ? fillRect_->parent()
                                                                 : nullptr;
    if (!container) return;
    RectTransform& r = container->transform();
    Rect rect = r.rect();
    float size = axis() == 0 ? rect.width : rect.height;
    if (size <= 0) return;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(r, screen, local)) return;
    // Subtracting rect.min() moves the origin from the pivot to the lower-left corner. With the
    // handle grabbed 5 right of its pivot, a pointer at 105 on a track of 200 gives (105 - 5) /
    // 200 = 0.5.
    local = local - rect.min() - offset_;
    float v = Clamp01((axis() == 0 ? local.x : local.y) / size);
    SetNormalizedValue(reverse() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != int(PointerButton::Left) || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // An offset left from an earlier grab would shift this press.
    offset_ = {};
    GameObject* handle = handleRect_.get();
    Vec2 local;
    if (handle && RectangleContainsScreenPoint(handle->transform(), e.position) &&
        ScreenPointToLocalPointInRectangle(handle->transform(), e.position, local)) {
        // Grabbing the handle keeps it where it was grabbed.
        offset_ = local;
    } else {
        UpdateDrag(e.position);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != int(PointerButton::Left) || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Without a threshold the handle follows from the first movement.
    e.useDragThreshold = false;
}

void Slider::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("minValue", minValue_);
    f("maxValue", maxValue_);
    f("wholeNumbers", wholeNumbers_);
    f("value", value_);
    f("direction", direction_);
    f("fillRect", fillRect_);
    f("handleRect", handleRect_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Serialize fills the fields without going through Set, so the value is brought inside the
    // limits here, with no event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

}  // namespace eng
