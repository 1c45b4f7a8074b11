/*
 * Turns sprites, triangle meshes, rectangles and text into draw calls in target pixels, made
 * either through an SDL renderer or by composing with pixman on the CPU. BeginFrame sets the view
 * and bounds, and SetClip narrows them; a draw method then finds its texture in an LRU cache and
 * passes a DrawOp to Emit, which cuts it to the visible box and makes it at once or appends it to
 * the recorded list. Recorded lists can be compared with DamageBetween, and Replay draws just one
 * area of them again. BeginLayer and EndLayer redirect the recording, and DrawLayer turns such a
 * list into a kept image that is moved or repaired instead of being composed anew. Recorded calls
 * hold raw texture pointers, so eviction must spare what the current frame uses.
 */
#include "platform/render/Painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Upload and image versions, unique across painters: a cached layer keeps
// its recorded calls when the renderer is made anew (a resize), and a new
// texture at an old address must not pass for the old one.
uint64_t g_uploads = 0;

// Adding a half before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping first
// keeps the result within 0..255, so Pack can shift it without touching its neighbours.
uint32_t To8(float f) {
    return uint32_t(Clamp01(f) * 255.f + 0.5f);
}
// Red lands in the top byte and alpha in the lowest. Pixels in textures are ARGB with alpha on
// top, so the two layouts must not be mixed: alpha is c & 255 here but p >> 24 there.
uint32_t Pack(Color c) {
    return To8(c.r) << 24 | To8(c.g) << 16 | To8(c.b) << 8 | To8(c.a);
}
// Rounded a * b / 255, so 255 leaves the other factor unchanged: (255 * x + 127) / 255 = x. Over
// also passes a product of two bytes as a; 65025 * 255 still fits in 32 bits.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    return (a * b + 127) / 255;
}

// ARGB copy of part of an RGBA32 surface, tinted; premultiplied when asked.
std::vector<uint32_t> Extract(SDL_Surface* s, const SDL_Rect& r, uint32_t tint, bool premultiply) {
    const uint32_t tr = tint >> 24, tg = (tint >> 16) & 255, tb = (tint >> 8) & 255,
                   ta = tint & 255;
    // A white tint multiplies by 255, which changes nothing, so the four multiplications per pixel
    // can be skipped with the same result.
    const bool white = tint == 0xFFFFFFFFu;
    std::vector<uint32_t> out(size_t(r.w) * size_t(r.h));
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < r.h; y++) {
        // Rows are found through the pitch, which is in bytes and may be wider than w * 4. The
        // channels are read byte by byte, so the surface must hold R, G, B, A in that memory
        // order.
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) +
                           size_t(r.y + y) * size_t(s->pitch) + size_t(r.x) * 4;
        uint32_t* o = &out[size_t(y) * size_t(r.w)];
        for (int x = 0; x < r.w; x++, p += 4) {
            uint32_t R = p[0], G = p[1], B = p[2], A = p[3];
            if (!white) {
                R = Mul255(R, tr);
                G = Mul255(G, tg);
                B = Mul255(B, tb);
                A = Mul255(A, ta);
            }
            // Comes after the tint so that the tinted alpha is the one multiplied in. For example
            // red 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100.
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

// Masking off the low bit of the channels before the shift keeps bits from sliding into the
// channel below. The last term gives back the one lost when both low bits are set: 3 and 5 give 1
// + 2 + 1 = 4, while 3 and 4 give 1 + 2 + 0 = 3. No channel can exceed 127 + 127 + 1 = 255, so
// nothing carries.
inline uint32_t Avg2(uint32_t a, uint32_t b) {
    // Per-channel average of two ARGB pixels.
    return ((a & 0xFEFEFEFEu) >> 1) + ((b & 0xFEFEFEFEu) >> 1) + (a & b & 0x01010101u);
}

// Halves a premultiplied picture along x and/or y (box filter).
void Halve(std::vector<uint32_t>& px, int& w, int& h, bool hx, bool hy) {
    // An odd size is rounded down and its last column or row is left out: 5 columns become 2, made
    // from columns 0 to 3. A size of 1 stays 1.
    int nw = hx ? std::max(1, w / 2) : w, nh = hy ? std::max(1, h / 2) : h;
    std::vector<uint32_t> out(size_t(nw) * size_t(nh));
    for (int y = 0; y < nh; y++) {
        const uint32_t* r0 = &px[size_t(hy ? 2 * y : y) * size_t(w)];
        // Without a second row to average, r1 is r0 again. Avg2 of a pixel with itself returns
        // that pixel, so the same formula then averages along x alone, and likewise for x1 below.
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

// Resamples a premultiplied picture to dw x dh: box halving down to within
// 2x, then bilinear.
void Resample(std::vector<uint32_t>& px, int& w, int& h, int dw, int dh) {
    while (w >= 2 * dw || h >= 2 * dh) Halve(px, w, h, w >= 2 * dw, h >= 2 * dh);
    // A 100 x 40 picture asked for at 30 x 30 is halved once along x to 50 x 40 and stretched from
    // there. dw and dh must be positive, since at 0 the halving loop would never end;
    // SpriteTexture checks this before the call.
    if (w == dw && h == dh) return;
    std::vector<uint32_t> out(size_t(dw) * size_t(dh));
    // Both surfaces wrap the memory of the vectors without copying it, so px and out must stay as
    // they are until the surfaces are freed.
    SDL_Surface* src =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), dw, dh, 32, dw * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    bool ok = src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0;
    // Plain stretching is the fallback when the linear one refuses. If that fails too, the result
    // is a transparent picture of the asked size, so the caller's width, height and byte count
    // still hold.
    if (!ok && src && dst) ok = SDL_SoftStretch(src, nullptr, dst, nullptr) == 0;
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    if (!ok) std::fill(out.begin(), out.end(), 0u);
    px.swap(out);
    w = dw;
    h = dh;
}

// Back to straight alpha, flipped as asked.
std::vector<uint32_t> Unpremultiply(const std::vector<uint32_t>& px, int w, int h, bool flipH,
                                    bool flipV) {
    // The flips are done by reading from the mirrored row or column, so turning back the alpha and
    // mirroring take one pass.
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
                // Half of A is added to round the division. Red 100 at alpha 128 gives (25500 +
                // 64) / 128 = 199, one less than the 200 that Extract started from, because the
                // 8-bit premultiplied value has lost precision. The min caps a channel larger than
                // its alpha.
                uint32_t R = std::min(255u, (((p >> 16) & 255) * 255 + A / 2) / A);
                uint32_t G = std::min(255u, (((p >> 8) & 255) * 255 + A / 2) / A);
                uint32_t B = std::min(255u, ((p & 255) * 255 + A / 2) / A);
                o[x] = A << 24 | R << 16 | G << 8 | B;
            }
        }
    }
    return out;
}

// Flipped as asked, alpha kept as it is.
std::vector<uint32_t> Flip(std::vector<uint32_t> px, int w, int h, bool flipH, bool flipV) {
    // Swaps the upper half with the lower, so the middle row of an odd height stays where it is.
    // Flipping never mixes channels, which is why premultiplied pixels can pass through here
    // unchanged.
    if (flipV)
        for (int y = 0; y < h / 2; y++)
            std::swap_ranges(px.begin() + long(y) * w, px.begin() + long(y + 1) * w,
                             px.begin() + long(h - 1 - y) * w);
    if (flipH)
        for (int y = 0; y < h; y++) std::reverse(px.begin() + long(y) * w, px.begin() + long(y + 1) * w);
    return px;
}

// Straight-alpha "over" of an ARGB8888 surface onto a buffer.
void Over(std::vector<uint32_t>& dst, int dw, int dh, SDL_Surface* src, int ox, int oy) {
    if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
    for (int y = 0; y < src->h; y++) {
        int ty = oy + y;
        // Rows and columns that fall outside the buffer are skipped one by one, so the surface may
        // hang over any edge, with negative offsets too.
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
            // An opaque source hides what was there, and an empty destination has no colour to
            // contribute, so in both cases the source pixel is the exact answer.
            if (sa == 255 || da == 0) {
                d = s;
                continue;
            }
            // The resulting alpha is the source's plus what shows through it of the destination's.
            // It cannot be 0 here, since sa is not, so the division in ch is defined.
            uint32_t oa = sa + Mul255(da, 255 - sa);
            auto ch = [&](int shift) {
                // The two colours are weighted by their share of the alpha and divided by the
                // total. White at alpha 128 over opaque black: oa = 128 + 127 = 255, and the
                // channel is (255 * 128 + 0 + 127) / 255 = 128.
                uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
                return std::min(255u, (sc * sa + Mul255(dc * da, 255 - sa) + oa / 2) / oa);
            };
            d = oa << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
        }
    }
    if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
}

