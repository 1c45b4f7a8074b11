/*
 * Runs a two-step cycle in which each tilt starts the next: StartAnimTap tilts the hand, its
 * completion calls Tap, and Tap makes the effect, tilts back and calls StartAnimTap again. step_
 * holds the tilt in progress, so killing it in OnDisable breaks the chain. Enabling alone does not
 * start the cycle; StartAnimTap has to be called.
 */
#include "foundation/AnimHandTap.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

ENG_REGISTER_COMPONENT(AnimHandTap);

void AnimHandTap::Serialize(eng::Fields& f) {
    f("degree", degree);
    f("FxTap", FxTap);
    f("posTap", posTap);
}

void AnimHandTap::StartAnimTap() {
    // Killing the current tilt first keeps a repeated call from running two cycles at once.
    step_.Kill();
    // The completion tests this reference, so a tilt that outlives the hand does nothing.
    eng::Ref<AnimHandTap> self(this);
    step_ = eng::Tweens::Rotate(transform(), degree, kStepSeconds, eng::RotateMode::Fast)
                .SetEase(eng::Ease::Linear)
                .OnComplete([self] {
                    if (self) self->Tap();
                });
}

void AnimHandTap::Tap() {
    // Effects are made at the top of the UI (the root canvas); the hand keeps
    // one at a time so a long tutorial does not pile them up.
    if (tapEffect_) eng::Destroy(tapEffect_.get());
    eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    eng::GameObject* top =
        canvas && canvas->rootCanvas() ? canvas->rootCanvas()->gameObject() : nullptr;
    eng::Vec2 at = posTap ? posTap->transform().position() : transform().position();
    tapEffect_ = eng::Layouts::Instantiate(FxTap, top, at);
    if (tapEffect_) {
        tapEffect_->transform().SetLocalRotation(0);
        tapEffect_->SetActive(true);
        tapEffect_->SetAsLastSibling();
    }
    eng::Ref<AnimHandTap> self(this);
    step_ = eng::Tweens::Rotate(transform(), kRestDegrees, kStepSeconds, eng::RotateMode::Fast)
                .SetEase(eng::Ease::Linear)
                .OnComplete([self] {
                    if (self) self->StartAnimTap();
                });
}

void AnimHandTap::OnDisable() {
    step_.Kill();
    if (tapEffect_) eng::Destroy(tapEffect_.get());
}

void AnimHandTap::OnDestroy() {
    if (tapEffect_) eng::Destroy(tapEffect_.get());
}
