/*
 * Keeps a pulse going by two delayed calls that book each other: each step kills the last tween,
 * starts its own and names the next call, and EndAnim cancels by those names.
 */
#include "foundation/AnimPart.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(AnimPart);

void AnimPart::Serialize(eng::Fields& f) {
    f("zoomOnEnable", zoomOnEnable);
}

void AnimPart::OnEnable() {
    // A pending call means the pulse still runs; another Zoom would start a second loop beside it.
    if (zoomOnEnable && !IsInvoking()) Zoom();
}

void AnimPart::Zoom() {
    step_.Kill();
    step_ = eng::Tweens::Scale(transform(), eng::Vec2{kZoomScale, kZoomScale}, kZoomSeconds)
                .SetEase(eng::Ease::Linear);
    // Booked as the tween starts: the next step cuts the 0.3 s tween at 0.2 s, so from 1 the scale
    // reaches about 1.067.
    Invoke("UnZoom", kNextStep, [this] { UnZoom(); });
}

void AnimPart::UnZoom() {
    step_.Kill();
    step_ =
        eng::Tweens::Scale(transform(), eng::Vec2{1, 1}, kUnZoomSeconds).SetEase(eng::Ease::Linear);
    Invoke("Zoom", kNextStep, [this] { Zoom(); });
}

void AnimPart::EndAnim() {
    CancelInvoke("Zoom");
    CancelInvoke("UnZoom");
    step_.Kill();
    eng::Tweens::Kill(transform());
    transform().SetLocalScale({1, 1});
}