// The box around the pixels whose alpha is not zero (empty when there are none).
void ContentBounds(const uint32_t* argb, int w, int h, int* box) {
    // Starts as an inside-out box that the first row with content replaces. The right and bottom
    // edges are exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; y++) {
        const uint32_t* row = argb + size_t(y) * size_t(w);
        int a = 0;
        while (a < w && (row[a] >> 24) == 0) a++;
        if (a == w) continue;
        // The backward scan needs no lower bound, because the row is known to hold a visible pixel
        // at a.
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

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// MakeSdl hands the vertices to SDL by a cast, without copying. The check covers the size alone;
// the order of the fields must match SDL_Vertex as well.
static_assert(sizeof(DrawOp::Vertex) == sizeof(SDL_Vertex));

// The part of a copy's texture it draws: its source rectangle, else the whole.
struct SourceRect {
    // Emit unpacks this by position, so the order x, y, w, h matters.
    int x, y, w, h;
};
// Without a source rectangle the texture is read for its size, so op.tex must then be set and
// still alive.
SourceRect SourceOf(const DrawOp& op) {
    if (op.hasSrc) return {op.src[0], op.src[1], op.src[2], op.src[3]};
    return {0, 0, op.tex->w, op.tex->h};
}

// Makes one draw call through SDL; the clip rect is already set.
void MakeSdl(SDL_Renderer* r, const DrawOp& op) {
    SDL_Texture* tex = op.tex ? op.tex->sdl : nullptr;
    if (tex) {
        // The colour and alpha factors belong to the SDL texture, not to the call. Several
        // recorded calls may share a texture with different tints, so the tint has to be put back
        // before drawing, or a replay would use whichever tint was set last.
        SDL_SetTextureColorMod(tex, Uint8(op.color >> 24), Uint8(op.color >> 16),
                               Uint8(op.color >> 8));
        SDL_SetTextureAlphaMod(tex, Uint8(op.color));
    }
    SDL_Rect src{op.src[0], op.src[1], op.src[2], op.src[3]};
    const SDL_Rect* sp = op.hasSrc ? &src : nullptr;
    switch (op.kind) {
        case DrawOp::Kind::Copy: {
            // Copies and fills are given whole-pixel places by EmitCopy, DrawLayer and FillRect,
            // so these casts lose nothing; only turned copies use fractions.
            SDL_Rect d{int(op.dst[0]), int(op.dst[1]), int(op.dst[2]), int(op.dst[3])};
            if (op.flip == 0)
                SDL_RenderCopy(r, tex, sp, &d);
            else
                SDL_RenderCopyEx(r, tex, sp, &d, 0, nullptr, SDL_RendererFlip(op.flip));
            break;
        }
        case DrawOp::Kind::CopyRotated: {
            // This is the rectangle before turning. A null centre makes SDL turn it about its
            // middle, which is how CopyQuad computes it.
            SDL_FRect d{op.dst[0], op.dst[1], op.dst[2], op.dst[3]};
            SDL_RenderCopyExF(r, tex, sp, &d, op.angle, nullptr, SDL_RendererFlip(op.flip));
            break;
        }
        case DrawOp::Kind::Geometry:
            // Untextured geometry takes its blend mode from the renderer, where an opaque Fill may
            // have left blending off. Textured geometry uses the mode set on the texture in
            // Upload.
            if (!tex) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(r, tex, reinterpret_cast<const SDL_Vertex*>(op.verts.data()),
                               int(op.verts.size()), nullptr, 0);
            break;
        case DrawOp::Kind::Fill: {
            SDL_Rect d{int(op.dst[0]), int(op.dst[1]), int(op.dst[2]), int(op.dst[3])};
            SDL_SetRenderDrawBlendMode(r, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, Uint8(op.color >> 24), Uint8(op.color >> 16),
                                   Uint8(op.color >> 8), Uint8(op.color));
            SDL_RenderFillRect(r, &d);
            break;
        }
    }
}

// Straight RGBA8 to pixman's premultiplied 16-bit colour.
pixman_color_t PixColor(uint32_t rgba) {
    // Multiplying by 257 spreads 8 bits over 16 so that both ends are met: 255 * 257 = 65535 and
    // 128 (0x80) becomes 0x8080. The colour is multiplied by alpha first, as pixman expects.
    uint32_t a = rgba & 255;
    auto ch = [&](int shift) { return uint16_t(Mul255((rgba >> shift) & 255, a) * 257); };
    return {ch(24), ch(16), ch(8), uint16_t(a * 257)};
}

// Samples src through f (target pixels to source pixels), bilinear. Where
// the area drawn is the image's own rect (not turned), samples past its edge
// repeat the edge: fading there would open seams between 9-slice pieces.
class Sampled {
  public:
    // The settings go onto the image itself, which is a cached texture shared by many calls. Hence
    // the object form: whichever way the drawing ends, the destructor puts them back.
    Sampled(pixman_image_t* src, const pixman_f_transform& f, bool padEdges) : src_(src) {
        pixman_transform t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(src_, &t);
        pixman_image_set_filter(src_, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        if (padEdges) pixman_image_set_repeat(src_, PIXMAN_REPEAT_PAD);
    }
    // The same-size copy in Compose relies on an image with no transform, so leftovers from a
    // scaled draw would shift or stretch the next plain one.
    ~Sampled() {
        pixman_image_set_transform(src_, nullptr);
        pixman_image_set_filter(src_, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(src_, PIXMAN_REPEAT_NONE);
    }
    Sampled(const Sampled&) = delete;
    Sampled& operator=(const Sampled&) = delete;

  private:
    // Not owned: no reference is taken or dropped, so the image has to outlive this object.
    pixman_image_t* src_;
};

// The affine map taking three target points to three texture points; false
// when the triangle is degenerate.
bool TriangleMap(const DrawOp::Vertex* v, int texW, int texH, pixman_f_transform& f) {
    double x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x, y2 = v[2].y;
    // Twice the signed area of the triangle, and the divisor of the solution below. Near 0 the
    // points lie on one line and no map exists, so f is left untouched.
    double det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::fabs(det) < 1e-9) return false;
    auto solve = [&](double a0, double a1, double a2, double* row) {
        // row . (x, y, 1) = a at each vertex
        double da1 = a1 - a0, da2 = a2 - a0;
        // Cramer's rule on the differences to the first vertex. With points (0,0), (10,0), (0,10),
        // u of 0, 1, 0 and a texture 20 wide, det = 100 and row = {20 * 10 / 100, 0, 0} = {2, 0,
        // 0}: two texels for a target pixel along x.
        row[0] = (da1 * (y2 - y0) - da2 * (y1 - y0)) / det;
        row[1] = (da2 * (x1 - x0) - da1 * (x2 - x0)) / det;
        row[2] = a0 - row[0] * x0 - row[1] * y0;
    };
    // Fills the bottom row with 0, 0, 1, which keeps the map affine; the two solve calls write
    // just the upper rows.
    pixman_f_transform_init_identity(&f);
    solve(double(v[0].u) * texW, double(v[1].u) * texW, double(v[2].u) * texW, f.m[0]);
    solve(double(v[0].v) * texH, double(v[1].v) * texH, double(v[2].v) * texH, f.m[1]);
    return true;
}

// The factors are compared more strictly than the offsets because they are multiplied by
// coordinates: a difference of 1e-5 over 1000 pixels is 0.01 texel, the same as the tolerance of
// the offset.
bool SameMap(const pixman_f_transform& a, const pixman_f_transform& b) {
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            if (std::fabs(a.m[r][c] - b.m[r][c]) > (c == 2 ? 1e-2 : 1e-5)) return false;
    return true;
}

pixman_fixed_t Fx(double v) {
    return pixman_double_to_fixed(v);
}

// Where target pixel (ox, oy) lies in the image drawn into: its own (0, 0) for
// a cached layer, else the target itself.
struct Origin {
    int x = 0, y = 0;
};

// Composes triangles (3 vertices each) into dst within box: a coverage mask
// of them, then the source through it.
void ComposeTriangles(pixman_image_t* dst, pixman_image_t* src, const DrawOp::Vertex* v, size_t n,
                      const pixman_f_transform* map, const int* box, Origin o) {
    // The mask is made only as large as the triangles' bounding box inside the given box. Rounding
    // outwards keeps the pixels that are partly covered at the edges.
    float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
    for (size_t i = 0; i < n; i++) {
        bx0 = std::min(bx0, v[i].x);
        by0 = std::min(by0, v[i].y);
        bx1 = std::max(bx1, v[i].x);
        by1 = std::max(by1, v[i].y);
    }
    int x0 = std::max(box[0], int(std::floor(bx0))), y0 = std::max(box[1], int(std::floor(by0)));
    int x1 = std::min(box[2], int(std::ceil(bx1))), y1 = std::min(box[3], int(std::ceil(by1)));
    if (x1 <= x0 || y1 <= y0) return;
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, x1 - x0, y1 - y0, nullptr, 0);
    if (!mask) return;
    std::vector<pixman_triangle_t> tris(n / 3);
    for (size_t t = 0; t < tris.size(); t++) {
        const DrawOp::Vertex* p = v + t * 3;
        // The mask's own pixel (0, 0) is target pixel (x0, y0), so the vertices are shifted by
        // that corner.
        tris[t] = {{Fx(p[0].x - x0), Fx(p[0].y - y0)},
                   {Fx(p[1].x - x0), Fx(p[1].y - y0)},
                   {Fx(p[2].x - x0), Fx(p[2].y - y0)}};
    }
    // The mask begins cleared and the coverage of the triangles is added up in it. A pixel on an
    // edge shared by two triangles gets its two parts, say 40% and 60%, and ends fully covered, so
    // no line shows along the diagonal of a quad.
    pixman_add_triangles(mask, 0, 0, int(tris.size()), tris.data());
    if (map) {
        Sampled sampled(src, *map, true);
        // The source position is given in target pixels, since the transform set by Sampled takes
        // it from there to texels. The destination position is reduced by the origin, as dst may
        // be a layer's own image.
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, x0, y0, 0, 0, x0 - o.x, y0 - o.y,
                                 x1 - x0, y1 - y0);
    } else {
        // A solid colour is the same everywhere, so the source position does not matter and no
        // transform is needed.
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, x0 - o.x, y0 - o.y,
                                 x1 - x0, y1 - y0);
    }
    pixman_image_unref(mask);
}

