/*
 * Moves a content object inside a view rect by drag, spring, inertia or normalized position. The
 * geometry is done in the view's local space: UpdateBounds measures both rects, CalculateOffset
 * tells how far the content must move back to cover the view, and SetContentAnchoredPosition
 * applies a move on the enabled axes. The drag handlers place the content straight from the
 * pointer, while LateUpdate settles it after release, samples the velocity and reports changes.
 * Bounds have to be refreshed before an offset is asked for, since CalculateOffset reads only the
 * stored ones.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransformUtility.h"

namespace eng {

ENG_REGISTER_COMPONENT(ScrollRect);

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Moves toward target with a critically damped spring (Unity's SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for x >= 0, so a long frame still decays.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target: going from 0 to 10, an out of 10.5 makes both sides
    // true, and the motion ends at 10 with no velocity. dt must be above zero, or this division
    // gives NaN.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// Shrinks an overshoot so that it grows ever slower and stays below viewSize, keeping its sign:
// 100 past the edge of a view of 550 gives (1 - 1/1.1) * 550, about 50.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (GameObject* v = viewport_.get()) return &v->transform();
    return &gameObject()->transform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    GameObject* c = content_.get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // Content corners in the view's space.
    Vec2 corners[4];
    c->transform().GetWorldCorners(corners);
    Affine toView = view->worldToLocal();
    // The box is axis-aligned in view space, so rotated content is measured by its bounding box.
    Vec2 mn = toView.Apply(corners[0]), mx = mn;
    for (auto& w : corners) {
        Vec2 p = toView.Apply(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view is padded around its pivot.
    Vec2 size = mx - mn, pos = (mn + mx) / 2, pivot = c->transform().pivot();
    // With a view 300 high and content 100 high with pivot y = 1, the excess is 200: the centre
    // drops by 100 and the height becomes 300. The box's top stays at the content's top, and
    // nothing is left to scroll.
    Vec2 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        pos.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        pos.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {pos - size / 2, pos + size / 2};
}

// Returns the correction needed once the content has moved by delta; an axis that is covered or
// not scrollable gets 0. With a view of 0..100 and content moved to 20..220, a gap of 20 opens on
// the left and offset.x is -20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
    if (horizontal_) {
        float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
        // The order of the two tests does not decide between real gaps: UpdateBounds pads small
        // content to the view's size, so both ends are not open at once.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Locked axes keep their current value. The bounds are measured again after a move, so later reads
// see the new place.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    GameObject* c = content_.get();
    if (!c) return;
    Vec2 cur = c->transform().anchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p == cur) return;
    c->transform().SetAnchoredPosition(p);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == int(PointerButton::Left)) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != int(PointerButton::Left) || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStart_ = {};
    ScreenPointToLocalPointInRectangle(*ViewRect(), e.position, pointerStart_);
    contentStart_ = content_->transform().anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != int(PointerButton::Left) || !isActiveAndEnabled() || !content_)
        return;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(*ViewRect(), e.position, local)) return;
    UpdateBounds();
    // Computed from the start of the drag and not from the last event, so edge corrections do not
    // add up and a pointer that returns to its start brings the content back too.
    Vec2 position = contentStart_ + (local - pointerStart_);
    // The stored bounds describe the content where it stands now, so only the move still to be
    // made is passed.
    Vec2 offset = CalculateOffset(position - content_->transform().anchoredPosition());
    position += offset;
    // Adding the offset put the content exactly on the edge; elastic mode lets it pass by the
    // damped amount.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == int(PointerButton::Left)) dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    GameObject* c = content_.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    // A drag owns the position, so spring and inertia wait until it ends.
    if (dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->transform().anchoredPosition();
        for (int axis = 0; axis < 2; axis++) {
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                               elasticity_, dt);
                // Speeds below one unit per second are cut to zero so that the motion comes to
                // rest.
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // 13.5% of the velocity is left after one second, however many frames that took.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        // Clamped content may not pass the edge even for one frame, so the move is corrected
        // before it is applied.
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - c->transform().anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vec2 v = (c->transform().anchoredPosition() - prevPosition_) / dt;
        // Blending smooths the release velocity: with dt = 0.02 the newest sample weighs 20%, so
        // one jerky frame does not decide the throw.
        velocity_ = Vec2::Lerp(velocity_, v, std::min(1.f, dt * 10));
    }
    // Bounds are compared as well, because a resize changes the normalized position without moving
    // the content.
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->transform().anchoredPosition() == prevPosition_)) {
        onValueChanged(normalizedPosition());
    }
    // Saved after the callback, so a listener that calls SetNormalizedPosition does not cause
    // another event for that move in the next update.
    prevPosition_ = c->transform().anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

float ScrollRect::NormalizedOn(int axis) {
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    if (hidden <= 0.001f)
        return At(viewBounds_.min, axis) > At(contentBounds_.min, axis) + 0.001f ? 1.f : 0.f;
    // With a view of 0..100 and content of -50..250, 200 is hidden and 50 of it lies below the
    // view's minimum, which gives 0.25.
    return (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / hidden;
}

// Inverse of NormalizedOn. The value is not clamped and the horizontal and vertical switches are
// not consulted, so this can move an axis that dragging cannot.
void ScrollRect::SetNormalizedOn(float value, int axis) {
    GameObject* c = content_.get();
    if (!c) return;
    // Pending layout may still change the content's size, so it is settled before measuring.
    LayoutRebuilder::Update();
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    float contentMin = At(viewBounds_.min, axis) - value * hidden;
    // Content bounds are in the view's space; move the content's local position by the difference.
    Vec2 local = c->transform().localPosition();
    float target = At(local, axis) + contentMin - At(contentBounds_.min, axis);
    if (std::fabs(At(local, axis) - target) > 0.01f) {
        At(local, axis) = target;
        c->transform().SetLocalPosition(local);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vec2 ScrollRect::normalizedPosition() {
    return {NormalizedOn(0), NormalizedOn(1)};
}
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedOn(p.x, 0);
    SetNormalizedOn(p.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOn(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOn(1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOn(v, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOn(v, 1);
}

void ScrollRect::Serialize(Fields& f) {
    f("content", content_);
    f("viewport", viewport_);
    f("horizontal", horizontal_);
    f("vertical", vertical_);
    f("movementType", movementType_);
    f("elasticity", elasticity_);
    f("inertia", inertia_);
    f("decelerationRate", decelerationRate_);
}

}  // namespace eng
