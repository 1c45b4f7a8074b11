#include "editor/Sticker.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(Sticker);

void Sticker::OnPointerDown(eng::PointerEventData&) {
    if (isScenceStart) return;
    if (panelUI) panelUI->SetFlipTarget(TypeItem::sticker, indexMe);
}

void Sticker::OnDrag(eng::PointerEventData& e) {
    if (isScenceStart) return;
    FollowPointer(e.position);
}
