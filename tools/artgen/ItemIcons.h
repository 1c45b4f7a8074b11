#pragma once
// The grid thumbnails of the items that do not show their own sprite there
// (see IconOf).
#include <vector>

#include "tools/artgen/Output.h"

namespace artgen {

// Sprites at IconPath of those items of every template.
std::vector<SpriteJob> ItemIconJobs();

}  // namespace artgen
