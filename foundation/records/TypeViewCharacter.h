#pragma once
// How the editor opens: from a template, a saved avatar, a shop avatar or a
// mystery-box avatar.
#include <cstdint>

enum class TypeViewCharacter : int32_t {
    defaultCharacter = 0,
    characterInLibrary = 1,
    characterInShop = 2,
    characterInMysteyBox = 3,
};
