#pragma once
// The layout pass: root canvases take the screen's size through their
// scalers, then content size fitters and layout groups place their children,
// top-down. It runs before input is routed and before a frame is drawn, and
// only when something changed since the last pass.
#include "platform/Transform.h"

namespace eng {

class LayoutRebuilder {
  public:
    static void Update(bool force = false);
    // Lays out one subtree now (e.g. to read a child's position right after
    // filling a grid).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace eng
