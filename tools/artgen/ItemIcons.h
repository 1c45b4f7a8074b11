#pragma once
// Grid thumbnails of items worn as a pair: one side of the pair.
#include <vector>

#include "tools/artgen/Output.h"

namespace artgen {

// Sprites at IconPath of every item of every paired slot and template.
std::vector<SpriteJob> ItemIconJobs();

}  // namespace artgen
