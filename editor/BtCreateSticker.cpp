/*
 * On a tap, hands PlaceItem the step that creates this button's sticker on the avatar it receives.
 */
#include "editor/BtCreateSticker.h"

#include "editor/AvatarView.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BtCreateSticker);

void BtCreateSticker::OnTap() {
    PlaceItem("CreateSticker", [this](AvatarView& avatar) { avatar.CreateSticker(indexPart, indexMe); });
}
