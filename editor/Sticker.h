#pragma once
// A sticker placed on an avatar: dragged with the finger, and chosen as the
// flip button's target when pressed.
#include "editor/PlacedItem.h"
#include "platform/ui/EventHandlers.h"

class Sticker : public PlacedItem, public eng::IPointerDownHandler, public eng::IDragHandler {
  public:
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
};
