#pragma once
// The ranking screens' art: the flags of the made-up players and the
// portraits of the top three.
#include <string>
#include <vector>

#include "tools/artgen/Output.h"

namespace artgen {

// Sprites/Rank/Flags/flag_<code>.
std::vector<SpriteJob> RankJobs();
// Sprites/Rank/avatar_top_<i>, from the shop's seed avatars.
bool WriteRankPortraits(const std::string& contentDir, const std::string& outDir);

}  // namespace artgen
