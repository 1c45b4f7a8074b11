#pragma once
// Draws sprites, solid shapes and text through one SDL_Renderer, with the
// texture caches behind it. On the software path sprites are tinted and
// resampled once into textures of their on-screen size (keyed by sprite,
// colour, source part, size and flip, bounded LRU), so a frame is plain
// unscaled blits; colour-modulated and scaled copies are what make SDL's
// software blitter slow. On an accelerated renderer one texture per sprite
// is colour-modulated by the GPU instead; a sprite drawn at under half its
// size uses a box-halved copy, as the GPU's filter has no mipmaps.
//
// Geometry comes in local units with a local-to-world transform; the view
// maps world (screen pixels, y up) to the target's pixels (y down).
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
union pixman_image;

namespace eng {

// A vertex of a textured mesh: position in local units, texture point in the
// sprite's pixels (top-left origin).
struct MeshVertex {
    Vec2 pos;
    Vec2 uv;
};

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

struct LayerImage;

// One draw call of a recorded frame, in the target's pixels. Equal ops draw
// the same pixels, so two frames' lists tell where the screen changed.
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
    uint8_t flip = 0;
    const Texture* tex = nullptr;
    uint64_t texId = 0;   // tex->id
    uint32_t color = 0;   // fills: the colour; copies: the texture's colour and alpha mod (RGBA)
    int src[4] = {};      // x, y, w, h of the texture part
    float dst[4] = {};    // x, y, w, h
    double angle = 0;
    int clip[4] = {};     // x0, y0, x1, y1: the pixels the op may touch (clip and bounds)
    std::vector<Vertex> verts;
    // A copy of a cached layer's image (tex), kept alive while a recorded
    // frame shows it; texId is the image's version.
    std::shared_ptr<const LayerImage> layer;
    bool operator==(const DrawOp& o) const;
};

using PixelArea = std::array<int, 4>;  // x0, y0, x1, y1

// Where two recorded lists of draw calls differ, merged into a few areas:
// the old and new place of every call that changed, or only the changed part
// of a cached layer's image that stayed in place.
std::vector<PixelArea> DamageBetween(const std::vector<DrawOp>& before,
                                     const std::vector<DrawOp>& now);

// The image of a cached subtree (compositing path), with the draw calls it
// holds, so the next frame's calls tell where it must be drawn again.
struct LayerImage {
    Texture tex;              // premultiplied ARGB; tex.id is the version
    int x = 0, y = 0;         // the target pixel of its top-left corner
    std::vector<DrawOp> ops;  // what it holds, in target pixels at (x, y)
    struct Change {
        uint64_t from = 0, to = 0;  // versions
        PixelArea area{};           // in the image's pixels
    };
    std::deque<Change> changes;  // the latest ones
    // The first belowCount calls composed alone (premultiplied), kept while
    // changes start above them; lastFirst: where the last change started.
    pixman_image* below = nullptr;
    size_t belowCount = 0, lastFirst = 0;
    LayerImage() = default;
    LayerImage(const LayerImage&) = delete;
    LayerImage& operator=(const LayerImage&) = delete;
    ~LayerImage();
};

struct TextCaret {
    Color color = Color::Black();
    float width = 2;  // local units
};

class Painter {
  public:
    // software: textures are tinted and sized on the CPU. compose: and drawn
    // with pixman into the target image instead of through the renderer.
    Painter(SDL_Renderer* renderer, bool software, bool compose = false);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    bool composes() const { return compose_; }
    // The image the compositing path draws into (premultiplied ARGB).
    void SetTarget(pixman_image* target) { target_ = target; }
    pixman_image* target() const { return target_; }

    // Starts drawing into a target of this size with the given world-to-pixel view.
    void BeginFrame(const Affine& view, int targetWidth, int targetHeight);
    const Affine& view() const { return view_; }
    // Clips to a world-space rect (nullopt: the whole target). An empty rect hides everything.
    void SetClip(const std::optional<Rect>& world);
    // Pixels per local unit of a transform (geometric mean of both axes).
    float PixelScale(const Affine& model) const;

    // Draws the part srcPx of a sprite's pixels over the local rect.
    void DrawSprite(const SpritePtr& sprite, const Rect& srcPx, const Rect& local,
                    const Affine& model, Color tint);
    // Draws textured triangles (3 vertices each).
    void DrawSpriteMesh(const SpritePtr& sprite, const std::vector<MeshVertex>& triangles,
                        const Affine& model, Color tint);
    void FillRect(const Rect& local, const Affine& model, Color color);
    void FillMesh(const std::vector<Vec2>& triangles, const Affine& model, Color color);
    // Lays text out in the local rect; with a caret, draws it after the last character.
    void DrawText(const TextStyle& style, std::string_view text, Color color, const Rect& local,
                  const Affine& model, const TextCaret* caret = nullptr);

    // With a list, draw calls are recorded into it instead of made (until
    // called with null); Replay makes them, clipped to an area of the target
    // (x0, y0, x1, y1). Textures a recording uses stay cached while it lasts.
    void SetRecording(std::vector<DrawOp>* ops);
    void Replay(const std::vector<DrawOp>& ops, const int area[4]);
    // An opaque call of ops covers the area (x0, y0, x1, y1) whole.
    bool Covered(const std::vector<DrawOp>& ops, const int area[4]) const;

