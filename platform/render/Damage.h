#pragma once
// Where two recorded frames differ: the areas the renderer clears and draws
// again, so a pulsing button costs its own area, not the screen's.
#include <vector>

#include "platform/render/DrawOp.h"

namespace eng {

// Where two recorded lists of draw calls differ, merged into a few areas:
// the old and new place of every call that changed, or only the changed part
// of a cached layer's image that stayed in place.
std::vector<PixelArea> DamageBetween(const std::vector<DrawOp>& before,
                                     const std::vector<DrawOp>& now);

// b is a moved by whole pixels (dx, dy). Only b's texture is known to be alive.
bool EqualMoved(const DrawOp& a, const DrawOp& b, int dx, int dy);

}  // namespace eng