// Composes one draw call into dst, within box (x0, y0, x1, y1).
void Compose(pixman_image_t* dst, const DrawOp& op, const int* box, Origin o) {
    // The box is in target pixels and already cut to the call's clip by Make, Redraw or KeepBelow;
    // that cut is what does the clipping, as nothing below looks at op.clip. Textures here are
    // premultiplied and have their tint baked in, so op.color matters for fills alone.
    const int x0 = box[0], y0 = box[1], w = box[2] - box[0], h = box[3] - box[1];
    if (w <= 0 || h <= 0) return;
    pixman_image_t* src = op.tex ? op.tex->image : nullptr;
    switch (op.kind) {
        case DrawOp::Kind::Fill: {
            pixman_color_t c = PixColor(op.color);
            // Fills the box rather than op.dst: Emit has already limited the clip to the filled
            // rectangle. The fields are 16 bits wide, so the box has to lie within that range
            // after the origin is taken off.
            pixman_rectangle16_t r{int16_t(x0 - o.x), int16_t(y0 - o.y), uint16_t(w), uint16_t(h)};
            pixman_image_fill_rectangles(op.blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, dst, &c, 1,
                                         &r);
            break;
        }
        case DrawOp::Kind::Copy: {
            if (!src) return;
            const SourceRect part = SourceOf(op);
            const double sx = part.x, sy = part.y, sw = part.w, sh = part.h;
            const double dx = op.dst[0], dy = op.dst[1], dw = op.dst[2], dh = op.dst[3];
            // At one texel per pixel no filtering is needed, just a shift. With the picture drawn
            // at dx = 100 and a box starting at x0 = 130, reading starts at column sx + 30.
            if (sw == dw && sh == dh && op.flip == 0) {
                // Opaque pixels drawn over anything are themselves.
                pixman_image_composite32(op.tex->opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src,
                                         nullptr, dst, int(sx + x0 - dx), int(sy + y0 - dy), 0, 0,
                                         x0 - o.x, y0 - o.y, w, h);
                break;
            }
            // Texels stepped for a target pixel along x and y; the transform runs from target to
            // source.
            const double kx = sw / dw, ky = sh / dh;
            const bool fh = op.flip & SDL_FLIP_HORIZONTAL, fv = op.flip & SDL_FLIP_VERTICAL;
            pixman_f_transform f;
            pixman_f_transform_init_identity(&f);
            f.m[0][0] = fh ? -kx : kx;
            // The offset makes the left edge of the target read the left edge of the source, or
            // the right edge when flipped. With sx = 0, sw = 20, dx = 100 and dw = 40, kx is 0.5:
            // x = 100 reads 0.5 * 100 - 50 = 0, and flipped it reads -50 + 20 + 50 = 20.
            f.m[0][2] = fh ? sx + sw + kx * dx : sx - kx * dx;
            f.m[1][1] = fv ? -ky : ky;
            f.m[1][2] = fv ? sy + sh + ky * dy : sy - ky * dy;
            Sampled sampled(src, f, true);
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, x0, y0, 0, 0, x0 - o.x,
                                     y0 - o.y, w, h);
            break;
        }
        case DrawOp::Kind::CopyRotated: {
            if (!src) return;
            const SourceRect part = SourceOf(op);
            const double sx = part.x, sy = part.y, sw = part.w, sh = part.h;
            const double dw = op.dst[2], dh = op.dst[3];
            if (dw <= 0 || dh <= 0) return;
            const double cx = op.dst[0] + dw / 2, cy = op.dst[1] + dh / 2;
            // Turned clockwise by angle about the centre (rows go down), mirrored first.
            const double rad = op.angle * 3.14159265358979 / 180.0, c = std::cos(rad),
                         s = std::sin(rad);
            // CopyQuad describes a mirrored turned quad as a horizontal flip plus an angle, so no
            // vertical flip has to be handled in this case.
            const double m = (op.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1;
            const double kx = sw / dw, ky = sh / dh;
            pixman_f_transform f;
            pixman_f_transform_init_identity(&f);
            // local = R(-angle) (p - centre), mirrored; texel = local * k + size / 2 + origin
            f.m[0][0] = m * kx * c;
            f.m[0][1] = m * kx * s;
            // Chosen so that the centre (cx, cy) reads the middle of the source part, sx + sw / 2,
            // whatever the angle is.
            f.m[0][2] = sx + sw / 2 - (f.m[0][0] * cx + f.m[0][1] * cy);
            f.m[1][0] = -ky * s;
            f.m[1][1] = ky * c;
            f.m[1][2] = sy + sh / 2 - (f.m[1][0] * cx + f.m[1][1] * cy);
            // The box around a turned picture has corners that lie outside it. Without repetition
            // they read as transparent; padding would smear the edge colours into them.
            Sampled sampled(src, f, false);
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, x0, y0, 0, 0, x0 - o.x,
                                     y0 - o.y, w, h);
            break;
        }
        case DrawOp::Kind::Geometry: {
            // Leftover vertices that make no full triangle are dropped, so the loops below can
            // step by 3.
            const size_t n = op.verts.size() / 3 * 3;
            if (n == 0) return;
            const DrawOp::Vertex* v = op.verts.data();
            if (!op.tex) {
                // The first vertex stands for the whole mesh. This holds because FillMesh gives
                // its vertices one colour; a mesh with differing vertex colours would need another
                // way of drawing.
                const DrawOp::Vertex& c = v[0];
                pixman_color_t col = PixColor(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 |
                                              uint32_t(c.b) << 8 | c.a);
                pixman_image_t* solid = pixman_image_create_solid_fill(&col);
                ComposeTriangles(dst, solid, v, n, nullptr, box, o);
                pixman_image_unref(solid);
                return;
            }
            if (!src) return;
            // One mask when the whole mesh maps to the texture by one affine map
            // (quads, slices, fills cut from one sprite), else one a triangle.
            pixman_f_transform first{}, f{};
            bool have = false, one = true;
            for (size_t t = 0; t < n && one; t += 3) {
                // A triangle without area covers no pixels, so it neither counts as a different
                // map nor needs to be drawn.
                if (!TriangleMap(v + t, op.tex->w, op.tex->h, f)) continue;
                if (!have) {
                    first = f;
                    have = true;
                } else if (!SameMap(first, f)) {
                    one = false;
                }
            }
            if (!have) return;
            // Preferred because one mask sums the coverage along inner edges. Two halves of a
            // pixel blended one after the other would reach 0.5 + 0.5 * 0.5 = 75%, not 100%.
            if (one) {
                ComposeTriangles(dst, src, v, n, &first, box, o);
                return;
            }
            for (size_t t = 0; t < n; t += 3)
                if (TriangleMap(v + t, op.tex->w, op.tex->h, f))
                    ComposeTriangles(dst, src, v + t, 3, &f, box, o);
            break;
        }
    }
}

using Area = PixelArea;

// Right and bottom edges are exclusive, so areas that merely share an edge do not overlap.
bool Overlap(const Area& a, const Area& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}
Area Union(const Area& a, const Area& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]),
            std::max(a[3], b[3])};
}
// Areas that lie apart give an inverted result, with the right edge left of the left one. Callers
// test it with Empty before using it.
Area Intersection(const Area& a, const Area& b) {
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]),
            std::min(a[3], b[3])};
}
bool Empty(const Area& a) {
    return a[2] <= a[0] || a[3] <= a[1];
}
// Widened before the multiplication, so large areas do not overflow int. Two negative sides would
// multiply to a positive number, so empty areas have to be sorted out first.
long long AreaOf(const Area& a) {
    return (long long)(a[2] - a[0]) * (a[3] - a[1]);
}

