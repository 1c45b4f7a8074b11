#pragma once
// The draw interface: sprites, solid shapes and text in local units with a
// local-to-world transform; the view maps world (screen pixels, y up) to the
// target's pixels (y down). Each call becomes a DrawOp, made at once or
// recorded. What the calls draw with is kept elsewhere: textures in the
// TextureCache, cached subtrees' images in LayerImage, the pixel work in
// Compositor (pixman) or SDL_Renderer.
//
// On the software path sprites are tinted and resampled once into textures
// of their on-screen size, so a frame is plain unscaled blits; colour-modulated
// and scaled copies are what make SDL's software blitter slow. On an
// accelerated renderer one texture per sprite is colour-modulated by the GPU
// instead; a sprite drawn at under half its size uses a box-halved copy, as
// the GPU's filter has no mipmaps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/DrawOp.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;

namespace eng {

// A vertex of a textured mesh: position in local units, texture point in the
// sprite's pixels (top-left origin).
struct MeshVertex {
    Vec2 pos;
    Vec2 uv;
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
    int texturesMade() const { return cache_.texturesMade(); }
    size_t cachedTextures() const { return cache_.count(); }
    size_t cachedBytes() const { return cache_.bytes(); }
    void SetBudget(size_t bytes) { cache_.SetBudget(bytes); }
    void ClearCaches() { cache_.Clear(); }

  private:
    using SpriteKey = TextureCache::SpriteKey;

    void Make(const DrawOp& op, const int* area);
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
    TextureCache cache_;

    int drawCalls_ = 0;
    std::vector<DrawOp>* recording_ = nullptr;
};

}  // namespace eng
