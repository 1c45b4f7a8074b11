/*
 * Registers the sticker item with BtCreateSticker as its base.
 */
#include "battles/free/BtCreateStickerBattle.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(BtCreateStickerBattle, BtCreateSticker);
