#pragma once
// Random identifiers in the usual 36-character hyphenated form.
#include <string>

namespace eng {

// A new random (version 4) GUID, lower-case, e.g.
// "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

}  // namespace eng
