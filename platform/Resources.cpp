/*
 * Turns content paths into parsed JSON and sprites, and remembers each outcome in a map under the
 * requested path. A load asks its map first, then lets Locate search the content folders, then
 * checks and decodes the file. Broken content is logged, a missing file is not, and both end as
 * null. The maps are shared without a lock.
 */
#include "platform/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>

#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/render/PngEncoder.h"

namespace eng {
namespace {
// std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::shared_ptr<const Json>, std::less<>> g_json;
std::map<std::string, SpritePtr, std::less<>> g_sprites;

bool IsFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
// Resource paths are relative and never climb out of the content folders.
bool SafePath(std::string_view path) {
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is refused and "a/..b" passes. The <= lets a
    // trailing slash end on an empty last segment.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (seg == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
// The decoder is handed no picture whose header it would choke on.
std::string SpriteSizeRefusal(const std::string& file) {
    uint8_t head[kPngHeaderBytes] = {};
    size_t got = 0;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    // A file that is short or cannot be opened is judged by the bytes it yielded, possibly none.
    return PngSizeRefusal(head, got);
}
}  // namespace

Sprite::~Sprite() {
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}
int Sprite::pixelWidth() const { return surface_ ? static_cast<SDL_Surface*>(surface_)->w : 0; }
int Sprite::pixelHeight() const { return surface_ ? static_cast<SDL_Surface*>(surface_)->h : 0; }

// The caller must not touch the surface afterwards: it is either kept or freed once converted. A
// null surface, or a failed conversion, gives a sprite without pixels and with zero size.
std::shared_ptr<Sprite> Sprite::FromSurface(void* surface, std::string name) {
    auto s = std::make_shared<Sprite>();
    auto* surf = static_cast<SDL_Surface*>(surface);
    if (surf && surf->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surf);
        surf = conv;
    }
    s->surface_ = surf;
    s->name_ = s->path_ = std::move(name);
    if (surf) {
        s->size_ = {float(surf->w), float(surf->h)};
        s->trim_ = {0, 0, float(surf->w), float(surf->h)};
    }
    return s;
}

std::string Resources::Locate(std::string_view path, std::string_view ext) {
    if (!SafePath(path)) return {};
    // Folder order is priority: a file in an earlier folder hides one of the same path in a later
    // folder.
    for (const auto& dir : Paths::ContentDirs()) {
        std::string p = dir + "/" + std::string(path) + std::string(ext);
        if (IsFile(p)) return p;
    }
    return {};
}

std::shared_ptr<const Json> Resources::LoadJson(std::string_view path) {
    if (auto it = g_json.find(path); it != g_json.end()) return it->second;
    std::shared_ptr<const Json> out;
    std::string file = Locate(path, ".json");
    if (!file.empty()) {
        std::string text;
        if (ReadFile(file, text)) {
            std::string why;
            Json j = json::ParseBounded<Json>(text, &why);
            if (j.is_discarded())
                Log::Error("Resource " + std::string(path) + " is not valid JSON: " + why);
            else
                out = std::make_shared<const Json>(std::move(j));
        }
    }
    // Null is stored too, so a file that was missing or malformed is not tried again until
    // ClearCache.
    g_json.emplace(std::string(path), out);
    return out;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto it = g_sprites.find(path); it != g_sprites.end()) return it->second;
    SpritePtr result;
    std::string file = Locate(path, ".png");
    if (!file.empty()) {
        // Checked from the header alone, before IMG_Load allocates the full picture.
        const std::string refusal = SpriteSizeRefusal(file);
        SDL_Surface* surf = refusal.empty() ? IMG_Load(file.c_str()) : nullptr;
        if (!refusal.empty()) {
            Log::Error("Sprite " + std::string(path) + " is refused: " + refusal);
        } else if (!surf) {
            Log::Error("Sprite " + std::string(path) + " could not be read: " + IMG_GetError());
        } else {
            std::string name(path);
            // "ui/icons/star" gets the name "star"; path_ keeps the whole path.
            if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
            auto s = Sprite::FromSurface(surf, name);
            s->path_ = std::string(path);
            // The sidecar beside the same PNG gives the logical rect and trim.
            std::string meta = file.substr(0, file.size() - 4) + ".meta.json", text;
            // Without a sidecar, size and trim stay at the pixel dimensions FromSurface set.
            if (IsFile(meta) && ReadFile(meta, text)) {
                // A value of the wrong type throws. The sprite is still returned, with whatever
                // was assigned before the throw.
                try {
                    std::string why;
                    Json m = json::ParseBounded<Json>(text, &why);
                    if (m.is_discarded()) throw std::runtime_error(why);
                    float w = m.value("w", s->size_.x), h = m.value("h", s->size_.y);
                    s->size_ = {w, h};
                    // Missing trim fields fall back to the full logical rect: only w 64 and h 32
                    // give a trim of 0, 0, 64, 32.
                    s->trim_ = {m.value("x", 0.f), m.value("y", 0.f), m.value("tw", w), m.value("th", h)};
                    if (m.contains("border") && m["border"].is_array() && m["border"].size() == 4)
                        for (int i = 0; i < 4; i++) s->border_[size_t(i)] = m["border"][size_t(i)].get<float>();
                } catch (const std::exception& e) {
                    Log::Error("Sprite sidecar " + meta + " is damaged: " + e.what());
                }
            }
            result = s;
        }
    }
    g_sprites.emplace(std::string(path), result);
    return result;
}

// Drops the maps' references; sprites and JSON still held elsewhere live on.
void Resources::ClearCache() {
    g_json.clear();
    g_sprites.clear();
}

}  // namespace eng
