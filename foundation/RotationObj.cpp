/*
 * Starts one endless linear tween when the object starts, with its length taken from the scene
 * content.
 */
#include "foundation/RotationObj.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(RotationObj);

void RotationObj::Serialize(eng::Fields& f) {
    f("time", time);
}

void RotationObj::Start() {
    // A relative full turn ends at the angle it began with, so each restart shows no jump.
    spin_ = eng::Tweens::Rotate(transform(), -360, time, eng::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Restart);
}
