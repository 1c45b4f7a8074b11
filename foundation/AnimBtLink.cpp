/*
 * Tweens a stored angle between corner and -corner without end and shows it as a change of width.
 * Awake has to store the layout's scale first, since each width is computed from it.
 */
#include "foundation/AnimBtLink.h"

#include <cmath>
#include <functional>

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(AnimBtLink);

void AnimBtLink::Serialize(eng::Fields& f) {
    f("corner", corner);
}

void AnimBtLink::Awake() {
    baseScale_ = transform().localScale();
}

void AnimBtLink::SetAngleY(float degrees) {
    angleY_ = degrees;
    const float k = std::cos(degrees * 3.14159265358979f / 180.f);
    // Scaled from baseScale_, not the current width, so the narrowing does not build up: at 40
    // degrees the factor is about 0.77, at 0 it is 1.
    transform().SetLocalScale({baseScale_.x * k, baseScale_.y});
}

void AnimBtLink::OnEnable() {
    loop_.Kill();
    auto get = std::function<float()>([this] { return angleY_; });
    auto set = std::function<void(float)>([this](float a) { SetAngleY(a); });
    loop_ = eng::Tweens::NewSequence();
    loop_
        .Append(
            eng::Tweens::To(this, get, set, float(corner), kStepSeconds).SetEase(eng::Ease::Linear))
        .Append(eng::Tweens::To(this, get, set, float(-corner), kStepSeconds)
                    .SetEase(eng::Ease::Linear))
        .SetLoops(-1, eng::LoopType::Restart);
}

void AnimBtLink::OnDisable() {
    loop_.Kill();
}
