#pragma once
// UTF-8 helpers for text fields: limits are counted in code points.
#include <string>
#include <string_view>

namespace eng {

// Number of code points of UTF-8 text.
size_t Utf8Length(std::string_view s);
// The first n code points.
std::string Utf8Prefix(std::string_view s, size_t codePoints);
// Drops malformed sequences and control characters (newlines are kept when
// keepNewlines is set).
std::string Utf8Sanitize(std::string_view s, bool keepNewlines = false);
// Removes the last code point.
void Utf8PopBack(std::string& s);

}  // namespace eng
