#pragma once
// The renderer's vocabulary: textures, recorded draw calls and pixel areas.
// A frame is recorded as a list of DrawOps first; equal ops draw the same
// pixels, so two frames' lists tell where the screen changed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;
union pixman_image;

namespace eng {

// A texture of the painter: an SDL texture, or on the compositing path a
// premultiplied ARGB pixman image.
struct Texture {
    SDL_Texture* sdl = nullptr;
    pixman_image* image = nullptr;
    int w = 0, h = 0;
    uint64_t id = 0;  // the upload, so a new texture at an old address differs
    // The pixels that are not fully transparent (x0, y0, x1, y1); drawing the
    // rest changes nothing, so copies are cut down to it.
    int content[4] = {};
    bool opaque = false;  // every pixel fully opaque: what lies under it does not show
};

// Upload and image versions, unique across painters: a cached layer keeps
// its recorded calls when the renderer is made anew (a resize), and a new
// texture at an old address must not pass for the old one.
uint64_t NextTextureId();

struct LayerImage;

// One draw call of a recorded frame, in the target's pixels.
struct DrawOp {
    enum class Kind : uint8_t { Copy, CopyRotated, Geometry, Fill };
    struct Vertex {  // laid out like SDL_Vertex
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    Kind kind = Kind::Copy;
    bool blend = true;  // fills: blended or written
    bool hasSrc = false;
    uint8_t flip = 0;  // 1: horizontal, 2: vertical (as SDL_RendererFlip)
    const Texture* tex = nullptr;
    uint64_t texId = 0;  // tex->id
    uint32_t color = 0;  // fills: the colour; copies: the texture's colour and alpha mod (RGBA)
    int src[4] = {};     // x, y, w, h of the texture part
    float dst[4] = {};   // x, y, w, h
    double angle = 0;
    int clip[4] = {};  // x0, y0, x1, y1: the pixels the op may touch (clip and bounds)
    std::vector<Vertex> verts;
    // A copy of a cached layer's image (tex), kept alive while a recorded
    // frame shows it; texId is the image's version.
    std::shared_ptr<const LayerImage> layer;
    bool operator==(const DrawOp& o) const;
};

using PixelArea = std::array<int, 4>;  // x0, y0, x1, y1

inline bool Overlap(const PixelArea& a, const PixelArea& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}
inline PixelArea Union(const PixelArea& a, const PixelArea& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}
inline PixelArea Intersection(const PixelArea& a, const PixelArea& b) {
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}
inline bool Empty(const PixelArea& a) {
    return a[2] <= a[0] || a[3] <= a[1];
}
inline long long AreaOf(const PixelArea& a) {
    return (long long)(a[2] - a[0]) * (a[3] - a[1]);
}
inline bool Contains(const PixelArea& outer, const PixelArea& inner) {
    return outer[0] <= inner[0] && outer[1] <= inner[1] && outer[2] >= inner[2] &&
           outer[3] >= inner[3];
}
// The pixels a call touches.
inline PixelArea Bounds(const DrawOp& op) {
    return {op.clip[0], op.clip[1], op.clip[2], op.clip[3]};
}

// The part of a copy's texture it draws: its source rectangle, else the whole.
struct SourceRect {
    int x, y, w, h;
};
SourceRect SourceOf(const DrawOp& op);

// Copies and fills of pixels at their own size draw the same pixels moved
// by whole pixels; sampled draws may not.
bool MovesExactly(const DrawOp& op);
// Every pixel the call touches (its clip) becomes opaque.
bool Covers(const DrawOp& op);
// The last of the first count calls that covers an area with opaque pixels,
// or ops.size().
size_t LastCover(const std::vector<DrawOp>& ops, const int* area, size_t count);
// The first call whose pixels show in an area: the last that covers it with
// opaque pixels hides all before it (their pixels are drawn over exactly).
size_t FirstShown(const std::vector<DrawOp>& ops, const int* area, size_t count = size_t(-1));

}  // namespace eng
