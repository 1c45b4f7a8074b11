/*
 * Registers the bubble item with BtCreateBubbleChat as its base.
 */
#include "battles/free/BtCreateBubbleChatBattle.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(BtCreateBubbleChatBattle, BtCreateBubbleChat);
