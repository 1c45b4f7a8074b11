#pragma once
// Turns its object counter-clockwise without end, one turn per 4 s, while enabled.
#include "platform/Component.h"
#include "platform/tween/Tween.h"

class AnimRotation : public eng::Behaviour {
  public:
    static constexpr float kTurnSeconds = 4;

    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Tween spin_;
};