// Adds a changed area, merging it with the ones it touches; past a few
// areas, or where merging costs little, they become one.
void AddDamage(std::vector<Area>& out, Area a) {
    constexpr size_t kMaxAreas = 6;
    if (Empty(a)) return;
    // A merge makes the area larger, and it may now touch ones that were passed over before, so
    // the search starts again until nothing merges. Erasing also shifts the indices, which is why
    // the inner loop is left at once.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < out.size(); i++) {
            Area u = Union(out[i], a);
            // Areas lying apart are joined too if the union adds at most 4096 pixels. Two 10 x 10
            // areas with a gap of 40 between them have a union of 60 x 10 = 600, well below 200 +
            // 4096, so one redraw serves both.
            if (Overlap(out[i], a) || AreaOf(u) <= AreaOf(out[i]) + AreaOf(a) + 4096) {
                a = u;
                out.erase(out.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    out.push_back(a);
    if (out.size() > kMaxAreas) {
        Area all = out[0];
        for (const Area& o : out) all = Union(all, o);
        out.assign(1, all);
    }
}

// Emit stores in clip the box the call can really touch, so it serves as the call's bounds as
// well.
Area Bounds(const DrawOp& op) {
    return {op.clip[0], op.clip[1], op.clip[2], op.clip[3]};
}

// A layer's image drawn at the same place before and now, only newer: the
// parts of it that changed in between, on the target. False when its record
// of changes does not reach back that far.
bool LayerChanges(const DrawOp& before, const DrawOp& now, std::vector<Area>& out) {
    // Versions come from a counter that only grows, so the newer image must have the larger id.
    // The layer is compared here because operator== does not look at it.
    if (!now.layer || before.layer != now.layer || before.texId >= now.texId) return false;
    DrawOp older = now;
    older.texId = before.texId;
    // With the older version put in, the calls must match entirely: a change of place, clip or
    // size cannot be described by the layer's own record.
    if (!(older == before)) return false;
    std::vector<Area> found;
    bool complete = false;
    // The record holds areas relative to the image's corner; adding the place it is drawn at turns
    // them into target pixels.
    const int ox = int(now.dst[0]), oy = int(now.dst[1]);
    // Walks from the newest change back. With steps 5 to 8 and 8 to 9 on record, a call that
    // showed version 5 and now shows 9 collects both, and is complete on reaching the step that
    // starts at 5. If that step was already dropped, the answer is false.
    for (auto it = now.layer->changes.rbegin(); it != now.layer->changes.rend(); ++it) {
        if (it->to > now.texId) continue;
        if (it->to <= before.texId) break;
        found.push_back(Intersection(
            {it->area[0] + ox, it->area[1] + oy, it->area[2] + ox, it->area[3] + oy}, Bounds(now)));
        if (it->from == before.texId) complete = true;
    }
    if (!complete) return false;
    // Nothing goes into out before the record proves complete, so after a false result the caller
    // can add the whole bounds instead.
    for (const Area& a : found) AddDamage(out, a);
    return true;
}

// Copies and fills of pixels at their own size draw the same pixels moved
// by whole pixels; sampled draws may not.
bool MovesExactly(const DrawOp& op) {
    if (op.kind == DrawOp::Kind::Fill) return true;
    if (op.kind != DrawOp::Kind::Copy || op.flip != 0 || !op.tex) return false;
    const SourceRect s = SourceOf(op);
    // Both sides are whole numbers kept as floats, so comparing them exactly is right.
    return float(s.w) == op.dst[2] && float(s.h) == op.dst[3];
}

// b is a moved by (dx, dy). Only b's texture is known to be alive.
bool EqualMoved(const DrawOp& a, const DrawOp& b, int dx, int dy) {
    // Without a move, plain equality is enough, and it also accepts turned copies and meshes,
    // which cannot be trusted to look the same after a shift.
    if (dx == 0 && dy == 0) return a == b;
    if (!MovesExactly(b)) return false;
    // Shifts a copy of a and compares the whole call. The texture of a is compared by address and
    // version and never read, as it may be gone by now.
    DrawOp m = a;
    m.dst[0] += float(dx);
    m.dst[1] += float(dy);
    m.clip[0] += dx;
    m.clip[1] += dy;
    m.clip[2] += dx;
    m.clip[3] += dy;
    return m == b;
}

// Every pixel the call touches (its clip) becomes opaque.
bool Covers(const DrawOp& op) {
    // MovesExactly comes first because it also rules out calls without a texture, which makes
    // reading op.tex after it possible.
    if (op.kind == DrawOp::Kind::Fill) return !op.blend || (op.color & 255) == 255;
    return MovesExactly(op) && op.tex->opaque && op.color == 0xFFFFFFFFu;
}

bool Contains(const Area& outer, const Area& inner) {
    return outer[0] <= inner[0] && outer[1] <= inner[1] && outer[2] >= inner[2] &&
           outer[3] >= inner[3];
}

// The last of the first count calls that covers an area with opaque pixels,
// or ops.size().
size_t LastCover(const std::vector<DrawOp>& ops, const int* area, size_t count) {
    // Searches from the top down, as the last cover hides the most. One call has to span the whole
    // area by itself; two that cover it together are not recognised. With an empty list or a count
    // of 0 the loop does not run.
    for (size_t i = std::min(count, ops.size()); i-- > 0;) {
        const DrawOp& op = ops[i];
        if (op.clip[0] > area[0] || op.clip[1] > area[1] || op.clip[2] < area[2] ||
            op.clip[3] < area[3])
            continue;
        if (Covers(op)) return i;
    }
    return ops.size();
}

// The first call whose pixels show in an area: the last that covers it with
// opaque pixels hides all before it (their pixels are drawn over exactly).
size_t FirstShown(const std::vector<DrawOp>& ops, const int* area, size_t count = size_t(-1)) {
    size_t i = LastCover(ops, area, count);
    // Without a cover the drawing has to begin at the first call.
    return i == ops.size() ? 0 : i;
}

// The calls of a layer's image, all moved by one step (dx, dy), are ops.
bool SameMoved(const LayerImage& layer, const std::vector<DrawOp>& ops, int& dx, int& dy) {
    // An empty list has no first call to take the step from, so it never matches.
    if (layer.ops.size() != ops.size() || ops.empty()) return false;
    // The step is read off the first call and then required of the others. dx and dy are written
    // even when the lists turn out to differ, so they mean something only after a true result.
    dx = ops[0].clip[0] - layer.ops[0].clip[0];
    dy = ops[0].clip[1] - layer.ops[0].clip[1];
    for (size_t i = 0; i < ops.size(); i++)
        if (!EqualMoved(layer.ops[i], ops[i], dx, dy)) return false;
    return true;
}

}  // namespace

std::vector<PixelArea> DamageBetween(const std::vector<DrawOp>& before,
                                     const std::vector<DrawOp>& now) {
    // Lists of the same length compare op by op; otherwise everything between
    // the common start and the common end changed.
    std::vector<Area> out;
    if (before.size() == now.size()) {
        // A change under an unchanged opaque call that covers both its places
        // shows nowhere.
        std::vector<size_t> changed, covers;
        for (size_t i = 0; i < now.size(); i++) {
            if (!(before[i] == now[i]))
                changed.push_back(i);
            else if (Covers(now[i]))
                covers.push_back(i);
        }
        for (size_t i : changed) {
            // The cover has to hide the old place as well as the new one, since a moved call
            // changes pixels at both.
            const Area both = Union(Bounds(before[i]), Bounds(now[i]));
            bool hidden = false;
            // Indices in covers rise, so going backwards and stopping at i looks only at calls
            // drawn on top of the changed one; a cover beneath it hides nothing.
            for (auto c = covers.rbegin(); c != covers.rend() && *c > i && !hidden; ++c)
                hidden = Contains(Bounds(now[*c]), both);
            // When a layer can tell which of its parts changed, LayerChanges has added them to out
            // already and the full bounds are not needed.
            if (hidden || LayerChanges(before[i], now[i], out)) continue;
            AddDamage(out, Bounds(before[i]));
            AddDamage(out, Bounds(now[i]));
        }
        return out;
    }
    // With A, B, C before and A, X, B, C now, head is 1 and tail is 2, so just the bounds of X are
    // damaged although the later calls have moved up by one index.
    size_t head = 0, tail = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) head++;
    // The tail may not reach into the head, or a call would be counted twice: for A, A against A
    // the head takes one and the tail gets none, leaving one A as removed.
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        tail++;
    for (size_t i = head; i < before.size() - tail; i++) AddDamage(out, Bounds(before[i]));
    for (size_t i = head; i < now.size() - tail; i++) AddDamage(out, Bounds(now[i]));
    return out;
}

// The layer's texture is a member and never passes through DestroyTexture, so its image is
// released here together with the kept lower part.
LayerImage::~LayerImage() {
    if (tex.image) pixman_image_unref(tex.image);
    if (below) pixman_image_unref(below);
}

bool DrawOp::operator==(const DrawOp& o) const {
    if (kind != o.kind || blend != o.blend || hasSrc != o.hasSrc || flip != o.flip ||
        texId != o.texId || tex != o.tex || color != o.color || angle != o.angle ||
        verts.size() != o.verts.size())
        return false;
    // Floats are compared by their bytes. Values that are equal but stored differently, such as 0
    // and -0, count as a change, which costs a redraw but never misses one.
    if (std::memcmp(src, o.src, sizeof src) != 0 || std::memcmp(dst, o.dst, sizeof dst) != 0 ||
        std::memcmp(clip, o.clip, sizeof clip) != 0)
        return false;
    return verts.empty() ||
           std::memcmp(verts.data(), o.verts.data(), verts.size() * sizeof(Vertex)) == 0;
}

