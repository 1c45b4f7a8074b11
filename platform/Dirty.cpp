#include "platform/Dirty.h"

namespace eng {
namespace {
uint64_t g_version = 1;
}
void MarkDirty() { g_version++; }
uint64_t DirtyVersion() { return g_version; }
}  // namespace eng
