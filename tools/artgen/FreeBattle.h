#pragma once
// The free battle's art: the result popup's two title ribbons and the key
// popup's chest, padlock and key.
#include <vector>

#include "tools/artgen/Output.h"

namespace artgen {

// Sprites/FreeBattle/title_win and title_lose.
std::vector<SpriteJob> FreeBattleJobs();
// Sprites/FreeBattle/chest, padlock and key.
std::vector<SpriteJob> FreeBattleKeyJobs();

}  // namespace artgen
