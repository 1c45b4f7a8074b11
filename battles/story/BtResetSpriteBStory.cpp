/*
 * Registers the grid's none item as a kind of Bt_Reset_Sprite_part.
 */
#include "battles/story/BtResetSpriteBStory.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(BtResetSpriteBStory, Bt_Reset_Sprite_part);
