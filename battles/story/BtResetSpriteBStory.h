#pragma once
// The none item at the head of a battle-story grid.
#include "editor/Bt_Reset_Sprite_part.h"

class BtResetSpriteBStory : public Bt_Reset_Sprite_part {};
