/*
 * On a tap, hands PlaceItem the step that creates this button's bubble on the avatar it receives.
 */
#include "editor/BtCreateBubbleChat.h"

#include "editor/AvatarView.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BtCreateBubbleChat);

void BtCreateBubbleChat::OnTap() {
    PlaceItem("CreateBubbleChat", [this](AvatarView& avatar) { avatar.CreateBubbleChat(indexPart, indexMe); });
}
