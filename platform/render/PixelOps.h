#pragma once
// Operations on pictures in memory (ARGB8888 words, rows top first): cutting
// and tinting a sprite's pixels, resampling, flips, alpha forms. The texture
// cache makes its textures with them once, so frames are plain copies.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

struct SDL_Surface;

namespace eng {

inline uint32_t To8(float f) {
    return uint32_t(Clamp01(f) * 255.f + 0.5f);
}
// A colour as RGBA8 in one word (red in the high byte).
inline uint32_t Pack(Color c) {
    return To8(c.r) << 24 | To8(c.g) << 16 | To8(c.b) << 8 | To8(c.a);
}
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    return (a * b + 127) / 255;
}

// ARGB copy of the part (x, y, w, h) of an RGBA32 surface, tinted by an RGBA8
// colour; premultiplied when asked.
std::vector<uint32_t> Extract(SDL_Surface* s, int x, int y, int w, int h, uint32_t tint,
                              bool premultiply);
// Resamples a premultiplied picture to dw x dh: box halving down to within
// 2x, then bilinear.
void Resample(std::vector<uint32_t>& px, int& w, int& h, int dw, int dh);
// Back to straight alpha, flipped as asked.
std::vector<uint32_t> Unpremultiply(const std::vector<uint32_t>& px, int w, int h, bool flipH,
                                    bool flipV);
// Flipped as asked, alpha kept as it is.
std::vector<uint32_t> Flip(std::vector<uint32_t> px, int w, int h, bool flipH, bool flipV);
// Straight-alpha "over" of an ARGB8888 surface onto a buffer of dw x dh.
void Over(std::vector<uint32_t>& dst, int dw, int dh, SDL_Surface* src, int ox, int oy);
// Straight to premultiplied alpha, in place.
void Premultiply(std::vector<uint32_t>& px);
// The box around the pixels whose alpha is not zero (x0, y0, x1, y1; all 0
// when there are none).
void ContentBounds(const uint32_t* argb, int w, int h, int* box);

}  // namespace eng
