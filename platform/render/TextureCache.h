#pragma once
// The painter's textures: sprites tinted, cut and resampled once to the size
// they are drawn at (keyed by sprite, colour, source part, size and flip),
// and laid-out texts, in one bounded LRU. On the compositing path textures
// are premultiplied pixman images, otherwise SDL textures.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/DrawOp.h"
#include "platform/render/TextLayout.h"

struct SDL_Renderer;

namespace eng {

class TextureCache {
  public:
    // software: textures are tinted and sized on the CPU; compose: pixman images.
    TextureCache(SDL_Renderer* renderer, bool software, bool compose);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct SpriteKey {
        const Sprite* sprite;
        uint32_t tint;
        int sx, sy, sw, sh;
        int dw, dh;  // 0: the source size, no resampling
        int flip;
        bool operator==(const SpriteKey&) const = default;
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

    // A new frame; while keep is set, what it uses is not evicted (a
    // recording refers to it).
    void BeginFrame();
    void SetKeep(bool keep) { keep_ = keep; }

    // keepSource: a sized texture is made from one of the sprite at its own
    // size, which is kept (a cached avatar's layers, drawn again at a
    // capture's scale); one kept already is used in any case.
    Texture* SpriteTexture(const SpritePtr& sprite, const SpriteKey& key, bool keepSource = false);
    bool HasSprite(const SpriteKey& key) const { return sprites_.count(key) != 0; }
    // Records the size a sprite part is drawn at this frame (key without a
    // size); true while it keeps changing from frame to frame (a scale tween).
    bool SizeChanging(const SpriteKey& part, int w, int h);
    // Lays the text out and renders it (straight RGBA8 colour in color).
    const TextEntry* TextTexture(const TextStyle& style, std::string_view text, uint32_t color,
                                 float scale, float maxW, float maxH);
    // argb: premultiplied on the compositing path, straight otherwise.
    Texture* Upload(const uint32_t* argb, int w, int h);

    int texturesMade() const { return texturesMade_; }
    size_t count() const { return sprites_.size() + texts_.size(); }
    size_t bytes() const { return spriteBytes_ + textBytes_; }
    void SetBudget(size_t bytes) { budget_ = bytes; }
    void Clear();

  private:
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
    void DestroyTexture(Texture* t);
    void Evict();
    // Drops one cache's least recent entries while over() holds.
    template <class Map, class Lru, class Over>
    void EvictFrom(Map& map, Lru& lru, size_t& bytes, Over over);

    SDL_Renderer* renderer_;
    bool software_, compose_;
    bool keep_ = false;
    uint64_t frame_ = 0;
    int texturesMade_ = 0;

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
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> textLru_;
    std::string textKey_;  // the key being looked up
    size_t textBytes_ = 0;
    size_t budget_ = size_t(256) << 20;
};

}  // namespace eng
