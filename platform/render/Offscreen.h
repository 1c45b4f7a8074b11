#pragma once
// Pictures drawn off the screen: draw calls made into a transparent target
// of their own and read back, the screen left as it is.
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/Pixels.h"

namespace eng {

class Painter;

// Draws through draw with the painter's view set to view (world to the
// target's pixels, rows down) into a width x height target: RGB, or RGBA
// un-premultiplied where alpha is asked. Empty when no target could be made.
Pixels DrawOffscreen(int width, int height, const Affine& view, bool alpha,
                     const std::function<void(Painter&)>& draw);
// An RGBA picture as a sprite, to show it in the UI.
SpritePtr SpriteFromPixels(const Pixels& rgba, std::string name);

}  // namespace eng
