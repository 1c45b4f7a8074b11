#include "editor/BtCreateBubbleChat.h"

#include "editor/PanelCharacter.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BtCreateBubbleChat);

void BtCreateBubbleChat::OnTap() {
    PlaceItem("CreateBubbleChat", [this](PanelCharacter& canvas) { canvas.CreateBubbleChat(indexPart, indexMe); });
}
