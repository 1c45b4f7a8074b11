// Pictures written by EncodePng read back as the same pixels, whether they
// are deflated whole or in bands of rows on threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/PngEncoder.h"

namespace {

using eng::DecodePng;
using eng::EncodePng;

// Noise with flat runs, so that both literals and matches cross the bands' joins.
std::vector<uint8_t> Picture(int w, int h, int channels, int stride) {
    std::vector<uint8_t> px(size_t(stride) * size_t(h), 0xEE);
    uint32_t state = 12345;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w * channels; x++) {
            state = state * 1103515245u + 12345u;
            const bool flat = (x / 97 + y / 13) % 3 == 0;
            px[size_t(y) * size_t(stride) + size_t(x)] = flat ? uint8_t(y) : uint8_t(state >> 24);
        }
    return px;
}

void ExpectSamePixels(const std::vector<uint8_t>& png, const std::vector<uint8_t>& px, int w,
                      int h, int channels, int stride) {
    const eng::Pixels back = DecodePng(png);
    ASSERT_EQ(back.width, w);
    ASSERT_EQ(back.height, h);
    ASSERT_EQ(back.channels, 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            for (int c = 0; c < 4; c++) {
                const uint8_t want = c < channels
                                         ? px[size_t(y) * size_t(stride) + size_t(x * channels + c)]
                                         : uint8_t(255);
                ASSERT_EQ(back.data[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)], want)
                    << "pixel " << x << "," << y << " channel " << c;
            }
}

TEST(PngEncoderTest, LargePicturesInBandsReadBackExactly) {
    // The picture's own size (several bands) and a small one (one band), in
    // RGB and RGBA, rows packed or apart.
    struct Case {
        int w, h, channels, stride;
    };
    for (const Case& k : {Case{816, 1020, 3, 816 * 3}, Case{816, 1020, 4, 816 * 4 + 12},
                          Case{1080, 1920, 4, 1080 * 4}, Case{37, 5, 3, 37 * 3 + 1},
                          Case{1, 1, 4, 4}}) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << "x" << k.channels);
        const std::vector<uint8_t> px = Picture(k.w, k.h, k.channels, k.stride);
        const std::vector<uint8_t> png = EncodePng(px.data(), k.w, k.h, k.channels, k.stride);
        ASSERT_FALSE(png.empty());
        ExpectSamePixels(png, px, k.w, k.h, k.channels, k.stride);
    }
}

}  // namespace
