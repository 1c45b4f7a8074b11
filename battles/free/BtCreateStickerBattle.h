#pragma once
// A sticker item of the free battle's sticker grid.
#include "editor/BtCreateSticker.h"

class BtCreateStickerBattle : public BtCreateSticker {};
