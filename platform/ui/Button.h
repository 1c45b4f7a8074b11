#pragma once
// A selectable that calls onClick when a press and release land on it.
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace eng
