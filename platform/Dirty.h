#pragma once
// A counter bumped by every change that can alter what is drawn. The renderer
// skips a frame whose counter did not move.
#include <cstdint>

namespace eng {

void MarkDirty();
uint64_t DirtyVersion();

// A counter bumped by changes that can alter which canvas groups apply to an
// object (a group switched or changed, an object moved to another parent), so
// controls re-read their interactable state only then.
void MarkGroupsChanged();
uint64_t GroupsVersion();

}  // namespace eng
