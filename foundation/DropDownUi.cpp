/*
 * Moves the object at constant speed to posEnd when it starts and deactivates it on arrival;
 * without posEnd it stays where it is.
 */
#include "foundation/DropDownUi.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(DropDownUi);

void DropDownUi::Serialize(eng::Fields& f) {
    f("posEnd", posEnd);
    f("timeMove", timeMove);
}

void DropDownUi::Start() {
    if (!posEnd) return;
    // The object may be destroyed during the move, so the callback keeps a Ref it can test instead
    // of using this.
    eng::Ref<eng::GameObject> self(gameObject());
    eng::Tweens::Move(transform(), posEnd->transform().position(), timeMove)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}
