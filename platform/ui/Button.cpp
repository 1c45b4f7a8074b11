/*
 * Turns a left click into onClick while the button is active, enabled and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != int(PointerButton::Left)) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick();
}

}  // namespace eng
