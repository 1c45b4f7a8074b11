#pragma once
// Runs fn; an exception it throws is logged with the context and dropped.
// Operations that "drop the failure and skip the rest" wrap their body in it.
#include <functional>
#include <string_view>

namespace eng {

// Returns false when fn threw.
bool Guard(std::string_view context, const std::function<void()>& fn);

}  // namespace eng
