/*
 * Runs one of two endless loops of delayed calls, chosen at enable by useCustomScale. In both, the
 * out and in steps book each other and move the object through ScaleTo, which keeps a single tween
 * alive. Disabling drops the pending call and the tween, so each enable starts again with the out
 * step.
 */
#include "foundation/AnimScale.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(AnimScale);

void AnimScale::Serialize(eng::Fields& f) {
    f("useCustomScale", useCustomScale);
    f("scaleCustomPlus", scaleCustomPlus);
}

void AnimScale::Awake() {
    // Taken once, before this component's tweens touch the scale, so re-enabling in mid-breath
    // does not shift the centre.
    if (useCustomScale) originScale = transform().localScale();
}

void AnimScale::OnEnable() {
    if (useCustomScale)
        ZoomOutCustom();
    else
        ZoomOut();
}

// Delayed calls outlive a disable; without this a re-enable would run two loops.
void AnimScale::OnDisable() {
    CancelInvoke();
    step_.Kill();
}

void AnimScale::ScaleTo(eng::Vec2 to, float seconds) {
    // Each step starts before the last one ends; the newer one takes over.
    step_.Kill();
    step_ = eng::Tweens::Scale(transform(), to, seconds).SetEase(eng::Ease::Linear);
}

void AnimScale::ZoomOut() {
    ScaleTo({kOutScale, kOutScale}, kOutSeconds);
    // The in step comes 0.47 s into the 0.7 s tween, so from scale 1 the first swing reaches about
    // 1.047.
    Invoke("ZoomIn", kOutNext, [this] { ZoomIn(); });
}

void AnimScale::ZoomIn() {
    ScaleTo({kInScale, kInScale}, kInSeconds);
    Invoke("ZoomOut", kInNext, [this] { ZoomOut(); });
}

void AnimScale::ZoomOutCustom() {
    ScaleTo(originScale + eng::Vec2{scaleCustomPlus, scaleCustomPlus}, kOutSeconds);
    Invoke("ZoomInCustom", kOutNext, [this] { ZoomInCustom(); });
}

void AnimScale::ZoomInCustom() {
    ScaleTo(originScale - eng::Vec2{scaleCustomPlus, scaleCustomPlus}, kInSeconds);
    Invoke("ZoomOutCustom", kInNext, [this] { ZoomOutCustom(); });
}
