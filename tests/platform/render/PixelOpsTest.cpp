// Cutting a sprite's pixels into a premultiplied texture: the whole-word path
// of an untinted sprite puts every channel in its place and rounds every
// channel and alpha pair as Mul255 does.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/PixelOps.h"

namespace eng {
namespace {

TEST(PixelOpsTest, AnUntintedSpriteIsPremultipliedExactly) {
    // Every channel value against every alpha: 256 x 256 pixels, red, green
    // and blue each a different value so a swapped channel shows.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int a = 0; a < 256; a++) {
        auto* row = static_cast<uint8_t*>(s->pixels) + a * s->pitch;
        for (int c = 0; c < 256; c++) {
            row[c * 4 + 0] = uint8_t(c);
            row[c * 4 + 1] = uint8_t(255 - c);
            row[c * 4 + 2] = uint8_t(c * 7);
            row[c * 4 + 3] = uint8_t(a);
        }
    }
    const std::vector<uint32_t> fast = Extract(s, 0, 0, 256, 256, 0xFFFFFFFFu, true);
    int differing = 0;
    for (int a = 0; a < 256; a++)
        for (int c = 0; c < 256; c++) {
            const uint32_t want = a == 0 ? 0
                                         : uint32_t(a) << 24 | Mul255(c, a) << 16 |
                                               Mul255(255 - c, a) << 8 | Mul255(uint8_t(c * 7), a);
            differing += fast[size_t(a) * 256 + size_t(c)] != want;
        }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace eng
