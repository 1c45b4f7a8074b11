#pragma once
// Off-screen pictures of one object subtree (e.g. the panel holding an
// avatar): the subtree's rect is mapped onto a target of the asked size,
// drawn like the screen would draw it (without the canvases and masks above
// it), read back and encoded as PNG. Files are written atomically
// (temporary name, then rename), by default into the private cache folder.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/Pixels.h"

namespace eng {

class GameObject;

class Capture {
  public:
    // RGB by default; RGBA keeps transparency where nothing was drawn.
    static Pixels Render(GameObject* subtree, int width, int height, bool alpha = false);
    // The part of the subtree inside a world rect (what a camera framing that
    // rect sees of it) mapped onto the target.
    static Pixels RenderRegion(GameObject* subtree, const Rect& world, int width, int height,
                               bool alpha = false);
    static std::vector<uint8_t> RenderToPng(GameObject* subtree, int width, int height,
                                            bool alpha = false);
    // The picture as a sprite, to show it in the UI.
    static SpritePtr RenderToSprite(GameObject* subtree, int width, int height);
    static bool WritePng(const std::string& path, const std::vector<uint8_t>& bytes);
    // Writes into the private cache folder; returns the full path, or "" on failure.
    static std::string WriteToCache(const std::string& fileName, const std::vector<uint8_t>& bytes);
};

}  // namespace eng