    // Cached subtrees (compositing path): between BeginLayer and EndLayer draw
    // calls are recorded into ops, clipped by neither the target nor the clip
    // around them. DrawLayer then draws them as one image through slot, made
    // or redrawn only where the calls changed; borrow is another image that
    // may hold the same calls at another place (the screen's, for a capture).
    // Pixels equal those of drawing the calls one by one onto a transparent
    // target.
    void BeginLayer(std::vector<DrawOp>* ops);
    void EndLayer();
    void DrawLayer(std::shared_ptr<LayerImage>& slot, std::vector<DrawOp> ops,
                   const std::shared_ptr<LayerImage>* borrow = nullptr);
    // Pixels of cached images redrawn since the counter was last read.
    uint64_t TakeLayerPixels();

    // Counters of the current frame and the caches.
    int drawCalls() const { return drawCalls_; }
    int texturesMade() const { return texturesMade_; }
    size_t cachedTextures() const { return sprites_.size() + texts_.size(); }
    size_t cachedBytes() const { return spriteBytes_ + textBytes_; }
    void SetBudget(size_t bytes) { budget_ = bytes; }
    void ClearCaches();

  private:
    struct SpriteKey {
        const Sprite* sprite;
        uint32_t tint;
        int sx, sy, sw, sh;
        int dw, dh;  // 0: the source size, no resampling
        int flip;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        size_t operator()(const SpriteKey& k) const;
    };
    struct SpriteEntry {
        Texture* tex = nullptr;
        size_t bytes = 0;
        std::weak_ptr<const Sprite> life;
        std::list<SpriteKey>::iterator lru;
        uint64_t usedFrame = 0;
    };
    struct TextEntry {
        Texture* tex = nullptr;  // null for empty text
        int w = 0, h = 0;
        int lines = 0, lastWidth = 0, lineHeight = 0, fontHeight = 0;
        bool ok = false;
        size_t bytes = 0;
        std::list<std::string>::iterator lru;
        uint64_t usedFrame = 0;
    };

    Texture* SpriteTexture(const SpritePtr& sprite, const SpriteKey& key);
    const TextEntry* TextTexture(const TextStyle& style, std::string_view text, Color color,
                                 float scale, float maxW, float maxH);
    // argb: premultiplied on the compositing path, straight otherwise.
    Texture* Upload(const uint32_t* argb, int w, int h);
    void DestroyTexture(Texture* t);
    void Make(const DrawOp& op, const int* area);
    // Clears an area of a layer's image and draws its calls over it.
    void Redraw(LayerImage& layer, PixelArea area);
    void KeepBelow(LayerImage& layer, size_t count);
    void DropBelow(LayerImage& layer);
    void Evict();
    // The draw calls, made or recorded. bounds: x0, y0, x1, y1 in pixels.
    void Emit(DrawOp& op, const float bounds[4]);
    void EmitCopy(Texture* tex, const int* src, int x, int y, int w, int h, int flip);
    // Copies a whole texture over a local rect (axis-aligned: snapped blit; else rotated copy).
    // src: x, y, w, h of the texture part, or null for all of it.
    void CopyQuad(Texture* tex, const int* src, const Rect& local, const Affine& model,
                  bool exactSize, int texW, int texH);
    bool Visible(float x0, float y0, float x1, float y1) const;

    SDL_Renderer* renderer_;
    bool software_;
    bool compose_;
    pixman_image* target_ = nullptr;
    Affine view_;
    int targetW_ = 0, targetH_ = 0;
    bool clipEmpty_ = false;
    std::optional<Rect> clipPx_;  // pixel rect of the clip, when set
    // Where draw calls may land (x0, y0, x1, y1): the target, or far wider
    // while a layer records.
    PixelArea bounds_{};
    struct Saved {
        std::vector<DrawOp>* recording;
        bool clipEmpty;
        std::optional<Rect> clipPx;
        PixelArea bounds;
    };
    std::vector<Saved> layers_;
    uint64_t layerPixels_ = 0;

    std::unordered_map<SpriteKey, SpriteEntry, SpriteKeyHash> sprites_;
    std::list<SpriteKey> spriteLru_;  // most recent first
    size_t spriteBytes_ = 0;
    // The last on-screen size of each sprite part, to tell a size that keeps
    // changing (a scale tween) from a settled one worth a pre-scaled texture.
    struct SizeSeen {
        int w = 0, h = 0;
        uint64_t frame = 0;
    };
    std::unordered_map<SpriteKey, SizeSeen, SpriteKeyHash> sizes_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> textLru_;
    std::string textKey_;  // the key being looked up
    size_t textBytes_ = 0;
    size_t budget_ = size_t(256) << 20;

    int drawCalls_ = 0;
    int texturesMade_ = 0;
    std::vector<DrawOp>* recording_ = nullptr;
};

}  // namespace eng
