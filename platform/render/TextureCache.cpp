/*
 * Makes and keeps the pixels of sprite parts and laid-out texts. Both caches pair a hash map with
 * a recency list, and each entry stores its own list position. A hit moves the key to the front
 * and stamps it with the current frame; a miss builds pixels on the CPU, passes them to Upload,
 * inserts the entry and then evicts from the back. BeginFrame has to run before a frame's lookups,
 * because eviction uses those stamps to spare what the frame refers to.
 */
#include "platform/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/render/PixelOps.h"

namespace eng {

size_t TextureCache::SpriteKeyHash::operator()(const SpriteKey& k) const {
    size_t h = std::hash<const void*>()(k.sprite);
    auto mix = [&h](uint64_t v) {
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(k.tint);
    // Two ints share one 64-bit value. The cast to uint32_t keeps a negative low half from
    // spreading its sign bits over the high half.
    mix(uint64_t(uint32_t(k.sx)) << 32 | uint32_t(k.sy));
    mix(uint64_t(uint32_t(k.sw)) << 32 | uint32_t(k.sh));
    mix(uint64_t(uint32_t(k.dw)) << 32 | uint32_t(k.dh));
    mix(uint64_t(k.flip));
    return h;
}

// Composing implies software, because pixman images get their tint and size on the CPU.
TextureCache::TextureCache(SDL_Renderer* renderer, bool software, bool compose)
    : renderer_(renderer), software_(software || compose), compose_(compose) {}

TextureCache::~TextureCache() {
    Clear();
}

// Every texture and text entry handed out before becomes invalid. The frame counter, keep flag and
// budget stay.
void TextureCache::Clear() {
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

void TextureCache::BeginFrame() {
    texturesMade_ = 0;
    frame_++;
    // This map has no recency list, so it is dropped whole; a forgotten part merely counts as
    // settled the next time it is seen.
    if (sizes_.size() > 8192) sizes_.clear();
}

bool TextureCache::SizeChanging(const SpriteKey& part, int w, int h) {
    SizeSeen& seen = sizes_[part];
    // Frame 0 marks a part not seen before. A part 100 wide in frame 7 and 104 in frame 8 is
    // moving; 104 again in frame 9 is not. Two different sizes within one frame also count as
    // moving.
    const bool moving = seen.frame != 0 && seen.frame + 1 >= frame_ && (seen.w != w || seen.h != h);
    seen = {w, h, frame_};
    return moving;
}

Texture* TextureCache::Upload(const uint32_t* argb, int w, int h) {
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
        // Rows of 32-bit pixels need no padding, so one copy covers the whole image.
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
    t->id = NextTextureId();
    return t;
}

void TextureCache::DestroyTexture(Texture* t) {
    if (t->sdl) SDL_DestroyTexture(t->sdl);
    if (t->image) pixman_image_unref(t->image);
    delete t;
}

template <class Map, class Lru, class Over>
void TextureCache::EvictFrom(Map& map, Lru& lru, size_t& bytes, Over over) {
    while (over() && lru.size() > 1) {
        auto it = map.find(lru.back());
        if (it != map.end()) {
            // Hits move to the front, so once the oldest entry belongs to this frame, all the
            // others do too and the search can stop. The cache may then stay over budget until a
            // later eviction.
            if (keep_ && it->second.usedFrame == frame_) break;
            if (it->second.tex) DestroyTexture(it->second.tex);
            bytes -= it->second.bytes;
            map.erase(it);
        }
        lru.pop_back();
    }
}

void TextureCache::Evict() {
    // The newest entry stays even when it alone is over the budget, and so do
    // the ones the frame being recorded uses.
    EvictFrom(sprites_, spriteLru_, spriteBytes_,
              [this] { return spriteBytes_ + textBytes_ > budget_; });
    EvictFrom(texts_, textLru_, textBytes_,
              [this] { return textBytes_ > budget_ / 4 || texts_.size() > 1024; });
}

Texture* TextureCache::SpriteTexture(const SpritePtr& sprite, const SpriteKey& key,
                                     bool keepSource) {
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        // The key holds only a raw address, so the weak pointer tells whether the entry's sprite
        // is still the one living there.
        if (!it->second.life.expired()) {
            // splice moves the node without invalidating the iterator stored in the entry.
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
    int w = key.sw, h = key.sh;
    std::vector<uint32_t> px;
    // The same part and tint, unscaled and unflipped. Its dw of 0 keeps the nested call below from
    // recursing again.
    const SpriteKey source{key.sprite, key.tint, key.sx, key.sy, key.sw, key.sh, 0, 0, 0};
    const bool fromSource = compose_ && key.dw > 0 && !(key == source) &&
                            (keepSource || sprites_.count(source) != 0);
    // The result stays valid while it is copied below: a hit evicts nothing, and a miss leaves it
    // as the newest entry.
    Texture* whole = fromSource ? SpriteTexture(sprite, source) : nullptr;
    if (!software_ && key.dw == 0) {
        px = Extract(s, key.sx, key.sy, w, h, key.tint, false);
    } else {
        if (whole && whole->image && whole->w == w && whole->h == h) {
            // The sprite at its own size, kept: resampled again without
            // cutting and tinting it again (a capture at another scale).
            const auto* data = pixman_image_get_data(whole->image);
            px.assign(data, data + size_t(w) * size_t(h));
        } else {
            px = Extract(s, key.sx, key.sy, w, h, key.tint, true);
        }
        if (key.dw > 0 && key.dh > 0 && (key.dw != w || key.dh != h))
            Resample(px, w, h, key.dw, key.dh);
        const bool fh = key.flip & SDL_FLIP_HORIZONTAL, fv = key.flip & SDL_FLIP_VERTICAL;
        // pixman takes premultiplied pixels as they are; SDL's blend mode multiplies by alpha
        // itself, so that path needs straight colour.
        px = compose_ ? Flip(std::move(px), w, h, fh, fv) : Unpremultiply(px, w, h, fh, fv);
    }
    Texture* tex = Upload(px.data(), w, h);
    SpriteEntry e;
    // A failed upload is cached as null too, so it is not retried while the entry lives.
    e.tex = tex;
    e.bytes = size_t(w) * size_t(h) * 4;
    e.life = sprite;
    e.usedFrame = frame_;
    spriteLru_.push_front(key);
    e.lru = spriteLru_.begin();
    spriteBytes_ += e.bytes;
    sprites_.emplace(key, e);
    Evict();
    return tex;
}

// The returned pointer survives rehashing, since map nodes do not move, but not the entry's
// eviction or Clear.
const TextureCache::TextEntry* TextureCache::TextTexture(const TextStyle& style,
                                                         std::string_view text, uint32_t c,
                                                         float scale, float maxW, float maxH) {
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
    // Only the horizontal column shapes the texture, so upper centre (1) and lower centre (7)
    // share one entry.
    f.alignment = style.alignment % 3;
    f.maxW = int(std::lround(maxW));
    f.maxH = int(std::lround(maxH));
    f.color = c;
    // Keeps the text and font apart in the joined key: "ab" with font "c" and "a" with font "bc"
    // both append "abc" but differ in size.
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
    e.ok = b.ok;
    e.lineHeight = b.lineHeight;
    e.fontHeight = b.fontHeight;
    e.lines = int(b.lines.size());
    e.lastWidth = b.lines.empty() ? 0 : b.lines.back().width;
    if (b.ok && b.width > 0 && b.height() > 0) {
        int w = b.width, h = b.height();
        std::vector<uint32_t> buf(size_t(w) * size_t(h), 0u);
        // Used before any other font is requested, which could close this one.
        auto* font = static_cast<TTF_Font*>(b.font);
        // Lines are rendered opaque; the colour's alpha is applied once to the finished block, so
        // overlapping lines are not faded twice.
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
            // A 60 pixel line in a 100 pixel block starts at 0, 20 or 40 for left, centre or
            // right.
            int x = (w - line.width) * (style.alignment % 3) / 2;
            Over(buf, w, h, ls, x, int(i) * b.lineHeight);
            SDL_FreeSurface(ls);
        }
        uint32_t alpha = c & 255;
        if (alpha < 255)
            for (auto& p : buf) p = (Mul255(p >> 24, alpha) << 24) | (p & 0xFFFFFFu);
        if (compose_) Premultiply(buf);
        e.tex = Upload(buf.data(), w, h);
        e.w = w;
        e.h = h;
        e.bytes = size_t(w) * size_t(h) * 4;
    }
    textLru_.push_front(key);
    e.lru = textLru_.begin();
    textBytes_ += e.bytes;
    auto [it, inserted] = texts_.emplace(key, e);
    Evict();
    // Still valid after Evict, which never removes the entry at the front of the list.
    return &it->second;
}

}  // namespace eng
