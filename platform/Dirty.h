#pragma once
// A counter bumped by every change that can alter what is drawn. The renderer
// skips a frame whose counter did not move.
#include <cstdint>

namespace eng {

void MarkDirty();
uint64_t DirtyVersion();

}  // namespace eng
