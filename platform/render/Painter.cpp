/*
 * Turns sprite, shape, mesh and text calls in local units into DrawOps in target pixels. Drawing
 * methods combine view_ with the model transform, drop what falls outside the clip, and pass an op
 * and its pixel box to Emit. Emit narrows that box to the clip or target and either makes the op
 * at once or appends it to recording_, for Replay or DrawLayer to use later. BeginFrame has to
 * come first, since it sets the view and bounds the rest depend on. BeginLayer and EndLayer work
 * as a stack that swaps the recording, clip and bounds.
 */
#include "platform/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Compositor.h"
#include "platform/render/LayerImage.h"
#include "platform/render/PixelOps.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// Composing implies software: the compositing path takes the same branches with textures tinted
// and sized on the CPU, so software_ is true for both.
Painter::Painter(SDL_Renderer* renderer, bool software, bool compose)
    : renderer_(renderer),
      software_(software || compose),
      compose_(compose),
      cache_(renderer, software, compose) {}

Painter::~Painter() = default;

// Leaves recording_ alone, so a list given to SetRecording before the frame stays in use. The
// layer pixel counter also runs on across frames until TakeLayerPixels reads it.
void Painter::BeginFrame(const Affine& view, int targetWidth, int targetHeight) {
    view_ = view;
    targetW_ = targetWidth;
    targetH_ = targetHeight;
    bounds_ = {0, 0, targetWidth, targetHeight};
    layers_.clear();
    drawCalls_ = 0;
    cache_.BeginFrame();
    SetClip(std::nullopt);
}

void Painter::SetRecording(std::vector<DrawOp>* ops) {
    recording_ = ops;
    // A DrawOp points at its texture without owning it, so the cache must hold on to textures for
    // as long as a list is being filled.
    cache_.SetKeep(ops != nullptr);
}

// Off the compositing path the answer is false whatever the ops hold, so a caller must then assume
// that what lies beneath may show.
bool Painter::Covered(const std::vector<DrawOp>& ops, const int area[4]) const {
    return compose_ && LastCover(ops, area, ops.size()) < ops.size();
}

