/*
 * Registers the battle story's grid item as a kind of BtChange_Sprite_Part.
 */
#include "battles/story/BtChangeSPBattleStory.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(BtChangeSPBattleStory, BtChange_Sprite_Part);
