#pragma once
// Which tab of the collection hub opens.
#include <cstdint>

enum class OptionOpenPopupFunction : int32_t { archive = 0, create = 1, shop = 2 };
