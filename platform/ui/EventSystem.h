#pragma once
// Routes the pointer to the UI as touches: press, release, click, drag begin
// / drag / drag end (after the pointer moved dragThreshold pixels), enter
// and exit while pressed, selection, and the keyboard to the focused input
// field. The target is the topmost raycast target under the pointer: the
// last-drawn graphic of the highest-sorting canvas, skipping subtrees whose
// canvas group does not block raycasts and points clipped away by masks.
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace eng {

class EventSystem {
  public:
    // The object whose graphic a tap at this screen point would hit.
    static GameObject* Raycast(Vec2 screen);
    // Where a click on that object goes: the object or its nearest ancestor
    // with an active click handler.
    static GameObject* ClickHandlerOf(GameObject* hit);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* g);
    // Whether the pointer (pressed) is over a raycast target.
    static bool IsPointerOverGameObject();
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    // The pointer being tracked (position, press, drag).
    static const PointerEventData& pointer();

    // Handles this frame's input; the input phase of the loop calls it.
    static void Process();
    // Forgets the pointer and the selection (between tests).
    static void Reset();
};

}  // namespace eng