size_t Painter::SpriteKeyHash::operator()(const SpriteKey& k) const {
    size_t h = std::hash<const void*>()(k.sprite);
    auto mix = [&h](uint64_t v) {
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(k.tint);
    // Pairs of numbers share one 64-bit value. The casts to uint32_t stop a negative second number
    // from spreading its sign over the first.
    mix(uint64_t(uint32_t(k.sx)) << 32 | uint32_t(k.sy));
    mix(uint64_t(uint32_t(k.sw)) << 32 | uint32_t(k.sh));
    mix(uint64_t(uint32_t(k.dw)) << 32 | uint32_t(k.dh));
    mix(uint64_t(k.flip));
    return h;
}

// Composing implies software mode, so sprites come tinted, scaled and flipped in their textures.
// The renderer is borrowed: the destructor destroys textures made with it but not the renderer,
// which therefore has to live longer.
Painter::Painter(SDL_Renderer* renderer, bool software, bool compose)
    : renderer_(renderer), software_(software || compose), compose_(compose) {}

Painter::~Painter() {
    ClearCaches();
}

// After this, calls recorded earlier point to destroyed textures and must not be replayed, except
// for copies of layers, which keep their own image alive.
void Painter::ClearCaches() {
    for (auto& [k, e] : sprites_)
        if (e.tex) DestroyTexture(e.tex);
    sprites_.clear();
    spriteLru_.clear();
    spriteBytes_ = 0;
    for (auto& [k, e] : texts_)
        if (e.tex) DestroyTexture(e.tex);
    texts_.clear();
    textLru_.clear();
    sizes_.clear();
    textBytes_ = 0;
}

void Painter::BeginFrame(const Affine& view, int targetWidth, int targetHeight) {
    view_ = view;
    targetW_ = targetWidth;
    targetH_ = targetHeight;
    bounds_ = {0, 0, targetWidth, targetHeight};
    // Layers left open are forgotten, since bounds_ has just been set for the new target.
    layers_.clear();
    drawCalls_ = 0;
    texturesMade_ = 0;
    frame_++;
    // This map has no eviction of its own. A forgotten size just looks like a first sight in
    // DrawSprite, which then builds a texture of that size straight away.
    if (sizes_.size() > 8192) sizes_.clear();
    // Has to come after the view, bounds and layers are set, since SetClip works with the current
    // bounds.
    SetClip(std::nullopt);
}

// The list is borrowed and must stay alive while set; null means that calls are made at once.
void Painter::SetRecording(std::vector<DrawOp>* ops) {
    recording_ = ops;
}

bool Painter::Covered(const std::vector<DrawOp>& ops, const int area[4]) const {
    return compose_ && LastCover(ops, area, ops.size()) < ops.size();
}

void Painter::Replay(const std::vector<DrawOp>& ops, const int area[4]) {
    // When composing, calls hidden under an opaque one that covers the area are skipped. Through
    // SDL the list is drawn from the start, cut to the area.
    for (size_t i = compose_ ? FirstShown(ops, area) : 0; i < ops.size(); i++) Make(ops[i], area);
    // Make leaves the clip rect of the last call on the renderer, which would cut whatever is
    // drawn next.
    if (!compose_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::Make(const DrawOp& op, const int* area) {
    int box[4] = {op.clip[0], op.clip[1], op.clip[2], op.clip[3]};
    // The area is null for calls made directly from Emit, and set when a recorded list is
    // replayed.
    if (area) {
        box[0] = std::max(box[0], area[0]);
        box[1] = std::max(box[1], area[1]);
        box[2] = std::min(box[2], area[2]);
        box[3] = std::min(box[3], area[3]);
    }
    if (box[2] <= box[0] || box[3] <= box[1]) return;
    if (compose_) {
        if (target_) Compose(target_, op, box, {});
        return;
    }
    if (area) {
        SDL_Rect c{box[0], box[1], box[2] - box[0], box[3] - box[1]};
        SDL_RenderSetClipRect(renderer_, &c);
    }
    MakeSdl(renderer_, op);
}

void Painter::Emit(DrawOp& op, const float bounds[4]) {
    int x0 = bounds_[0], y0 = bounds_[1], x1 = bounds_[2], y1 = bounds_[3];
    // clipPx_ was already cut to bounds_ in SetClip, so it can replace it here.
    if (clipPx_) {
        x0 = int(clipPx_->x);
        y0 = int(clipPx_->y);
        x1 = int(clipPx_->x + clipPx_->width);
        y1 = int(clipPx_->y + clipPx_->height);
    }
    // Rounded outwards so that pixels touched only in part stay inside the clip.
    x0 = std::max(x0, int(std::floor(bounds[0])));
    y0 = std::max(y0, int(std::floor(bounds[1])));
    x1 = std::min(x1, int(std::ceil(bounds[2])));
    y1 = std::min(y1, int(std::ceil(bounds[3])));
    if (op.kind == DrawOp::Kind::Copy && op.tex && op.flip == 0) {
        // A copy at the texture's own size touches only the texture's content.
        const auto [sx, sy, sw, sh] = SourceOf(op);
        if (float(sw) == op.dst[2] && float(sh) == op.dst[3]) {
            // The target place of the texture's pixel (0, 0). A texture drawn whole at 200, with
            // content in columns 10 to 90, is cut to 210..290, so transparent margins add neither
            // work nor damage.
            const int dx = int(op.dst[0]) - sx, dy = int(op.dst[1]) - sy;
            const int* c = op.tex->content;
            x0 = std::max(x0, dx + c[0]);
            y0 = std::max(y0, dy + c[1]);
            x1 = std::min(x1, dx + c[2]);
            y1 = std::min(y1, dy + c[3]);
        }
    }
    if (x1 <= x0 || y1 <= y0) return;
    drawCalls_++;
    if (op.tex) {
        op.texId = op.tex->id;
        if (op.tex->sdl) {
            // DrawSprite puts the tint on the texture just before the call gets here. It is read
            // back into the call, because another draw may change the texture's tint before a
            // recorded list is replayed.
            Uint8 r = 255, g = 255, b = 255, a = 255;
            SDL_GetTextureColorMod(op.tex->sdl, &r, &g, &b);
            SDL_GetTextureAlphaMod(op.tex->sdl, &a);
            op.color = uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
        } else {
            // Textures without an SDL side carry their tint in the pixels. White is also what
            // Covers asks for before it takes a copy as opaque.
            op.color = 0xFFFFFFFFu;
        }
    }
    op.clip[0] = x0;
    op.clip[1] = y0;
    op.clip[2] = x1;
    op.clip[3] = y1;
    if (!recording_) {
        // Through SDL the clip rect is set already.
        Make(op, nullptr);
        return;
    }
    // The call is moved into the list, so callers must not use it after Emit returns.
    recording_->push_back(std::move(op));
}

void Painter::EmitCopy(Texture* tex, const int* src, int x, int y, int w, int h, int flip) {
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.tex = tex;
    if (src) {
        op.hasSrc = true;
        std::copy_n(src, 4, op.src);
    }
    op.dst[0] = float(x);
    op.dst[1] = float(y);
    op.dst[2] = float(w);
    op.dst[3] = float(h);
    op.flip = uint8_t(flip);
    const float b[4] = {float(x), float(y), float(x + w), float(y + h)};
    Emit(op, b);
}

void Painter::SetClip(const std::optional<Rect>& world) {
    clipEmpty_ = false;
    clipPx_.reset();
    if (!world) {
        // While recording or composing, the clip travels in the calls' own boxes and the renderer
        // is left alone.
        if (!recording_ && !compose_) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The view may turn the y axis over, so either corner can come out smaller; the min and max
    // below sort them.
    Vec2 a = view_.Apply(world->min()), b = view_.Apply(world->max());
    // floor(v + 0.5) rounds halves in the same direction on both sides of zero, so -0.5 gives 0
    // and 0.5 gives 1. Two rects that share an edge therefore get the same pixel for it.
    int x0 = int(std::floor(std::min(a.x, b.x) + 0.5f)),
        x1 = int(std::floor(std::max(a.x, b.x) + 0.5f));
    int y0 = int(std::floor(std::min(a.y, b.y) + 0.5f)),
        y1 = int(std::floor(std::max(a.y, b.y) + 0.5f));
    x0 = std::max(x0, bounds_[0]);
    y0 = std::max(y0, bounds_[1]);
    x1 = std::min(x1, bounds_[2]);
    y1 = std::min(y1, bounds_[3]);
    if (x1 <= x0 || y1 <= y0) {
        // SDL reads an empty clip rect as "no clipping"; skip the draws instead.
        clipEmpty_ = true;
        return;
    }
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    clipPx_ = Rect{float(x0), float(y0), float(r.w), float(r.h)};
    if (!recording_ && !compose_) SDL_RenderSetClipRect(renderer_, &r);
}

float Painter::PixelScale(const Affine& model) const {
    Affine m = view_ * model;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    // The geometric mean of both axes gives one scale for text under uneven scaling: 2 along x and
    // 8 along y make 4.
    return std::sqrt(sx * sy);
}

bool Painter::Visible(float x0, float y0, float x1, float y1) const {
    if (clipEmpty_) return false;
    float cx0 = float(bounds_[0]), cy0 = float(bounds_[1]), cx1 = float(bounds_[2]),
          cy1 = float(bounds_[3]);
    if (clipPx_) {
        cx0 = clipPx_->x;
        cy0 = clipPx_->y;
        cx1 = clipPx_->x + clipPx_->width;
        cy1 = clipPx_->y + clipPx_->height;
    }
    return x1 > cx0 && x0 < cx1 && y1 > cy0 && y0 < cy1;
}

// Takes tightly packed ARGB pixels, premultiplied when composing and with straight alpha for SDL.
// The caller owns the result and releases it with DestroyTexture; null means no texture could be
// made.
Texture* Painter::Upload(const uint32_t* argb, int w, int h) {
    auto* t = new Texture;
    t->w = w;
    t->h = h;
    ContentBounds(argb, w, h, t->content);
    t->opaque = std::all_of(argb, argb + size_t(w) * size_t(h),
                            [](uint32_t p) { return (p >> 24) == 255; });
    if (compose_) {
        t->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, w * 4);
        if (!t->image) {
            delete t;
            return nullptr;
        }
        // The image was created with a row stride of w * 4, the same as the source, so one copy
        // moves the whole picture.
        std::memcpy(pixman_image_get_data(t->image), argb, size_t(w) * size_t(h) * 4);
    } else {
        t->sdl =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t->sdl) {
            delete t;
            return nullptr;
        }
        SDL_UpdateTexture(t->sdl, nullptr, argb, w * 4);
        SDL_SetTextureBlendMode(t->sdl, SDL_BLENDMODE_BLEND);
    }
    texturesMade_++;
    // Ids start at 1 and rise across painters, so a new texture at a reused address still differs
    // from the old one in DrawOp comparisons.
    t->id = ++g_uploads;
    return t;
}

void Painter::DestroyTexture(Texture* t) {
    if (t->sdl) SDL_DestroyTexture(t->sdl);
    if (t->image) pixman_image_unref(t->image);
    delete t;
}

void Painter::Evict() {
    // The newest entry stays even when it alone is over the budget, and so do
    // the ones the frame being recorded uses.
    while (spriteBytes_ + textBytes_ > budget_ && spriteLru_.size() > 1) {
        // The back of the list is the entry unused for longest. Entries move to the front on use,
        // so once the last one belongs to this frame, the others do too and the loop can stop.
        // Keeping one entry matters because SpriteTexture and TextTexture evict right before
        // returning what they just added.
        auto it = sprites_.find(spriteLru_.back());
        if (it != sprites_.end()) {
            if (recording_ && it->second.usedFrame == frame_) break;
            if (it->second.tex) DestroyTexture(it->second.tex);
            spriteBytes_ -= it->second.bytes;
            sprites_.erase(it);
        }
        spriteLru_.pop_back();
    }
    // Texts have their own share: a quarter of the budget and 1024 entries. The count matters
    // because texts without a picture take no bytes.
    while ((textBytes_ > budget_ / 4 || texts_.size() > 1024) && textLru_.size() > 1) {
        auto it = texts_.find(textLru_.back());
        if (it != texts_.end()) {
            if (recording_ && it->second.usedFrame == frame_) break;
            if (it->second.tex) DestroyTexture(it->second.tex);
            textBytes_ -= it->second.bytes;
            texts_.erase(it);
        }
        textLru_.pop_back();
    }
}

Texture* Painter::SpriteTexture(const SpritePtr& sprite, const SpriteKey& key) {
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        // The key holds the sprite's bare address, which can be reused after the sprite is gone.
        // The weak reference in life tells whether the cached picture still belongs to the living
        // one.
        if (!it->second.life.expired()) {
            // Moves the list node to the front without copying it, so the iterator kept in the
            // entry stays valid.
            spriteLru_.splice(spriteLru_.begin(), spriteLru_, it->second.lru);
            it->second.usedFrame = frame_;
            return it->second.tex;
        }
        // Another sprite now lives at the address of a dead one.
        if (it->second.tex) DestroyTexture(it->second.tex);
        spriteBytes_ -= it->second.bytes;
        spriteLru_.erase(it->second.lru);
        sprites_.erase(it);
    }
    auto* s = static_cast<SDL_Surface*>(sprite->surface());
    SDL_Rect r{key.sx, key.sy, key.sw, key.sh};
    int w = r.w, h = r.h;
    std::vector<uint32_t> px;
    // A dw of 0 means that the texture keeps the source size. The GPU then gets straight alpha
    // directly, with no filtering done here.
    if (!software_ && key.dw == 0) {
        px = Extract(s, r, key.tint, false);
    } else {
        // Scaling has to work on premultiplied pixels; otherwise the colour hidden in transparent
        // pixels would bleed into the edges.
        px = Extract(s, r, key.tint, true);
        if (key.dw > 0 && key.dh > 0 && (key.dw != w || key.dh != h))
            Resample(px, w, h, key.dw, key.dh);
        const bool fh = key.flip & SDL_FLIP_HORIZONTAL, fv = key.flip & SDL_FLIP_VERTICAL;
        // pixman blends premultiplied pixels, so they stay that way; SDL's blend mode expects
        // straight alpha, so they are turned back.
        px = compose_ ? Flip(std::move(px), w, h, fh, fv) : Unpremultiply(px, w, h, fh, fv);
    }
    Texture* tex = Upload(px.data(), w, h);
    SpriteEntry e;
    e.tex = tex;
    e.bytes = size_t(w) * size_t(h) * 4;
    e.life = sprite;
    e.usedFrame = frame_;
    // The new key goes to the front before Evict runs, which keeps the texture about to be
    // returned.
    spriteLru_.push_front(key);
    e.lru = spriteLru_.begin();
    spriteBytes_ += e.bytes;
    sprites_.emplace(key, e);
    Evict();
    return tex;
}

void Painter::CopyQuad(Texture* tex, const int* src, const Rect& local, const Affine& model,
                       bool exactSize, int texW, int texH) {
    if (!tex || clipEmpty_) return;
    Affine m = view_ * model;
    Vec2 p0 = m.Apply({local.x, local.y});
    Vec2 ex = m.ApplyVector({local.width, 0}), ey = m.ApplyVector({0, local.height});
    // Sides off the axes by less than a thousandth of a pixel count as straight, which allows a
    // whole-pixel copy.
    if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f) {
        float x0 = p0.x, x1 = p0.x + ex.x, y0 = p0.y, y1 = p0.y + ey.y;
        bool flipH = x1<x0, flipV = y1> y0;  // local up normally maps to smaller rows
        float xa = std::min(x0, x1), xb = std::max(x0, x1), ya = std::min(y0, y1),
              yb = std::max(y0, y1);
        if (!Visible(xa, ya, xb, yb)) return;
        // Both edges are rounded and then subtracted, instead of rounding the width. A quad from
        // 10.4 to 20.6 covers 10 to 21, and a neighbour starting at 20.6 begins exactly at 21,
        // without gap or overlap.
        SDL_Rect d{int(std::lround(xa)), int(std::lround(ya)), 0, 0};
        // Text is rendered for its final size, so it keeps the texture's own size; one pixel more
        // or less from rounding would make it blurred.
        d.w = exactSize ? texW : int(std::lround(xb)) - d.x;
        d.h = exactSize ? texH : int(std::lround(yb)) - d.y;
        if (d.w <= 0 || d.h <= 0) return;
        int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
        EmitCopy(tex, src, d.x, d.y, d.w, d.h, flip);
        return;
    }
    float sx = ex.Length(), sy = ey.Length();
    if (sx < 1e-4f || sy < 1e-4f) return;
    Vec2 c[4] = {p0, p0 + ex, p0 + ey, p0 + ex + ey};
    float xa = c[0].x, xb = c[0].x, ya = c[0].y, yb = c[0].y;
    for (auto& p : c) {
        xa = std::min(xa, p.x);
        xb = std::max(xb, p.x);
        ya = std::min(ya, p.y);
        yb = std::max(yb, p.y);
    }
    if (!Visible(xa, ya, xb, yb)) return;
    // ey is negated because local up normally points to smaller rows. An upright quad gives a
    // positive product, and a negative one means that a single axis is mirrored.
    bool mirrored = Cross(ex, -ey) < 0;
    // The direction of local up as a clockwise angle: straight up, ey = (0, -h), gives atan2(0, h)
    // = 0, and pointing right, ey = (h, 0), gives 90 degrees.
    double angle = std::atan2(ey.x, -ey.y) * 180.0 / kPi;
    Vec2 center = p0 + (ex + ey) * 0.5f;
    DrawOp op;
    op.kind = DrawOp::Kind::CopyRotated;
    op.tex = tex;
    if (src) {
        op.hasSrc = true;
        std::copy_n(src, 4, op.src);
    }
    // The rectangle before turning, with the quad's side lengths around its centre.
    op.dst[0] = center.x - sx / 2;
    op.dst[1] = center.y - sy / 2;
    op.dst[2] = sx;
    op.dst[3] = sy;
    op.angle = angle;
    op.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // A pixel of margin leaves room for the smoothed edges of a turned picture.
    const float bounds[4] = {xa - 1, ya - 1, xb + 1, yb + 1};
    Emit(op, bounds);
}

