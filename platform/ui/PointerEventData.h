#pragma once
// One pointer's state as the event system hands it to handlers.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    Vec2 position;       // screen pixels, y up
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where the press began
    int button = 0;      // PointerButton
    // The object under the pointer now, and the one that received the press,
    // its raw hit, the drag receiver and the object the pointer is over.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPressRaycast;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    bool dragging = false;
    bool eligibleForClick = false;
    // Cleared by a drag receiver that wants its drag at once (sliders).
    bool useDragThreshold = true;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace eng
