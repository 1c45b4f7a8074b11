#pragma once
// Moves the direct children of its object below a screen cut-out: when the
// safe area is shorter than the screen, each child goes to anchored y = -160.
#include "platform/Component.h"

class SetUiSafeArea : public eng::Behaviour {
  public:
    static constexpr float kBelowCutOutY = -160;

    void Awake() override;
};
