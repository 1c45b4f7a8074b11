/*
 * Carries out a DrawOp in two ways: MakeSdl sends it to an SDL renderer, while Compose paints it
 * with pixman on the CPU. Compose works in target pixels, touches only the given box and subtracts
 * the origin o to find the place in dst. Scaled and turned images are drawn by giving pixman a map
 * from target to source pixels, which Sampled sets on the image for one draw and then takes off.
 * Meshes get that map from TriangleMap and are painted through a coverage mask by
 * ComposeTriangles.
 */
#include "platform/render/Compositor.h"

#include <SDL2/SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/PixelOps.h"

namespace eng {
namespace {

// MakeSdl passes the vertices to SDL by a cast, without copying. This catches a change of size
// only; the order and types of the fields must match SDL_Vertex too.
static_assert(sizeof(DrawOp::Vertex) == sizeof(SDL_Vertex));

// Straight RGBA8 to pixman's premultiplied 16-bit colour.
pixman_color_t PixColor(uint32_t rgba) {
    uint32_t a = rgba & 255;
    // Multiplying by 257 stretches 0..255 to exactly 0..65535. Red 255 at alpha 128 becomes 128
    // once premultiplied, then 32896, the same as its alpha.
    auto ch = [&](int shift) { return uint16_t(Mul255((rgba >> shift) & 255, a) * 257); };
    return {ch(24), ch(16), ch(8), uint16_t(a * 257)};
}

// Samples src through f (target pixels to source pixels), bilinear. Where
// the area drawn is the image's own rect (not turned), samples past its edge
// repeat the edge: fading there would open seams between 9-slice pieces.
class Sampled {
  public:
    // pixman keeps the transform, filter and repeat on the image itself, and the image is used by
    // other draws. The object must therefore live until its composite is done, and the destructor
    // restores the plain state that the unscaled Copy relies on.
    Sampled(pixman_image_t* src, const pixman_f_transform& f, bool padEdges) : src_(src) {
        pixman_transform t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(src_, &t);
        pixman_image_set_filter(src_, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        if (padEdges) pixman_image_set_repeat(src_, PIXMAN_REPEAT_PAD);
    }
    ~Sampled() {
        pixman_image_set_transform(src_, nullptr);
        pixman_image_set_filter(src_, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(src_, PIXMAN_REPEAT_NONE);
    }
    Sampled(const Sampled&) = delete;
    Sampled& operator=(const Sampled&) = delete;

  private:
    pixman_image_t* src_;
};

// The affine map taking three target points to three texture points; false
// when the triangle is degenerate.
bool TriangleMap(const DrawOp::Vertex* v, int texW, int texH, pixman_f_transform& f) {
    double x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x, y2 = v[2].y;
    // Twice the signed area of the triangle. Near zero the points lie on a line, no single map
    // exists, and the divisions below would blow up.
    double det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::fabs(det) < 1e-9) return false;
    auto solve = [&](double a0, double a1, double a2, double* row) {
        // row . (x, y, 1) = a at each vertex
        double da1 = a1 - a0, da2 = a2 - a0;
        // For the points (0,0), (100,0), (0,50) with u running 0 to 1 along x on a texture 200
        // wide, det is 5000 and the row is 200 * 50 / 5000 = 2, 0, 0: target x 10 reads texel x
        // 20.
        row[0] = (da1 * (y2 - y0) - da2 * (y1 - y0)) / det;
        row[1] = (da2 * (x1 - x0) - da1 * (x2 - x0)) / det;
        row[2] = a0 - row[0] * x0 - row[1] * y0;
    };
    // Only the first two rows are solved; the identity supplies the last one, 0 0 1, that an
    // affine map needs.
    pixman_f_transform_init_identity(&f);
    solve(double(v[0].u) * texW, double(v[1].u) * texW, double(v[2].u) * texW, f.m[0]);
    solve(double(v[0].v) * texH, double(v[1].v) * texH, double(v[2].v) * texH, f.m[1]);
    return true;
}

bool SameMap(const pixman_f_transform& a, const pixman_f_transform& b) {
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            if (std::fabs(a.m[r][c] - b.m[r][c]) > (c == 2 ? 1e-2 : 1e-5)) return false;
    return true;
}

pixman_fixed_t Fx(double v) {
    return pixman_double_to_fixed(v);
}

// Composes triangles (3 vertices each) into dst within box: a coverage mask
// of them, then the source through it.
void ComposeTriangles(pixman_image_t* dst, pixman_image_t* src, const DrawOp::Vertex* v, size_t n,
                      const pixman_f_transform* map, const int* box, Origin o) {
    float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
    for (size_t i = 0; i < n; i++) {
        bx0 = std::min(bx0, v[i].x);
        by0 = std::min(by0, v[i].y);
        bx1 = std::max(bx1, v[i].x);
        by1 = std::max(by1, v[i].y);
    }
    // Rounding outwards keeps partly covered edge pixels: a mesh from 10.3 to 20.2 takes pixels 10
    // up to, not including, 21. The box then cuts it, which also keeps the mask small.
    int x0 = std::max(box[0], int(std::floor(bx0))), y0 = std::max(box[1], int(std::floor(by0)));
    int x1 = std::min(box[2], int(std::ceil(bx1))), y1 = std::min(box[3], int(std::ceil(by1)));
    if (x1 <= x0 || y1 <= y0) return;
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, x1 - x0, y1 - y0, nullptr, 0);
    if (!mask) return;
    std::vector<pixman_triangle_t> tris(n / 3);
    for (size_t t = 0; t < tris.size(); t++) {
        const DrawOp::Vertex* p = v + t * 3;
        // The mask starts at (x0, y0), so the triangles are moved by that much to fall inside it.
        tris[t] = {{Fx(p[0].x - x0), Fx(p[0].y - y0)},
                   {Fx(p[1].x - x0), Fx(p[1].y - y0)},
                   {Fx(p[2].x - x0), Fx(p[2].y - y0)}};
    }
    // Coverage is added up in one mask so that shared edges don't show: two triangles covering
    // half a pixel each make it full, where composing them one after the other would reach only
    // three quarters.
    pixman_add_triangles(mask, 0, 0, int(tris.size()), tris.data());
    if (map) {
        Sampled sampled(src, *map, true);
        // The source position is x0, y0 in target pixels, because the transform turns target
        // positions into texels. The mask is read from its own corner, and dst from the origin o.
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, x0, y0, 0, 0, x0 - o.x, y0 - o.y,
                                 x1 - x0, y1 - y0);
    } else {
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, x0 - o.x, y0 - o.y,
                                 x1 - x0, y1 - y0);
    }
    pixman_image_unref(mask);
}

}  // namespace

