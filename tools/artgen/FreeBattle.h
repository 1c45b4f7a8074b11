#pragma once
// The free battle's art: the result popup's two title ribbons.
#include <vector>

#include "tools/artgen/Output.h"

namespace artgen {

// Sprites/FreeBattle/title_win and title_lose.
std::vector<SpriteJob> FreeBattleJobs();

}  // namespace artgen
