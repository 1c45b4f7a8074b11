#include "editor/BtCreateSticker.h"

#include "editor/PanelCharacter.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BtCreateSticker);

void BtCreateSticker::OnTap() {
    PlaceItem("CreateSticker", [this](PanelCharacter& canvas) { canvas.CreateSticker(indexPart, indexMe); });
}
