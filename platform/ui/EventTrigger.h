/*
 * Turns each pointer callback into a call of the matching event field, so other code can react by
 * adding listeners to a component. The handler's event data goes on by reference, so listeners
 * work on the same object the caller passed in.
 */
#pragma once
// Pointer events as multicast events, for wiring without subclassing.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventHandlers.h"

namespace eng {

// It implements all eight handler interfaces whether or not anything listens, so an object
// carrying it counts as a click handler even when pointerClick is empty.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    Event<PointerEventData&> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick;
    Event<PointerEventData&> beginDrag, drag, endDrag;

    void OnPointerEnter(PointerEventData& e) override { pointerEnter(e); }
    void OnPointerExit(PointerEventData& e) override { pointerExit(e); }
    void OnPointerDown(PointerEventData& e) override { pointerDown(e); }
    void OnPointerUp(PointerEventData& e) override { pointerUp(e); }
    void OnPointerClick(PointerEventData& e) override { pointerClick(e); }
    void OnBeginDrag(PointerEventData& e) override { beginDrag(e); }
    void OnDrag(PointerEventData& e) override { drag(e); }
    void OnEndDrag(PointerEventData& e) override { endDrag(e); }
};

}  // namespace eng
