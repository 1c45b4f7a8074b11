/*
 * Runs the editor item's own Awake, then takes the shared SeamlessData as its seamlessData.
 */
#include "battles/free/BtChange_Sprite_PartBattle.h"

#include "foundation/SeamlessData.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(BtChange_Sprite_PartBattle, BtChange_Sprite_Part);

void BtChange_Sprite_PartBattle::Awake() {
    BtChange_Sprite_Part::Awake();
    seamlessData = SeamlessData::instance;
}
