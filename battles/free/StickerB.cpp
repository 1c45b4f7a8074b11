/*
 * Forwards a press on a placed sticker to the battle panel, with its type and indexMe.
 */
#include "battles/free/StickerB.h"

#include "battles/free/UiBattle.h"

ENG_REGISTER_COMPONENT(StickerB);

void StickerB::Serialize(eng::Fields& f) {
    f("notActive", notActive);
}

void StickerB::ChooseForFlip(TypeItem type) {
    if (UiBattle* panel = UiBattle::instance.get()) panel->SelectPlacedItem(type, indexMe);
}
