#pragma once
// PNG encoding (zlib) and decoding (libpng) of pictures in memory: the one reader
// of the game's PNGs, sprites included.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Pixels.h"

namespace eng {

// rows: top first, 3 (RGB) or 4 (RGBA) bytes a pixel; stride 0 = tightly
// packed. Empty on failure.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels,
                               int stride = 0);
std::vector<uint8_t> EncodePng(const Pixels& pixels);
// Reads a PNG (any colour type) as RGBA; empty on failure or when the file
// is refused (PngRefusal).
Pixels DecodePng(const std::vector<uint8_t>& bytes);
// The same into memory of the caller's: target gets the size and returns
// the first row (RGBA, rows stride bytes apart), or null to give up. False
// when the file is refused or damaged; why says which.
using PngTarget = std::function<uint8_t*(int width, int height, size_t& stride)>;
bool DecodePng(const uint8_t* bytes, size_t size, const PngTarget& target,
               std::string* why = nullptr);

// Why a PNG file may not be decoded: PngSizeRefusal, or a chunk running past
// the end of the file (libpng would wait on bytes that never come, or
// allocate for the length it declares). Empty when it may.
std::string PngRefusal(const uint8_t* bytes, size_t size);

// The bytes a PNG's header takes up to its width and height.
inline constexpr size_t kPngHeaderBytes = 24;
// Why a PNG whose file starts with head may not be decoded (not a PNG, no
// size, or larger than any picture of the game): the decoder would allocate
// for the declared size before reading a pixel. Empty when it may.
std::string PngSizeRefusal(const uint8_t* head, size_t size);

}  // namespace eng
