/*
 * Starts the rise and the timed removal together; 3 s into the 3.5 s rise the notice goes while
 * still moving.
 */
#include "foundation/PopupNoti.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(PopupNoti);

void PopupNoti::Start() {
    eng::Tweens::LocalMoveY(transform(), kRiseToY, kRiseSeconds).SetEase(eng::Ease::Linear);
    eng::Destroy(gameObject(), kLifeSeconds);
}
