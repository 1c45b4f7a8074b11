#pragma once
// PNG encoding of pictures in memory (libpng).
#include <cstdint>
#include <vector>

#include "platform/render/Pixels.h"

namespace eng {

// rows: top first, 3 (RGB) or 4 (RGBA) bytes a pixel; stride 0 = tightly
// packed. Empty on failure.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels,
                               int stride = 0);
std::vector<uint8_t> EncodePng(const Pixels& pixels);
// Reads a PNG (any colour type) as RGBA; empty on failure.
Pixels DecodePng(const std::vector<uint8_t>& bytes);

}  // namespace eng
