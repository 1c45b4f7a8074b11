/*
 * Counts, cuts and cleans UTF-8 text. Only Utf8Sanitize validates; the other public functions find
 * code point starts by skipping continuation bytes (10xxxxxx), so they expect text that is already
 * well formed.
 */
#include "platform/render/Utf8.h"

#include <cstdint>

namespace eng {
namespace {
// Length of the well-formed sequence starting at s[i], or 0.
size_t SequenceLength(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return uint8_t(s[i + k]); };
    uint8_t c = b(0);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; k++)
        if ((b(k) & 0xC0) != 0x80) return 0;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; k++) cp = (cp << 6) | (b(k) & 0x3F);
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // For example C0 80 decodes to 0, below the two-byte minimum 0x80, and is refused.
    if (cp < kMin[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}
}  // namespace

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i++)
        if ((uint8_t(s[i]) & 0xC0) != 0x80) n++;
    return n;
}

std::string Utf8Prefix(std::string_view s, size_t codePoints) {
    size_t i = 0, n = 0;
    while (i < s.size()) {
        if ((uint8_t(s[i]) & 0xC0) != 0x80) {
            // Stops at the start of the next code point, not on reaching the count, so the last
            // one keeps its continuation bytes.
            if (n == codePoints) break;
            n++;
        }
        i++;
    }
    return std::string(s.substr(0, i));
}

std::string Utf8Sanitize(std::string_view s, bool keepNewlines) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        if (n == 0) {
            // Drops one byte and tries again at the next, so E2 82 41 loses two bytes and keeps
            // the A.
            i++;
            continue;
        }
        uint8_t c = uint8_t(s[i]);
        bool control = n == 1 && (c < 0x20 || c == 0x7F);
        if (!control || (keepNewlines && c == '\n')) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

void Utf8PopBack(std::string& s) {
    while (!s.empty()) {
        uint8_t c = uint8_t(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace eng
