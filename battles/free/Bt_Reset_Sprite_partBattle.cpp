/*
 * Registers the reset item with Bt_Reset_Sprite_part as its base.
 */
#include "battles/free/Bt_Reset_Sprite_partBattle.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(Bt_Reset_Sprite_partBattle, Bt_Reset_Sprite_part);
