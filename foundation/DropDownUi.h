#pragma once
// Slides its object once to a target point, then hides it.
#include "platform/Component.h"
#include "platform/Object.h"

class DropDownUi : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> posEnd;  // content
    float timeMove = 4;                // content, seconds

    void Serialize(eng::Fields& f) override;
    void Start() override;
};
