/*
 * Draws an object subtree into an off-screen target and hands the pixels on as PNG bytes, a sprite
 * or a file. Render frames the subtree by its own bounds and leaves the drawing to RenderRegion;
 * the PNG and sprite variants build on Render. Failure travels as an empty value: empty pixels
 * give empty bytes, and empty bytes are not written.
 */
#include "platform/ui/Capture.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/render/Offscreen.h"
#include "platform/render/PngEncoder.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiTree.h"

namespace eng {

Pixels Capture::Render(GameObject* subtree, int width, int height, bool alpha) {
    if (!subtree) return {};
    // Layout has to settle before WorldBounds is read; the update inside RenderRegion comes too
    // late for the framing.
    LayoutRebuilder::Update();
    return RenderRegion(subtree, UiTree::WorldBounds(subtree), width, height, alpha);
}

Pixels Capture::RenderRegion(GameObject* subtree, const Rect& b, int width, int height,
                             bool alpha) {
    if (!subtree) return {};
    LayoutRebuilder::Update();
    // The world rect fills the target (y flipped: rows go down).
    const float sx = b.width > 0 ? float(width) / b.width : 0,
                sy = b.height > 0 ? float(height) / b.height : 0;
    const bool empty = b.width <= 0 || b.height <= 0;
    // For a rect from y 100 to 300 on a 400-pixel target, sy is 2: world y 300 lands on row 0 and
    // y 100 on row 400.
    return DrawOffscreen(width, height, Affine{sx, 0, 0, -sy, -b.x * sx, (b.y + b.height) * sy},
                         alpha, [&](Painter& p) {
                             if (!empty) UiDraw::DrawSubtree(p, subtree);
                         });
}

std::vector<uint8_t> Capture::RenderToPng(GameObject* subtree, int width, int height, bool alpha) {
    Pixels px = Render(subtree, width, height, alpha);
    if (px.empty()) return {};
    return EncodePng(px);
}

SpritePtr Capture::RenderToSprite(GameObject* subtree, int width, int height) {
    return SpriteFromPixels(Render(subtree, width, height, true), "capture");
}

bool Capture::WritePng(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return false;
    if (!WriteFileAtomic(path, bytes.data(), bytes.size())) {
        Log::Error("Could not write " + path);
        return false;
    }
    return true;
}

std::string Capture::WriteToCache(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    // A slash or a dot name would point at something other than a file directly in the cache
    // folder.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
        fileName == "..")
        return {};
    std::string path = Paths::CacheDir() + "/" + fileName;
    return WritePng(path, bytes) ? path : std::string();
}

}  // namespace eng