void Painter::DrawSprite(const SpritePtr& sprite, const Rect& srcPx, const Rect& local,
                         const Affine& model, Color tint) {
    if (!sprite || clipEmpty_ || local.width == 0 || local.height == 0) return;
    auto* s = static_cast<SDL_Surface*>(sprite->surface());
    if (!s || s->w <= 0 || s->h <= 0) return;
    uint32_t tint8 = Pack(tint);
    if ((tint8 & 255) == 0) return;
    float fx0 = std::max(0.f, srcPx.x), fy0 = std::max(0.f, srcPx.y);
    float fx1 = std::min(float(s->w), srcPx.x + srcPx.width),
          fy1 = std::min(float(s->h), srcPx.y + srcPx.height);
    if (fx1 - fx0 <= 0 || fy1 - fy0 <= 0) return;
    int ix = int(std::lround(fx0)), iy = int(std::lround(fy0));
    int iw = std::max(1, int(std::lround(fx1)) - ix), ih = std::max(1, int(std::lround(fy1)) - iy);
    // Keeps at least one source pixel inside the surface. For a width of 100 and a part from 99.7
    // to 100, ix rounds to 100 and iw becomes 1; ix is then pulled back to 99.
    ix = std::min(ix, s->w - 1);
    iy = std::min(iy, s->h - 1);
    iw = std::min(iw, s->w - ix);
    ih = std::min(ih, s->h - iy);

    if (!software_) {
        // The GPU filters without mipmaps: a sprite drawn at under half its size
        // samples a copy halved to within 2x of that size, so its edges stay smooth.
        Affine m = view_ * model;
        // Target pixels shown for a source pixel, taken from the less shrunken axis so that it
        // does not lose detail. At 0.2, a 100 pixel side is halved to 50 (0.4) and 25 (0.8), where
        // the loop stops.
        float shown = std::max(m.ApplyVector({local.width, 0}).Length() / float(iw),
                               m.ApplyVector({0, local.height}).Length() / float(ih));
        int tw = s->w, th = s->h;
        while (shown > 0 && shown * 2 <= 1 && (tw > 1 || th > 1)) {
            tw = std::max(1, tw / 2);
            th = std::max(1, th / 2);
            shown *= 2;
        }
        bool halved = tw != s->w || th != s->h;
        // The key names the whole surface in white, so different tints and different parts of a
        // sprite share one texture.
        Texture* tex = SpriteTexture(sprite, {sprite.get(), 0xFFFFFFFFu, 0, 0, s->w, s->h,
                                                  halved ? tw : 0, halved ? th : 0, 0});
        if (!tex) return;
        // Must be set between getting the texture and CopyQuad, because Emit reads the tint back
        // from the texture.
        SDL_SetTextureColorMod(tex->sdl, Uint8(tint8 >> 24), Uint8(tint8 >> 16), Uint8(tint8 >> 8));
        SDL_SetTextureAlphaMod(tex->sdl, Uint8(tint8));
        // Converts a pixel position on the full surface to the halved copy. Edges are converted,
        // not widths, so parts that touch still touch: with 100 pixels halved to 25, the part
        // 40..60 becomes 10..15.
        auto at = [](int v, int from, int to) { return int(std::lround(double(v) * to / from)); };
        int sx = at(ix, s->w, tw), sy = at(iy, s->h, th);
        int src[4] = {sx, sy, std::max(1, at(ix + iw, s->w, tw) - sx),
                      std::max(1, at(iy + ih, s->h, th) - sy)};
        CopyQuad(tex, src, local, model, false, 0, 0);
        return;
    }

    Affine m = view_ * model;
    Vec2 p0 = m.Apply({local.x, local.y});
    Vec2 ex = m.ApplyVector({local.width, 0}), ey = m.ApplyVector({0, local.height});
    if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f) {
        float x0 = p0.x, x1 = p0.x + ex.x, y0 = p0.y, y1 = p0.y + ey.y;
        float xa = std::min(x0, x1), xb = std::max(x0, x1), ya = std::min(y0, y1),
              yb = std::max(y0, y1);
        if (!Visible(xa, ya, xb, yb)) return;
        SDL_Rect d{int(std::lround(xa)), int(std::lround(ya)), 0, 0};
        d.w = int(std::lround(xb)) - d.x;
        d.h = int(std::lround(yb)) - d.y;
        if (d.w <= 0 || d.h <= 0) return;
        // Pre-scaled textures for anything up to a few screens; beyond that a scaled copy.
        if (double(d.w) * d.h <= 4.0 * double(targetW_) * targetH_ && d.w <= 8192 && d.h <= 8192) {
            // The flip is part of the key and baked into the pixels by SpriteTexture, so the copy
            // below is made without one and runs at one texel per pixel.
            int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 > y0 ? SDL_FLIP_VERTICAL : 0);
            SpriteKey key{sprite.get(), tint8, ix, iy, iw, ih, d.w, d.h, flip};
            // While the size changes from frame to frame (a scale tween), scaled copies;
            // once it settles, a texture of that size.
            SizeSeen& seen = sizes_[{sprite.get(), tint8, ix, iy, iw, ih, 0, 0, flip}];
            // A width of 50 in frame 10 and 52 in frame 11 counts as moving and draws a scaled
            // copy. If frame 12 shows 52 again, a texture of that size is made. This avoids
            // filling the cache with a texture for every step of a tween.
            bool moving =
                seen.frame != 0 && seen.frame + 1 >= frame_ && (seen.w != d.w || seen.h != d.h);
            seen = {d.w, d.h, frame_};
            if (!moving || sprites_.count(key)) {
                Texture* tex = SpriteTexture(sprite, key);
                if (!tex) return;
                EmitCopy(tex, nullptr, d.x, d.y, d.w, d.h, 0);
                return;
            }
        }
    }
    // Reached by turned, very large or moving sprites. The texture holds just the wanted part at
    // source size, hence no source rectangle, and CopyQuad handles the scaling and flipping.
    Texture* tex = SpriteTexture(sprite, {sprite.get(), tint8, ix, iy, iw, ih, 0, 0, 0});
    CopyQuad(tex, nullptr, local, model, false, 0, 0);
}

