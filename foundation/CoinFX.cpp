/*
 * Flies on data handed over beforehand: GetValue must be called before Start, which turns the
 * stored path and time into a tween. The end of the tween calls Land, which removes the object
 * after a short delay.
 */
#include "foundation/CoinFX.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(CoinFX);

void CoinFX::Awake() {
    skeleton = gameObject()->GetComponentInChildren<eng::SkeletonGraphic>(true);
}

void CoinFX::GetValue(float seconds, const std::vector<eng::Vec2>& path) {
    time = seconds;
    pathEnd = path;
}

void CoinFX::Start() {
    eng::Ref<CoinFX> self(this);
    eng::Tween move =
        eng::Tweens::Path(transform(), pathEnd, time, eng::PathType::CatmullRom, kPathResolution);
    // A tween that is not running would never reach Land, so the coin is removed here instead of
    // staying on screen.
    if (!move.IsActive()) {
        eng::Tweens::Kill(transform());
        eng::Destroy(gameObject());
        return;
    }
    move.SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self) self->Land();
    });
}

void CoinFX::Land() {
    if (skeleton) {
        try {
            skeleton->AnimationState().SetAnimation(0, kLandAnimation, false);
        } catch (...) {
            // A figure without the landing animation still goes away.
        }
    }
    eng::Destroy(gameObject(), kRemoveDelay);
}
