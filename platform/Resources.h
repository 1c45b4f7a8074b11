#pragma once
// Resources by path, from the content folders (hand-authored first, then what
// the build generated). A missing resource, or one of the wrong kind, loads as
// null; it is never an error that stops the game.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace eng {

using Json = nlohmann::ordered_json;

// A picture. Its logical rect is size(); the pixels cover trim() inside it
// (top-left origin), possibly at another resolution than the logical units.
class Sprite {
public:
    ~Sprite();
    const std::string& name() const { return name_; }  // last path segment
    const std::string& path() const { return path_; }
    Vec2 size() const { return size_; }
    Rect trim() const { return trim_; }
    // 9-slice border in logical units: left, bottom, right, top (all 0: none).
    const std::array<float, 4>& border() const { return border_; }
    bool hasBorder() const { return border_[0] + border_[1] + border_[2] + border_[3] > 0; }
    int pixelWidth() const;
    int pixelHeight() const;
    // The pixels (an SDL_Surface in RGBA32), for the renderer only.
    void* surface() const { return surface_; }
    // Makes a sprite from an RGBA surface (takes ownership); used by captures.
    static std::shared_ptr<Sprite> FromSurface(void* surface, std::string name);

private:
    friend class Resources;
    std::string name_, path_;
    Vec2 size_;
    Rect trim_;
    std::array<float, 4> border_{0, 0, 0, 0};
    void* surface_ = nullptr;
};
using SpritePtr = std::shared_ptr<const Sprite>;

class Resources {
public:
    // A JSON data asset: <dir>/<path>.json.
    static std::shared_ptr<const Json> LoadJson(std::string_view path);
    // A sprite: <dir>/<path>.png with an optional <path>.meta.json beside it.
    // A damaged or refused PNG loads as null, with a log line.
    static SpritePtr LoadSprite(std::string_view path);
    // Decodes these sprites on worker threads ahead of need, so the frame
    // that first shows one does not wait for its PNG; LoadSprite takes the
    // result (waiting for one being decoded).
    static void Preload(const std::vector<std::string>& paths);
    // Waits until every sprite asked for ahead is decoded.
    static void FinishPreloads();
    // The sprite paths under a content folder (e.g. "Sprites/UI"), sorted.
    static std::vector<std::string> SpritesIn(std::string_view folder);
    // First existing file for path + extension in the content folders, or "".
    static std::string Locate(std::string_view path, std::string_view ext);
    static void ClearCache();
};

}  // namespace eng