void Painter::DrawSpriteMesh(const SpritePtr& sprite, const std::vector<MeshVertex>& tris,
                             const Affine& model, Color tint) {
    if (!sprite || clipEmpty_ || tris.size() < 3) return;
    auto* s = static_cast<SDL_Surface*>(sprite->surface());
    if (!s || s->w <= 0 || s->h <= 0) return;
    uint32_t tint8 = Pack(tint);
    if ((tint8 & 255) == 0) return;
    // In software mode the tint is in the texture and the vertices are white; otherwise the
    // texture is white and the vertices carry the tint. Using both would tint twice.
    Texture* tex = SpriteTexture(
        sprite, {sprite.get(), software_ ? tint8 : 0xFFFFFFFFu, 0, 0, s->w, s->h, 0, 0, 0});
    if (!tex) return;
    SDL_Color col = software_ ? SDL_Color{255, 255, 255, 255}
                              : SDL_Color{Uint8(tint8 >> 24), Uint8(tint8 >> 16), Uint8(tint8 >> 8),
                                          Uint8(tint8)};
    Affine m = view_ * model;
    DrawOp op;
    op.kind = DrawOp::Kind::Geometry;
    op.tex = tex;
    op.verts.reserve(tris.size() / 3 * 3);
    float b[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < tris.size() / 3 * 3; i++) {
        const MeshVertex& t = tris[i];
        Vec2 p = m.Apply(t.pos);
        // Mesh coordinates are given in sprite pixels, while the draw call wants fractions of the
        // texture, so they are divided by the surface size.
        op.verts.push_back(
            {p.x, p.y, col.r, col.g, col.b, col.a, t.uv.x / float(s->w), t.uv.y / float(s->h)});
        b[0] = std::min(b[0], p.x - 1);
        b[1] = std::min(b[1], p.y - 1);
        b[2] = std::max(b[2], p.x + 1);
        b[3] = std::max(b[3], p.y + 1);
    }
    Emit(op, b);
}

void Painter::FillRect(const Rect& local, const Affine& model, Color color) {
    if (clipEmpty_) return;
    uint32_t c = Pack(color);
    if ((c & 255) == 0) return;
    Affine m = view_ * model;
    Vec2 p0 = m.Apply({local.x, local.y});
    Vec2 ex = m.ApplyVector({local.width, 0}), ey = m.ApplyVector({0, local.height});
    if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f) {
        float x0 = std::min(p0.x, p0.x + ex.x), x1 = std::max(p0.x, p0.x + ex.x);
        float y0 = std::min(p0.y, p0.y + ey.y), y1 = std::max(p0.y, p0.y + ey.y);
        if (!Visible(x0, y0, x1, y1)) return;
        SDL_Rect d{int(std::lround(x0)), int(std::lround(y0)), 0, 0};
        d.w = int(std::lround(x1)) - d.x;
        d.h = int(std::lround(y1)) - d.y;
        if (d.w <= 0 || d.h <= 0) return;
        DrawOp op;
        op.kind = DrawOp::Kind::Fill;
        // An opaque fill is written without blending. Covers takes it as hiding what lies beneath.
        op.blend = (c & 255) != 255;
        op.color = c;
        op.dst[0] = float(d.x);
        op.dst[1] = float(d.y);
        op.dst[2] = float(d.w);
        op.dst[3] = float(d.h);
        const float b[4] = {float(d.x), float(d.y), float(d.x + d.w), float(d.y + d.h)};
        Emit(op, b);
        return;
    }
    // A turned rectangle becomes two triangles sharing a diagonal.
    FillMesh({{local.x, local.y},
              {local.x + local.width, local.y},
              {local.x + local.width, local.y + local.height},
              {local.x, local.y},
              {local.x + local.width, local.y + local.height},
              {local.x, local.y + local.height}},
             model, color);
}

void Painter::FillMesh(const std::vector<Vec2>& tris, const Affine& model, Color color) {
    if (clipEmpty_ || tris.size() < 3) return;
    uint32_t c = Pack(color);
    if ((c & 255) == 0) return;
    Affine m = view_ * model;
    DrawOp op;
    op.kind = DrawOp::Kind::Geometry;
    op.verts.reserve(tris.size() / 3 * 3);
    float b[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < tris.size() / 3 * 3; i++) {
        Vec2 q = m.Apply(tris[i]);
        // The vertices all get the same colour, which Compose relies on when it fills the mesh
        // from the first one.
        op.verts.push_back(
            {q.x, q.y, Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 0, 0});
        b[0] = std::min(b[0], q.x - 1);
        b[1] = std::min(b[1], q.y - 1);
        b[2] = std::max(b[2], q.x + 1);
        b[3] = std::max(b[3], q.y + 1);
    }
    Emit(op, b);
}

const Painter::TextEntry* Painter::TextTexture(const TextStyle& style, std::string_view text,
                                               Color color, float scale, float maxW, float maxH) {
    uint32_t c = Pack(color);
    int px = int(std::lround(float(style.fontSize) * scale));
    // Built for every text drawn in a recorded frame, so in one buffer and
    // without number formatting: the fixed fields, then the text and font.
    struct Fields {
        int px, lineSpacing, alignment, maxW, maxH;
        uint32_t color, textSize;
        uint8_t bold, wrap, truncate, unused;
    } f;
    std::memset(&f, 0, sizeof f);  // no stray padding bytes in the key
    f.px = px;
    f.lineSpacing = int(style.lineSpacing * 1000);
    // Only the horizontal part of the alignment shapes the picture; the vertical part is applied
    // in DrawText, so texts that differ just in that share a texture.
    f.alignment = style.alignment % 3;
    f.maxW = int(std::lround(maxW));
    f.maxH = int(std::lround(maxH));
    f.color = c;
    // Marks where the text ends and the font name starts, so that "ab" with font "c" and "a" with
    // font "bc" get different keys.
    f.textSize = uint32_t(text.size());
    f.bold = style.bold;
    f.wrap = style.wrap;
    f.truncate = style.truncate;
    std::string& key = textKey_;
    key.assign(reinterpret_cast<const char*>(&f), sizeof f);
    key.append(text);
    key.append(style.font);
    if (auto it = texts_.find(key); it != texts_.end()) {
        textLru_.splice(textLru_.begin(), textLru_, it->second.lru);
        it->second.usedFrame = frame_;
        return &it->second;
    }
    TextEntry e;
    e.usedFrame = frame_;
    TextBlock b = LayoutText(style, text, scale, maxW, maxH);
    // Failed and empty layouts are cached as well, so they are not laid out again in every frame.
    e.ok = b.ok;
    e.lineHeight = b.lineHeight;
    e.fontHeight = b.fontHeight;
    e.lines = int(b.lines.size());
    e.lastWidth = b.lines.empty() ? 0 : b.lines.back().width;
    if (b.ok && b.width > 0 && b.height() > 0) {
        int w = b.width, h = b.height();
        std::vector<uint32_t> buf(size_t(w) * size_t(h), 0u);
        auto* font = static_cast<TTF_Font*>(b.font);
        // Drawn at full alpha; the colour's own alpha is applied to the finished picture below, so
        // places where lines overlap do not turn out denser.
        SDL_Color fg{Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), 255};
        for (size_t i = 0; i < b.lines.size(); i++) {
            const auto& line = b.lines[i];
            if (line.text.empty()) continue;
            SDL_Surface* ls = TTF_RenderUTF8_Blended(font, line.text.c_str(), fg);
            if (!ls) continue;
            if (ls->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* conv = SDL_ConvertSurfaceFormat(ls, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(ls);
                ls = conv;
                if (!ls) continue;
            }
            // Shifts a line inside the block by alignment: with a block of 100 and a line of 60, x
            // is 0, 20 or 40 for left, centre and right.
            int x = (w - line.width) * (style.alignment % 3) / 2;
            Over(buf, w, h, ls, x, int(i) * b.lineHeight);
            SDL_FreeSurface(ls);
        }
        uint32_t alpha = c & 255;
        if (alpha < 255)
            for (auto& p : buf) p = (Mul255(p >> 24, alpha) << 24) | (p & 0xFFFFFFu);
        // Over works with straight alpha, so premultiplying for pixman has to wait until the lines
        // are joined and the alpha has been applied.
        if (compose_)
            for (auto& p : buf) {
                uint32_t a = p >> 24;
                p = a << 24 | Mul255((p >> 16) & 255, a) << 16 | Mul255((p >> 8) & 255, a) << 8 |
                    Mul255(p & 255, a);
            }
        e.tex = Upload(buf.data(), w, h);
        e.w = w;
        e.h = h;
        e.bytes = size_t(w) * size_t(h) * 4;
    }
    textLru_.push_front(key);
    e.lru = textLru_.begin();
    textBytes_ += e.bytes;
    auto [it, inserted] = texts_.emplace(key, e);
    // May remove older entries but not this one, so the returned pointer is good until a later
    // call evicts the entry.
    Evict();
    return &it->second;
}

