/*
 * Converts colours between float channels and their hex or packed 32-bit forms.
 */
#include "platform/Math.h"

#include <cstdio>

namespace eng {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    uint32_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; i++) {
        unsigned x = 0;
        for (size_t k = 0; k < 2; k++) {
            char ch = hex[i * 2 + k];
            int d = ch >= '0' && ch <= '9' ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
            if (d < 0) return std::nullopt;
            // "80" gives 8 * 16 + 0 = 128.
            x = x * 16 + unsigned(d);
        }
        v[i] = x;
    }
    return Color(v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f);
}

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128.
static unsigned To8(float f) { return unsigned(Clamp01(f) * 255.f + 0.5f); }

std::string Color::ToHex() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", To8(r), To8(g), To8(b), To8(a));
    return buf;
}
// Red sits in the top byte, so opaque red is 0xFF0000FF.
uint32_t Color::ToRGBA8() const { return To8(r) << 24 | To8(g) << 16 | To8(b) << 8 | To8(a); }

}  // namespace eng
