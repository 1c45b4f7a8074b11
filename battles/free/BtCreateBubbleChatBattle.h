#pragma once
// A bubble item of the free battle's bubble grid.
#include "editor/BtCreateBubbleChat.h"

class BtCreateBubbleChatBattle : public BtCreateBubbleChat {};