// Ops are made in recorded order, as later ones paint over earlier ones. When composing, the start
// moves up to the first op that still shows in the area; through SDL the whole list is made.
void Painter::Replay(const std::vector<DrawOp>& ops, const int area[4]) {
    for (size_t i = compose_ ? FirstShown(ops, area) : 0; i < ops.size(); i++) Make(ops[i], area);
    // Make leaves the box of the last op as the renderer's clip rect, which would cut later draws.
    // This also drops a clip set through SetClip.
    if (!compose_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::Make(const DrawOp& op, const int* area) {
    int box[4] = {op.clip[0], op.clip[1], op.clip[2], op.clip[3]};
    if (area) {
        box[0] = std::max(box[0], area[0]);
        box[1] = std::max(box[1], area[1]);
        box[2] = std::min(box[2], area[2]);
        box[3] = std::min(box[3], area[3]);
    }
    // An empty box must stop here: handed to SDL as a clip rect it would mean no clipping at all.
    if (box[2] <= box[0] || box[3] <= box[1]) return;
    if (compose_) {
        if (target_) Compose(target_, op, box);
        return;
    }
    if (area) {
        SDL_Rect c{box[0], box[1], box[2] - box[0], box[3] - box[1]};
        SDL_RenderSetClipRect(renderer_, &c);
    }
    MakeSdl(renderer_, op);
}

// Narrows the op's box to the clip, stores it in op.clip, then makes or records the op. When
// recording, op is moved into the list, so the caller must not use it afterwards.
void Painter::Emit(DrawOp& op, const float bounds[4]) {
    int x0 = bounds_[0], y0 = bounds_[1], x1 = bounds_[2], y1 = bounds_[3];
    // SetClip has already cut clipPx_ to bounds_, so it can replace the bounds instead of being
    // intersected with them.
    if (clipPx_) {
        x0 = int(clipPx_->x);
        y0 = int(clipPx_->y);
        x1 = int(clipPx_->x + clipPx_->width);
        y1 = int(clipPx_->y + clipPx_->height);
    }
    // Edges round outwards so that partly touched pixels stay inside: a box from 3.2 to 7.5
    // becomes 3 to 8.
    x0 = std::max(x0, int(std::floor(bounds[0])));
    y0 = std::max(y0, int(std::floor(bounds[1])));
    x1 = std::min(x1, int(std::ceil(bounds[2])));
    y1 = std::min(y1, int(std::ceil(bounds[3])));
    if (op.kind == DrawOp::Kind::Copy && op.tex && op.flip == 0) {
        // A copy at the texture's own size touches only the texture's content.
        const auto [sx, sy, sw, sh] = SourceOf(op);
        if (float(sw) == op.dst[2] && float(sh) == op.dst[3]) {
            // The offset takes texture coordinates to target pixels. With a source starting at x
            // 10 drawn at 50, dx is 40, so content that begins at texel 12 lands at 52. A flipped
            // copy would mirror the content box, hence the flip test above.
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
        // Colour and alpha modulation belong to the shared texture, and a later sprite with
        // another tint may change them before a recording is replayed. Reading them now fixes this
        // call's tint in the op.
        if (op.tex->sdl) {
            Uint8 r = 255, g = 255, b = 255, a = 255;
            SDL_GetTextureColorMod(op.tex->sdl, &r, &g, &b);
            SDL_GetTextureAlphaMod(op.tex->sdl, &a);
            op.color = uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
        } else {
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
    recording_->push_back(std::move(op));
}

// A null src leaves hasSrc unset, which stands for the whole texture. The destination is in whole
// pixels, so the bounds given to Emit are exact.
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
        if (!recording_ && !compose_) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The view turns y over, so the world minimum may land on the larger row; the corners are
    // sorted again below. Edges round half up, so two clips that share a world edge also share the
    // pixel edge: 10.5 gives 11 and -0.5 gives 0.
    Vec2 a = view_.Apply(world->min()), b = view_.Apply(world->max());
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
    // While recording or composing, the clip travels in op.clip instead, and the renderer is left
    // untouched.
    if (!recording_ && !compose_) SDL_RenderSetClipRect(renderer_, &r);
}

// The square root of the product of the two axis lengths: axes scaled by 2 and 8 give 4.
float Painter::PixelScale(const Affine& model) const {
    Affine m = view_ * model;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    return std::sqrt(sx * sy);
}

// The comparisons are strict, so a box that merely touches the clip counts as hidden: one ending
// at x 100 is not visible in a clip starting at 100.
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

void Painter::CopyQuad(Texture* tex, const int* src, const Rect& local, const Affine& model,
                       bool exactSize, int texW, int texH) {
    if (!tex || clipEmpty_) return;
    Affine m = view_ * model;
    Vec2 p0 = m.Apply({local.x, local.y});
    Vec2 ex = m.ApplyVector({local.width, 0}), ey = m.ApplyVector({0, local.height});
    // ex and ey are the quad's edges in target pixels. With no skew in either, the quad is upright
    // and can be snapped to whole pixels. A quarter turn fails this test and goes down the rotated
    // path.
    if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f) {
        float x0 = p0.x, x1 = p0.x + ex.x, y0 = p0.y, y1 = p0.y + ey.y;
        bool flipH = x1<x0, flipV = y1> y0;  // local up normally maps to smaller rows
        float xa = std::min(x0, x1), xb = std::max(x0, x1), ya = std::min(y0, y1),
              yb = std::max(y0, y1);
        if (!Visible(xa, ya, xb, yb)) return;
        // Both edges are rounded and the size is their difference, so neighbours sharing an edge
        // meet without gap or overlap: edges 10.4 and 20.6 give 10 to 21, and the next quad starts
        // at 21. With exactSize the texture's own size is kept, so rounding cannot stretch text by
        // a pixel.
        SDL_Rect d{int(std::lround(xa)), int(std::lround(ya)), 0, 0};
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
    // Negating ey gives the direction down the picture. An upright quad with ex (10, 0) and ey (0,
    // -5) has a cross product of 50 and is not mirrored; a negative one means the handedness
    // changed.
    bool mirrored = Cross(ex, -ey) < 0;
    // The angle is taken from the up edge, which a horizontal flip does not move. Up pointing at
    // (0, -5) gives 0 degrees, and up pointing right at (5, 0) gives 90, clockwise on screen.
    double angle = std::atan2(ey.x, -ey.y) * 180.0 / kPi;
    Vec2 center = p0 + (ex + ey) * 0.5f;
    DrawOp op;
    op.kind = DrawOp::Kind::CopyRotated;
    op.tex = tex;
    if (src) {
        op.hasSrc = true;
        std::copy_n(src, 4, op.src);
    }
    // The rectangle is stored unturned around the quad's centre, with the turn kept apart in
    // op.angle.
    op.dst[0] = center.x - sx / 2;
    op.dst[1] = center.y - sy / 2;
    op.dst[2] = sx;
    op.dst[3] = sy;
    op.angle = angle;
    op.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // Emit makes this box the op's clip, so a pixel of margin keeps slanted edges from being cut.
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
    // Only the source part is clamped to the surface. The local rect stays whole, so whatever part
    // remains is spread over all of it.
    float fx0 = std::max(0.f, srcPx.x), fy0 = std::max(0.f, srcPx.y);
    float fx1 = std::min(float(s->w), srcPx.x + srcPx.width),
          fy1 = std::min(float(s->h), srcPx.y + srcPx.height);
    if (fx1 - fx0 <= 0 || fy1 - fy0 <= 0) return;
    int ix = int(std::lround(fx0)), iy = int(std::lround(fy0));
    // A sliver still yields one pixel: a part from 10.2 to 10.4 rounds to 10 at both ends and gets
    // width 1. The clamps below then keep it inside the surface.
    int iw = std::max(1, int(std::lround(fx1)) - ix), ih = std::max(1, int(std::lround(fy1)) - iy);
    ix = std::min(ix, s->w - 1);
    iy = std::min(iy, s->h - 1);
    iw = std::min(iw, s->w - ix);
    ih = std::min(ih, s->h - iy);

    if (!software_) {
        // The GPU filters without mipmaps: a sprite drawn at under half its size
        // samples a copy halved to within 2x of that size, so its edges stay smooth.
        Affine m = view_ * model;
        // Target pixels per source pixel, from the axis that is shrunk least, so the other axis
        // cannot force a copy that is too coarse. A 256 pixel sprite shown at 50 starts at about
        // 0.2, is halved to 128 and then 64, and stops at about 0.78.
        float shown = std::max(m.ApplyVector({local.width, 0}).Length() / float(iw),
                               m.ApplyVector({0, local.height}).Length() / float(ih));
        int tw = s->w, th = s->h;
        while (shown > 0 && shown * 2 <= 1 && (tw > 1 || th > 1)) {
            tw = std::max(1, tw / 2);
            th = std::max(1, th / 2);
            shown *= 2;
        }
        bool halved = tw != s->w || th != s->h;
        // The key names the whole sprite in white, so one texture serves different parts and
        // tints. The tint is set on it before each copy, because the previous user may have left
        // another.
        Texture* tex = cache_.SpriteTexture(sprite, {sprite.get(), 0xFFFFFFFFu, 0, 0, s->w, s->h,
                                                     halved ? tw : 0, halved ? th : 0, 0});
        if (!tex) return;
        SDL_SetTextureColorMod(tex->sdl, Uint8(tint8 >> 24), Uint8(tint8 >> 16), Uint8(tint8 >> 8));
        SDL_SetTextureAlphaMod(tex->sdl, Uint8(tint8));
        // Maps a source pixel edge into the halved copy. Both ends of the part are mapped and
        // subtracted: 40 to 100 of 256, in a copy 64 wide, becomes 10 to 25, so width 15.
        auto at = [](int v, int from, int to) { return int(std::lround(double(v) * to / from)); };
        int sx = at(ix, s->w, tw), sy = at(iy, s->h, th);
        int src[4] = {sx, sy, std::max(1, at(ix + iw, s->w, tw) - sx),
                      std::max(1, at(iy + ih, s->h, th) - sy)};
        CopyQuad(tex, src, local, model, false, 0, 0);
        return;
    }

    // Same geometry as CopyQuad, worked out here because the final pixel size is part of the
    // texture's key and must be known before the texture is fetched.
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
            // The flip is part of the key and so baked into the texture, which is why EmitCopy
            // gets flip 0 below.
            int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 > y0 ? SDL_FLIP_VERTICAL : 0);
            SpriteKey key{sprite.get(), tint8, ix, iy, iw, ih, d.w, d.h, flip};
            // While the size changes from frame to frame (a scale tween), scaled copies;
            // once it settles, a texture of that size.
            const bool moving =
                cache_.SizeChanging({sprite.get(), tint8, ix, iy, iw, ih, 0, 0, flip}, d.w, d.h);
            // Even during a size change, a texture already cached at exactly this size is used.
            // SizeChanging is asked with a key whose size is zero, so that different sizes count
            // as the same sprite.
            if (!moving || cache_.HasSprite(key)) {
                Texture* tex = cache_.SpriteTexture(sprite, key, !layers_.empty());
                if (!tex) return;
                EmitCopy(tex, nullptr, d.x, d.y, d.w, d.h, 0);
                return;
            }
        }
    }
    // Reached by turned, very large or resizing sprites. The texture holds just the requested part
    // at source size, already tinted, so CopyQuad copies all of it.
    Texture* tex = cache_.SpriteTexture(sprite, {sprite.get(), tint8, ix, iy, iw, ih, 0, 0, 0});
    CopyQuad(tex, nullptr, local, model, false, 0, 0);
}

void Painter::DrawSpriteMesh(const SpritePtr& sprite, const std::vector<MeshVertex>& tris,
                             const Affine& model, Color tint) {
    if (!sprite || clipEmpty_ || tris.size() < 3) return;
    auto* s = static_cast<SDL_Surface*>(sprite->surface());
    if (!s || s->w <= 0 || s->h <= 0) return;
    uint32_t tint8 = Pack(tint);
    if ((tint8 & 255) == 0) return;
    // On the CPU path the tint goes into the texture and the vertices stay white; on the GPU path
    // the texture stays white and the vertices carry the tint. Doing both would tint twice.
    Texture* tex = cache_.SpriteTexture(
        sprite, {sprite.get(), software_ ? tint8 : 0xFFFFFFFFu, 0, 0, s->w, s->h, 0, 0, 0});
    if (!tex) return;
    SDL_Color col = software_ ? SDL_Color{255, 255, 255, 255}
                              : SDL_Color{Uint8(tint8 >> 24), Uint8(tint8 >> 16), Uint8(tint8 >> 8),
                                          Uint8(tint8)};
    Affine m = view_ * model;
    DrawOp op;
    op.kind = DrawOp::Kind::Geometry;
    op.tex = tex;
    // Integer division drops an incomplete last triangle: 8 vertices give 6.
    op.verts.reserve(tris.size() / 3 * 3);
    // The box starts inside out so that the first vertex sets all four sides.
    float b[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < tris.size() / 3 * 3; i++) {
        const MeshVertex& t = tris[i];
        Vec2 p = m.Apply(t.pos);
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
    // A turned rectangle goes out as two triangles sharing a diagonal. The points stay in local
    // units because FillMesh applies the view and model itself.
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
        op.verts.push_back(
            {q.x, q.y, Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 0, 0});
        b[0] = std::min(b[0], q.x - 1);
        b[1] = std::min(b[1], q.y - 1);
        b[2] = std::max(b[2], q.x + 1);
        b[3] = std::max(b[3], q.y + 1);
    }
    Emit(op, b);
}

// Text is laid out at its size in target pixels, so limits are multiplied by scale on the way in
// and measured sizes divided by it on the way out.
void Painter::DrawText(const TextStyle& style, std::string_view text, Color color,
                       const Rect& local, const Affine& model, const TextCaret* caret) {
    if (clipEmpty_) return;
    float scale = PixelScale(model);
    if (scale <= 1e-4f) return;
    // Without height nothing fits, and passing the resulting 0 on would look like the value used
    // for no height limit.
    if (style.truncate && local.height <= 0) return;
    float maxW = style.wrap ? std::max(1.f, local.width * scale) : 0;
    float maxH = style.truncate ? local.height * scale : 0;
    const TextureCache::TextEntry* e =
        cache_.TextTexture(style, text, Pack(color), scale, maxW, maxH);
    if (!e || !e->ok) return;
    // Alignment packs column and row: 5 gives ha 2 and va 1, the right edge at middle height.
    // Multiplied by 0.5, these place the block at 0, half or all of the free space.
    int ha = style.alignment % 3, va = style.alignment / 3;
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
        // The last line is aligned within the block before its width is added: a block 100 wide
        // with a last line of 40, centred, puts the caret at 30 + 40 = 70.
        float cx =
            !empty
                ? x + (float(e->w - e->lastWidth) * float(ha) * 0.5f + float(e->lastWidth)) / scale
                : local.x + local.width * float(ha) * 0.5f;
        // Local y points up, so lower lines are subtracted, and lineH once more to reach the
        // line's bottom edge. The caret then leaves a tenth of the line free at either end.
        float cy = blockTop - float(line * e->lineHeight) / scale - lineH;
        FillRect({cx, cy + lineH * 0.1f, caret->width, lineH * 0.8f}, model, caret->color);
    }
}

