#pragma once
// The reset item at the head of a free-battle grid.
#include "editor/Bt_Reset_Sprite_part.h"

class Bt_Reset_Sprite_partBattle : public Bt_Reset_Sprite_part {};
