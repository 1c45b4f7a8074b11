#pragma once
// What the flip button of a dress-up panel flips.
#include <cstdint>

enum class TypeFlip : int32_t { sticker = 0, bubbleChat = 1 };