void MakeSdl(SDL_Renderer* r, const DrawOp& op) {
    SDL_Texture* tex = op.tex ? op.tex->sdl : nullptr;
    if (tex) {
        // The texture keeps its last colour and alpha mod, so both are set for each op; otherwise
        // the tint of an earlier draw would carry over.
        SDL_SetTextureColorMod(tex, Uint8(op.color >> 24), Uint8(op.color >> 16),
                               Uint8(op.color >> 8));
        SDL_SetTextureAlphaMod(tex, Uint8(op.color));
    }
    SDL_Rect src{op.src[0], op.src[1], op.src[2], op.src[3]};
    const SDL_Rect* sp = op.hasSrc ? &src : nullptr;
    switch (op.kind) {
        case DrawOp::Kind::Copy: {
            // The cast drops fractions, so a Copy lands on whole pixels, while CopyRotated below
            // keeps its float rectangle.
            SDL_Rect d{int(op.dst[0]), int(op.dst[1]), int(op.dst[2]), int(op.dst[3])};
            if (op.flip == 0)
                SDL_RenderCopy(r, tex, sp, &d);
            else
                SDL_RenderCopyEx(r, tex, sp, &d, 0, nullptr, SDL_RendererFlip(op.flip));
            break;
        }
        case DrawOp::Kind::CopyRotated: {
            SDL_FRect d{op.dst[0], op.dst[1], op.dst[2], op.dst[3]};
            // With a null centre SDL turns the image about the middle of d, clockwise in degrees;
            // Compose builds the same turn by hand.
            SDL_RenderCopyExF(r, tex, sp, &d, op.angle, nullptr, SDL_RendererFlip(op.flip));
            break;
        }
        case DrawOp::Kind::Geometry:
            // Without a texture SDL blends geometry by the renderer's draw mode, which an earlier
            // Fill may have left at NONE. With one, the texture's own mode counts.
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

void Compose(pixman_image* dst, const DrawOp& op, const int* box, Origin o) {
    const int x0 = box[0], y0 = box[1], w = box[2] - box[0], h = box[3] - box[1];
    // The right and bottom edges of the box are exclusive, so equal edges mean there is nothing to
    // draw.
    if (w <= 0 || h <= 0) return;
    pixman_image_t* src = op.tex ? op.tex->image : nullptr;
    switch (op.kind) {
        case DrawOp::Kind::Fill: {
            pixman_color_t c = PixColor(op.color);
            pixman_rectangle16_t r{int16_t(x0 - o.x), int16_t(y0 - o.y), uint16_t(w), uint16_t(h)};
            // OVER and SRC are the counterparts of BLEND and NONE in MakeSdl: without blend the
            // colour replaces what is there, alpha included.
            pixman_image_fill_rectangles(op.blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, dst, &c, 1, &r);
            break;
        }
        case DrawOp::Kind::Copy: {
            if (!src) return;
            const SourceRect part = SourceOf(op);
            const double sx = part.x, sy = part.y, sw = part.w, sh = part.h;
            const double dx = op.dst[0], dy = op.dst[1], dw = op.dst[2], dh = op.dst[3];
            // At the same size and unflipped, pixels are copied one to one without a transform.
            // The source start moves with the box: with dst x 100, source x 8 and a box from 130,
            // reading begins at 38.
            if (sw == dw && sh == dh && op.flip == 0) {
                // Opaque pixels drawn over anything are themselves.
                pixman_image_composite32(op.tex->opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src,
                                         nullptr, dst, int(sx + x0 - dx), int(sy + y0 - dy), 0, 0,
                                         x0 - o.x, y0 - o.y, w, h);
                break;
            }
            const double kx = sw / dw, ky = sh / dh;
            const bool fh = op.flip & SDL_FLIP_HORIZONTAL, fv = op.flip & SDL_FLIP_VERTICAL;
            pixman_f_transform f;
            pixman_f_transform_init_identity(&f);
            f.m[0][0] = fh ? -kx : kx;
            // The offset takes the left target edge to the left source edge, or to the right one
            // when flipped. With source 0..50 drawn at 100..200, kx is 0.5: unflipped, x 100 reads
            // 0 and x 200 reads 50; flipped, the offset is 50 + 50 = 100, so x 100 reads 50 and x
            // 200 reads 0.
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
            const double m = (op.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1;
            const double kx = sw / dw, ky = sh / dh;
            pixman_f_transform f;
            pixman_f_transform_init_identity(&f);
            // local = R(-angle) (p - centre), mirrored; texel = local * k + size / 2 + origin
            f.m[0][0] = m * kx * c;
            f.m[0][1] = m * kx * s;
            // The offset column is chosen so that the target's centre falls on the centre of the
            // source part. At 90 degrees c is 0 and s is 1, so a pixel to the right of the centre
            // reads a texel above the middle: the picture's top points right, a clockwise turn.
            f.m[0][2] = sx + sw / 2 - (f.m[0][0] * cx + f.m[0][1] * cy);
            f.m[1][0] = -ky * s;
            f.m[1][1] = ky * c;
            f.m[1][2] = sy + sh / 2 - (f.m[1][0] * cx + f.m[1][1] * cy);
            // No edge padding here: the box can reach past the turned image, and samples out there
            // must stay transparent instead of smearing its border.
            Sampled sampled(src, f, false);
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, x0, y0, 0, 0, x0 - o.x,
                                     y0 - o.y, w, h);
            break;
        }
        case DrawOp::Kind::Geometry: {
            // Leftover vertices that don't make a whole triangle are dropped: 8 vertices draw as
            // 6.
            const size_t n = op.verts.size() / 3 * 3;
            if (n == 0) return;
            const DrawOp::Vertex* v = op.verts.data();
            if (!op.tex) {
                // The whole untextured mesh is painted in the first vertex's colour.
                const DrawOp::Vertex& c = v[0];
                pixman_color_t col =
                    PixColor(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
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
                // Triangles without area have no map and cover nothing, so they don't count
                // against sharing one map.
                if (!TriangleMap(v + t, op.tex->w, op.tex->h, f)) continue;
                if (!have) {
                    first = f;
                    have = true;
                } else if (!SameMap(first, f)) {
                    one = false;
                }
            }
            if (!have) return;
            if (one) {
                ComposeTriangles(dst, src, v, n, &first, box, o);
                return;
            }
            // The maps differ, so each triangle is drawn with its own map and its own mask, in
            // mesh order, later ones over earlier ones.
            for (size_t t = 0; t < n; t += 3)
                if (TriangleMap(v + t, op.tex->w, op.tex->h, f))
                    ComposeTriangles(dst, src, v + t, 3, &f, box, o);
            break;
        }
    }
}

}  // namespace eng
