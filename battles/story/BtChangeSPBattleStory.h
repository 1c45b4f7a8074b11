#pragma once
// A sprite or colour item of the battle story's grids.
#include "editor/BtChange_Sprite_Part.h"

class BtChangeSPBattleStory : public BtChange_Sprite_Part {};
