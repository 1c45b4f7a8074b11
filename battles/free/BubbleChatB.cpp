/*
 * Reports a bubble chosen for flipping to UiBattle by type and indexMe, if that panel exists.
 */
#include "battles/free/BubbleChatB.h"

#include "battles/free/UiBattle.h"

ENG_REGISTER_COMPONENT(BubbleChatB);

void BubbleChatB::Serialize(eng::Fields& f) {
    f("notActive", notActive);
}

void BubbleChatB::ChooseForFlip(TypeItem type) {
    if (UiBattle* panel = UiBattle::instance.get()) panel->SelectPlacedItem(type, indexMe);
}
