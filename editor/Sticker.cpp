/*
 * Forwards presses and drags to PlacedItem, unless IgnoresPointer says to skip them.
 */
#include "editor/Sticker.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(Sticker);

void Sticker::OnPointerDown(eng::PointerEventData&) {
    if (IgnoresPointer()) return;
    ChooseForFlip(TypeItem::sticker);
}

void Sticker::OnDrag(eng::PointerEventData& e) {
    if (IgnoresPointer()) return;
    FollowPointer(e.position);
}
