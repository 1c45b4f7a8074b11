#pragma once
// Kind of an item placed on an avatar.
#include <cstdint>

enum class TypeItem : int32_t { sticker = 0, bubbleChat = 1 };