// The outer state goes on a stack, so layers can nest. The view is not saved or changed. The
// bounds become wide but finite, so ops partly off the target are recorded whole.
void Painter::BeginLayer(std::vector<DrawOp>* ops) {
    layers_.push_back({recording_, clipEmpty_, clipPx_, bounds_});
    recording_ = ops;
    clipEmpty_ = false;
    clipPx_.reset();
    constexpr int kFar = 1 << 14;
    bounds_ = {-kFar, -kFar, kFar, kFar};
}

void Painter::EndLayer() {
    if (layers_.empty()) return;
    // s refers into the stack, so the entry may be popped only after its fields are copied back.
    const Saved& s = layers_.back();
    recording_ = s.recording;
    clipEmpty_ = s.clipEmpty;
    clipPx_ = s.clipPx;
    bounds_ = s.bounds;
    layers_.pop_back();
}

void Painter::DrawLayer(std::shared_ptr<LayerImage>& slot, std::vector<DrawOp> ops,
                        const std::shared_ptr<LayerImage>* borrow) {
    if (ops.empty() || clipEmpty_) return;
    PixelArea b = Bounds(ops[0]);
    for (const DrawOp& op : ops) b = Union(b, Bounds(op));
    const int w = b[2] - b[0], h = b[3] - b[1];
    // Besides the side limit, the area may reach four targets plus 1048576 pixels; for a 1920 x
    // 1080 target that is 9342976 pixels.
    if (!compose_ || w > 8192 || h > 8192 ||
        double(w) * h > 4.0 * double(targetW_) * targetH_ + double(1 << 20)) {
        // Too large to keep: drawn call by call.
        for (DrawOp& op : ops) {
            // The op's recorded clip serves as its bounds, so Emit cuts it further to the clip and
            // target now in force.
            const float o[4] = {float(op.clip[0]), float(op.clip[1]), float(op.clip[2]),
                                float(op.clip[3])};
            Emit(op, o);
        }
        return;
    }
    // ops is moved away here; afterwards only the bounds b may be used.
    std::shared_ptr<LayerImage> use = UpdateLayer(slot, std::move(ops), b, borrow, layerPixels_);
    if (!use) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.tex = &use->tex;
    // op.tex points inside the layer image, so the op shares ownership of it. A recorded op thus
    // stays valid even if slot later takes another image.
    op.layer = use;
    op.dst[0] = float(b[0]);
    op.dst[1] = float(b[1]);
    op.dst[2] = float(w);
    op.dst[3] = float(h);
    const float bounds[4] = {float(b[0]), float(b[1]), float(b[2]), float(b[3])};
    Emit(op, bounds);
}

uint64_t Painter::TakeLayerPixels() {
    uint64_t n = layerPixels_;
    layerPixels_ = 0;
    return n;
}

}  // namespace eng
