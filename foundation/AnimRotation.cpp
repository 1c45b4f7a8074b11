#include "foundation/AnimRotation.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(AnimRotation);

void AnimRotation::OnEnable() {
    spin_.Kill();
    spin_ = eng::Tweens::Rotate(transform(), 360, kTurnSeconds, eng::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Restart);
}

// Stopped so that the next enable does not turn it twice as fast.
void AnimRotation::OnDisable() {
    spin_.Kill();
}
