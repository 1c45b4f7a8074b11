#pragma once
// The mystery box's art: the roulette cell and its glow, and a portrait of
// every boxed avatar of the seeds.
#include <string>
#include <vector>

#include "tools/artgen/Output.h"

namespace artgen {

// Sprites/UI/MysteryBox/*.
std::vector<SpriteJob> MysteryBoxJobs();
// Sprites/MysteryBox/avatar_<i>, composed from the part sprites already in
// outDir and the committed seeds and configurations in contentDir.
bool WriteBoxPortraits(const std::string& contentDir, const std::string& outDir);
// A head-and-shoulders portrait <prefix><i> of every avatar of one seed list.
bool WriteSeedPortraits(const std::string& contentDir, const std::string& outDir,
                        const std::string& seedKey, bool mysteryBox, const std::string& prefix);

}  // namespace artgen
