/*
 * Holds an on/off value and keeps the graphic's enabled flag equal to it. Clicks and both public
 * setters go through Set, which ignores an unchanged value and updates the graphic before
 * listeners run.
 */
#include "platform/ui/Toggle.h"

#include "platform/Layout.h"
#include "platform/ui/Graphic.h"

namespace eng {

ENG_REGISTER_COMPONENT(Toggle);

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    UpdateGraphic();
    if (notify) onValueChanged(isOn_);
}
void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != int(PointerButton::Left) || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("isOn", isOn_);
    f("graphic", graphic_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Serialize touches isOn_ without going through Set, so the graphic is matched to it here.
    UpdateGraphic();
}

}  // namespace eng
