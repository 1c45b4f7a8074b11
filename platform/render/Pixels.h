#pragma once
// A picture in memory: rows top first, 3 (RGB) or 4 (RGBA) bytes a pixel.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace eng {

struct Pixels {
    int width = 0, height = 0, channels = 4;
    std::vector<uint8_t> data;

    bool empty() const { return width <= 0 || height <= 0 || data.empty(); }
    // The pixel at column x, row y (top row 0); transparent black outside.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
        const uint8_t* p = &data[(size_t(y) * size_t(width) + size_t(x)) * size_t(channels)];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, channels == 4 ? p[3] / 255.f : 1.f};
    }
    // The pixel under a screen point (y up, as the UI uses).
    Color AtScreen(Vec2 p) const { return At(int(p.x), height - 1 - int(p.y)); }
};

}  // namespace eng