void Painter::DrawText(const TextStyle& style, std::string_view text, Color color,
                       const Rect& local, const Affine& model, const TextCaret* caret) {
    if (clipEmpty_) return;
    float scale = PixelScale(model);
    if (scale <= 1e-4f) return;
    if (style.truncate && local.height <= 0) return;
    // Limits are in target pixels, because the text is laid out at the size it will be shown in.
    float maxW = style.wrap ? std::max(1.f, local.width * scale) : 0;
    float maxH = style.truncate ? local.height * scale : 0;
    const TextEntry* e = TextTexture(style, text, color, scale, maxW, maxH);
    if (!e || !e->ok) return;
    // Alignment counts row by row: the remainder is the column from left to right and the quotient
    // the row from top to bottom, so 4 is the middle of both.
    int ha = style.alignment % 3, va = style.alignment / 3;
    // Converts the picture's size back to local units, so that it can be aligned within the local
    // rect.
    float bw = float(e->w) / scale, bh = float(e->h) / scale;
    float x = local.x + (local.width - bw) * float(ha) * 0.5f;
    float top = local.y + local.height - (local.height - bh) * float(va) * 0.5f;
    if (e->tex) CopyQuad(e->tex, nullptr, {x, top - bh, bw, bh}, model, true, e->w, e->h);
    if (caret) {
        // After the last character, or at the aligned start of an empty text.
        int line = std::max(0, e->lines - 1);
        float lineH = float(e->fontHeight) / scale;
        bool empty = e->w == 0;
        float blockTop =
            !empty ? top : local.y + local.height - (local.height - lineH) * float(va) * 0.5f;
        // The last line is aligned inside the block, so its own shift comes before its width: a
        // block of 100 with a centred last line of 60 puts the caret at 20 + 60 = 80 pixels. An
        // empty text has no block, so the caret goes where the alignment would start.
        float cx =
            !empty
                ? x + (float(e->w - e->lastWidth) * float(ha) * 0.5f + float(e->lastWidth)) / scale
                : local.x + local.width * float(ha) * 0.5f;
        float cy = blockTop - float(line * e->lineHeight) / scale - lineH;
        FillRect({cx, cy + lineH * 0.1f, caret->width, lineH * 0.8f}, model, caret->color);
    }
}

void Painter::BeginLayer(std::vector<DrawOp>* ops) {
    // The stack saves the recording state, so layers may be nested; a matching EndLayer has to
    // restore it.
    layers_.push_back({recording_, clipEmpty_, clipPx_, bounds_});
    recording_ = ops;
    clipEmpty_ = false;
    clipPx_.reset();
    constexpr int kFar = 1 << 14;
    // The bounds reach far past the target so that its edges do not cut the layer's calls.
    // Otherwise a layer sliding off the side would record different clips and could not be
    // recognised as merely moved.
    bounds_ = {-kFar, -kFar, kFar, kFar};
}

void Painter::EndLayer() {
    if (layers_.empty()) return;
    // A reference into the stack, so the element is removed only after its fields are copied back.
    const Saved& s = layers_.back();
    recording_ = s.recording;
    clipEmpty_ = s.clipEmpty;
    clipPx_ = s.clipPx;
    bounds_ = s.bounds;
    layers_.pop_back();
}

void Painter::Redraw(LayerImage& layer, PixelArea a) {
    a = Intersection(a, {layer.x, layer.y, layer.x + layer.tex.w, layer.y + layer.tex.h});
    if (Empty(a)) return;
    const int x = a[0] - layer.x, y = a[1] - layer.y, w = a[2] - a[0], h = a[3] - a[1];
    const size_t cover = LastCover(layer.ops, a.data(), layer.ops.size());
    size_t i = cover == layer.ops.size() ? 0 : cover;
    if (cover < layer.ops.size()) {
        // Drawn over whole by an opaque call: nothing to clear.
    } else if (layer.below && i < layer.belowCount) {
        // The calls under the changed one, composed once already.
        pixman_image_composite32(PIXMAN_OP_SRC, layer.below, nullptr, layer.tex.image, x, y, 0, 0,
                                 x, y, w, h);
        i = layer.belowCount;
    } else {
        // Calls blend onto what is there, so the old pixels have to go first or they would shine
        // through.
        pixman_color_t clear{0, 0, 0, 0};
        pixman_rectangle16_t r{int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)};
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, layer.tex.image, &clear, 1, &r);
    }
    for (; i < layer.ops.size(); i++) {
        Area box = Intersection(a, Bounds(layer.ops[i]));
        if (!Empty(box)) Compose(layer.tex.image, layer.ops[i], box.data(), {layer.x, layer.y});
    }
    layerPixels_ += uint64_t(AreaOf(a));
}

void Painter::DrawLayer(std::shared_ptr<LayerImage>& slot, std::vector<DrawOp> ops,
                        const std::shared_ptr<LayerImage>* borrow) {
    if (ops.empty() || clipEmpty_) return;
    Area b = Bounds(ops[0]);
    for (const DrawOp& op : ops) b = Union(b, Bounds(op));
    const int w = b[2] - b[0], h = b[3] - b[1];
    if (!compose_ || w > 8192 || h > 8192 ||
        double(w) * h > 4.0 * double(targetW_) * targetH_ + double(1 << 20)) {
        // Too large to keep: drawn call by call.
        for (DrawOp& op : ops) {
            // Each call's clip serves as its bounds, and Emit cuts it further to the clip and
            // bounds now in force.
            const float o[4] = {float(op.clip[0]), float(op.clip[1]), float(op.clip[2]),
                                float(op.clip[3])};
            Emit(op, o);
        }
        return;
    }
    std::shared_ptr<LayerImage> use;
    int dx = 0, dy = 0;
    if (borrow && *borrow && SameMoved(**borrow, ops, dx, dy)) {
        // A borrowed image is used as it is: neither its position nor its calls are changed, and
        // the slot keeps what it had.
        use = *borrow;
    } else if (slot && SameMoved(*slot, ops, dx, dy)) {
        use = slot;
        // The pixels are the same, so only the position and calls are updated. The version stays
        // too, so the move is not taken for a change of content.
        slot->x += dx;
        slot->y += dy;
        slot->ops = std::move(ops);
    } else if (slot && slot->x == b[0] && slot->y == b[1] && slot->tex.w == w && slot->tex.h == h) {
        // In place: drawn again where the calls changed.
        std::vector<Area> changed;
        // Has to run before the old calls are replaced, as does the search for the first differing
        // call.
        for (const Area& a : DamageBetween(slot->ops, ops))
            if (Area in = Intersection(a, b); !Empty(in)) changed.push_back(in);
        size_t first = 0;
        while (first < slot->ops.size() && first < ops.size() && slot->ops[first] == ops[first])
            first++;
        slot->ops = std::move(ops);
        // If no visible pixel changed, the version is kept and copies of this image still compare
        // equal to earlier ones.
        if (!changed.empty()) {
            // The same call changing again (a dragged sticker, a colour being
            // picked): what lies under it is kept composed, so each change
            // redraws only the calls from it up.
            if (slot->below && first < slot->belowCount) DropBelow(*slot);
            // Kept from the second change in a row at the same index on. If call 7 of 10 changes
            // twice, calls 0 to 6 are composed once and later changes need just 7 to 9 on top.
            if (!slot->below && first > 0 && first == slot->lastFirst) KeepBelow(*slot, first);
            slot->lastFirst = first;
            const uint64_t from = slot->tex.id, to = ++g_uploads;
            slot->tex.id = to;
            for (const Area& a : changed) {
                Redraw(*slot, a);
                // One version step may record several areas, all with the same from and to. They
                // are stored relative to the image, so they stay right when the layer moves.
                slot->changes.push_back(
                    {from, to, {a[0] - b[0], a[1] - b[1], a[2] - b[0], a[3] - b[1]}});
            }
            while (slot->changes.size() > 32) slot->changes.pop_front();
        }
        use = slot;
    } else {
        auto fresh = std::make_shared<LayerImage>();
        fresh->tex.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
        if (!fresh->tex.image) return;
        fresh->tex.w = w;
        fresh->tex.h = h;
        fresh->tex.id = ++g_uploads;
        // The content box starts at the origin and spans the whole image, so Emit does not trim
        // the copy.
        fresh->tex.content[2] = w;
        fresh->tex.content[3] = h;
        fresh->x = b[0];
        fresh->y = b[1];
        fresh->ops = std::move(ops);
        // Reads the layer's position and calls, so these must be filled in first.
        Redraw(*fresh, b);
        // An image replaced here lives on as long as recorded calls still share it.
        slot = fresh;
        use = fresh;
    }
    // Covered whole by an opaque call, the image is opaque (a borrowed image
    // keeps what it found, its calls' textures may be gone since).
    if (use == slot)
        use->tex.opaque = LastCover(use->ops, b.data(), use->ops.size()) < use->ops.size();
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.tex = &use->tex;
    // op.tex points into the layer image, so the call has to share its ownership to keep that
    // pointer valid until replay.
    op.layer = use;
    // The place comes from the new calls and not from the image, since a borrowed one may have
    // been composed at another position.
    op.dst[0] = float(b[0]);
    op.dst[1] = float(b[1]);
    op.dst[2] = float(w);
    op.dst[3] = float(h);
    const float bounds[4] = {float(b[0]), float(b[1]), float(b[2]), float(b[3])};
    Emit(op, bounds);
}

void Painter::KeepBelow(LayerImage& layer, size_t count) {
    const int w = layer.tex.w, h = layer.tex.h;
    layer.below = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    // Without memory nothing is lost but speed: belowCount stays 0 and Redraw composes from the
    // start.
    if (!layer.below) return;
    layer.belowCount = count;
    const Area all{layer.x, layer.y, layer.x + w, layer.y + h};
    // Calls hidden below the last opaque cover among the first count calls need not be composed.
    for (size_t i = FirstShown(layer.ops, all.data(), count); i < count; i++) {
        Area box = Intersection(all, Bounds(layer.ops[i]));
        if (!Empty(box)) Compose(layer.below, layer.ops[i], box.data(), {layer.x, layer.y});
    }
    layerPixels_ += uint64_t(w) * uint64_t(h);
}

void Painter::DropBelow(LayerImage& layer) {
    if (layer.below) pixman_image_unref(layer.below);
    // Cleared so that the destructor does not release the image a second time and KeepBelow can
    // make a new one.
    layer.below = nullptr;
    layer.belowCount = 0;
}

// Returns the pixels composed into layers since the last call and starts counting from 0 again.
uint64_t Painter::TakeLayerPixels() {
    uint64_t n = layerPixels_;
    layerPixels_ = 0;
    return n;
}

}  // namespace eng
