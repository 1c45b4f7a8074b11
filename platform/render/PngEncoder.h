#pragma once
// PNG encoding of pictures in memory (libpng).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Pixels.h"

namespace eng {

// rows: top first, 3 (RGB) or 4 (RGBA) bytes a pixel; stride 0 = tightly
// packed. Empty on failure.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels,
                               int stride = 0);
std::vector<uint8_t> EncodePng(const Pixels& pixels);
// Reads a PNG (any colour type) as RGBA; empty on failure or when the size
// is refused (PngSizeRefusal).
Pixels DecodePng(const std::vector<uint8_t>& bytes);

// The bytes a PNG's header takes up to its width and height.
inline constexpr size_t kPngHeaderBytes = 24;
// Why a PNG whose file starts with head may not be decoded (not a PNG, no
// size, or larger than any picture of the game): the decoder would allocate
// for the declared size before reading a pixel. Empty when it may.
std::string PngSizeRefusal(const uint8_t* head, size_t size);

}  // namespace eng
