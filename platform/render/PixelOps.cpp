/*
 * Works on 32-bit pictures on the CPU: cutting and tinting sprite pixels, scaling, flipping,
 * layering, and converting between straight and premultiplied alpha. Pictures are tightly packed
 * rows of ARGB words, while the surfaces read by Extract hold R, G, B, A bytes and may have padded
 * rows. The functions share no state, and the caller has to know which alpha form a picture is in,
 * as nothing in the data records it. Resample filters colours as they stand, so it needs
 * premultiplied input, and Unpremultiply comes after it.
 */
#include "platform/render/PixelOps.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// (t + 127) / 255 in each of the two 16-bit halves of t (t at most 255 * 255
// a half), as Mul255 rounds.
inline uint32_t Div255Pair(uint32_t t) {
    // Adding 128 and then the sum's own high byte divides by 255 without a division: 255 * 128 =
    // 32640 gives 128. At the largest input a half reaches 65407, so nothing carries into its
    // neighbour.
    t += 0x00800080u;
    return ((t + (t >> 8 & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Halving first keeps the channels from overflowing into each other; the last term restores the 1
// lost when both values are odd. Halves round down.
inline uint32_t Avg2(uint32_t a, uint32_t b) {
    // Per-channel average of two ARGB pixels.
    return ((a & 0xFEFEFEFEu) >> 1) + ((b & 0xFEFEFEFEu) >> 1) + (a & b & 0x01010101u);
}

// Halves a premultiplied picture along x and/or y (box filter).
void Halve(std::vector<uint32_t>& px, int& w, int& h, bool hx, bool hy) {
    // An odd size loses its last column or row: width 5 gives 2, made from columns 0 to 3. A side
    // that is not halved reads the same pixel twice, which leaves its value unchanged.
    int nw = hx ? std::max(1, w / 2) : w, nh = hy ? std::max(1, h / 2) : h;
    std::vector<uint32_t> out(size_t(nw) * size_t(nh));
    for (int y = 0; y < nh; y++) {
        const uint32_t* r0 = &px[size_t(hy ? 2 * y : y) * size_t(w)];
        const uint32_t* r1 = hy && 2 * y + 1 < h ? r0 + w : r0;
        for (int x = 0; x < nw; x++) {
            int x0 = hx ? 2 * x : x, x1 = hx && 2 * x + 1 < w ? x0 + 1 : x0;
            out[size_t(y) * size_t(nw) + size_t(x)] =
                Avg2(Avg2(r0[x0], r0[x1]), Avg2(r1[x0], r1[x1]));
        }
    }
    px.swap(out);
    w = nw;
    h = nh;
}

}  // namespace

// The tint is packed with red in the top byte and alpha in the lowest. The rectangle must lie
// inside the surface, as it is not checked here.
std::vector<uint32_t> Extract(SDL_Surface* s, int x0, int y0, int w, int h, uint32_t tint,
                              bool premultiply) {
    const uint32_t tr = tint >> 24, tg = (tint >> 16) & 255, tb = (tint >> 8) & 255,
                   ta = tint & 255;
    const bool white = tint == 0xFFFFFFFFu;
    std::vector<uint32_t> out(size_t(w) * size_t(h));
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < h; y++) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) +
                             size_t(y0 + y) * size_t(s->pitch) + size_t(x0) * 4;
        uint32_t* o = &out[size_t(y) * size_t(w)];
        if (white && premultiply) {
            // Every sprite's texture goes through here: whole words, both
            // outer channels in one multiply, the same rounding as Mul255.
            for (int x = 0; x < w; x++) {
                uint32_t v;
                std::memcpy(&v, row + size_t(x) * 4, 4);  // R, G, B, A bytes
                const uint32_t A = v >> 24;
                if (A == 0) {
                    o[x] = 0;
                } else if (A == 255) {
                    o[x] = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
                } else {
                    // Read as a little-endian word, red sits in the low half and blue in the high
                    // half, so one multiplication scales both. The output puts them in swapped
                    // places.
                    const uint32_t rb = Div255Pair((v & 0x00FF00FFu) * A);
                    const uint32_t g = Div255Pair((v >> 8 & 0xFFu) * A);
                    o[x] = A << 24 | (rb & 0xFFu) << 16 | g << 8 | rb >> 16;
                }
            }
            continue;
        }
        const uint8_t* p = row;
        for (int x = 0; x < w; x++, p += 4) {
            uint32_t R = p[0], G = p[1], B = p[2], A = p[3];
            if (!white) {
                // The tint applies to straight colour, alpha included, so the premultiplication
                // below uses the tinted alpha.
                R = Mul255(R, tr);
                G = Mul255(G, tg);
                B = Mul255(B, tb);
                A = Mul255(A, ta);
            }
            if (premultiply) {
                if (A == 0) {
                    o[x] = 0;
                    continue;
                }
                R = Mul255(R, A);
                G = Mul255(G, A);
                B = Mul255(B, A);
            }
            o[x] = A << 24 | R << 16 | G << 8 | B;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return out;
}

// Halves while a side is at least twice its goal, then stretches the rest linearly, so that no
// source pixels are skipped: 1000 to 300 goes through 500. dw and dh must be at least 1, as the
// loop would not end for 0.
void Resample(std::vector<uint32_t>& px, int& w, int& h, int dw, int dh) {
    while (w >= 2 * dw || h >= 2 * dh) Halve(px, w, h, w >= 2 * dw, h >= 2 * dh);
    if (w == dw && h == dh) return;
    std::vector<uint32_t> out(size_t(dw) * size_t(dh));
    SDL_Surface* src =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), dw, dh, 32, dw * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    // Both surfaces merely wrap the vectors' memory, so freeing them leaves the pixels in place.
    // If the linear stretch fails, the plain one is tried.
    bool ok = src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0;
    if (!ok && src && dst) ok = SDL_SoftStretch(src, nullptr, dst, nullptr) == 0;
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    // On failure the picture becomes transparent but still has the requested size, so callers can
    // rely on the dimensions.
    if (!ok) std::fill(out.begin(), out.end(), 0u);
    px.swap(out);
    w = dw;
    h = dh;
}

std::vector<uint32_t> Unpremultiply(const std::vector<uint32_t>& px, int w, int h, bool flipH,
                                    bool flipV) {
    std::vector<uint32_t> out(px.size());
    for (int y = 0; y < h; y++) {
        const uint32_t* row = &px[size_t(flipV ? h - 1 - y : y) * size_t(w)];
        uint32_t* o = &out[size_t(y) * size_t(w)];
        for (int x = 0; x < w; x++) {
            uint32_t p = row[flipH ? w - 1 - x : x];
            uint32_t A = p >> 24;
            if (A == 0) {
                o[x] = 0;
            } else if (A == 255) {
                o[x] = p;
            } else {
                // Divides by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                // The cap matters where a channel exceeds its alpha: 130 at alpha 128 would give
                // 259 and spill into the next channel.
                uint32_t R = std::min(255u, (((p >> 16) & 255) * 255 + A / 2) / A);
                uint32_t G = std::min(255u, (((p >> 8) & 255) * 255 + A / 2) / A);
                uint32_t B = std::min(255u, ((p & 255) * 255 + A / 2) / A);
                o[x] = A << 24 | R << 16 | G << 8 | B;
            }
        }
    }
    return out;
}

// Works on its own copy. Rows are swapped up to half the height, so the middle row of an odd
// height stays put.
std::vector<uint32_t> Flip(std::vector<uint32_t> px, int w, int h, bool flipH, bool flipV) {
    if (flipV)
        for (int y = 0; y < h / 2; y++)
            std::swap_ranges(px.begin() + long(y) * w, px.begin() + long(y + 1) * w,
                             px.begin() + long(h - 1 - y) * w);
    if (flipH)
        for (int y = 0; y < h; y++)
            std::reverse(px.begin() + long(y) * w, px.begin() + long(y + 1) * w);
    return px;
}

// Puts a straight-alpha ARGB surface over dst with its top left at (ox, oy). The offset may be
// negative; pixels that fall outside dst are skipped.
void Over(std::vector<uint32_t>& dst, int dw, int dh, SDL_Surface* src, int ox, int oy) {
    if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
    for (int y = 0; y < src->h; y++) {
        int ty = oy + y;
        if (ty < 0 || ty >= dh) continue;
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(src->pixels) + size_t(y) * size_t(src->pitch));
        for (int x = 0; x < src->w; x++) {
            int tx = ox + x;
            if (tx < 0 || tx >= dw) continue;
            uint32_t s = row[x], sa = s >> 24;
            if (sa == 0) continue;
            uint32_t& d = dst[size_t(ty) * size_t(dw) + size_t(tx)];
            uint32_t da = d >> 24;
            if (sa == 255 || da == 0) {
                d = s;
                continue;
            }
            // Combined alpha: 128 over 128 gives 128 + 64 = 192. Straight colours are weighted by
            // their share of it, so the sum is divided by oa, which cannot be 0 because sa is
            // above 0 here.
            uint32_t oa = sa + Mul255(da, 255 - sa);
            auto ch = [&](int shift) {
                uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
                return std::min(255u, (sc * sa + Mul255(dc * da, 255 - sa) + oa / 2) / oa);
            };
            d = oa << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
        }
    }
    if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
}

// Finds the smallest box around pixels with nonzero alpha, as x0, y0, x1, y1 with the far edges
// exclusive. A wholly transparent picture gives four zeros.
void ContentBounds(const uint32_t* argb, int w, int h, int* box) {
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; y++) {
        const uint32_t* row = argb + size_t(y) * size_t(w);
        int a = 0;
        while (a < w && (row[a] >> 24) == 0) a++;
        if (a == w) continue;
        // The scan back from the right needs no bounds test, since the row is known to hold a
        // visible pixel at a.
        int b = w;
        while ((row[b - 1] >> 24) == 0) b--;
        x0 = std::min(x0, a);
        x1 = std::max(x1, b);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
    box[0] = x0;
    box[1] = y0;
    box[2] = x1;
    box[3] = y1;
}

// Converts in place and must run once per picture: a second pass would darken pixels that are
// partly transparent.
void Premultiply(std::vector<uint32_t>& px) {
    for (auto& p : px) {
        uint32_t a = p >> 24;
        p = a << 24 | Mul255((p >> 16) & 255, a) << 16 | Mul255((p >> 8) & 255, a) << 8 |
            Mul255(p & 255, a);
    }
}

}  // namespace eng
