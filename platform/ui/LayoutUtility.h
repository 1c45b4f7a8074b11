#pragma once
// The sizes an object asks of its layout: the answer of its layout elements
// (layout groups, images, texts, LayoutElement) by priority.
#include "platform/GameObject.h"

namespace eng {

class LayoutUtility {
  public:
    // axis 0: width, 1: height.
    static float GetMinSize(GameObject* g, int axis);
    static float GetPreferredSize(GameObject* g, int axis);
    static float GetFlexibleSize(GameObject* g, int axis);
    // Whether the object takes part in its parent's layout.
    static bool IgnoresLayout(GameObject* g);
};

}  // namespace eng
