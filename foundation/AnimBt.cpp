/*
 * Runs an endless two-step scale tween while the component is enabled, killing the previous loop
 * on each enabling so that two sequences never drive one transform.
 */
#include "foundation/AnimBt.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(AnimBt);

void AnimBt::OnEnable() {
    loop_.Kill();
    loop_ = eng::Tweens::NewSequence();
    loop_
        .Append(eng::Tweens::Scale(transform(), eng::Vec2{kUp, kUp}, kStepSeconds)
                    .SetEase(eng::Ease::Linear))
        .Append(eng::Tweens::Scale(transform(), eng::Vec2{kDown, kDown}, kStepSeconds)
                    .SetEase(eng::Ease::Linear))
        .SetLoops(-1, eng::LoopType::Restart);
}

void AnimBt::OnDisable() {
    loop_.Kill();
}
