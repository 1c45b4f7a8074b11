/*
 * Keeps two independent change counters, both starting at 1; readers compare a remembered value.
 */
#include "platform/Dirty.h"

namespace eng {
namespace {
uint64_t g_version = 1;
uint64_t g_groups = 1;
}  // namespace
void MarkDirty() { g_version++; }
uint64_t DirtyVersion() { return g_version; }
void MarkGroupsChanged() { g_groups++; }
uint64_t GroupsVersion() { return g_groups; }
}  // namespace eng
