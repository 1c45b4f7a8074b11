#pragma once
// A button's gentle breathing while enabled: 1.03 and 0.97, 0.8 s each way.
#include "platform/Component.h"
#include "platform/tween/Sequence.h"

class AnimBt : public eng::Behaviour {
  public:
    static constexpr float kUp = 1.03f, kDown = 0.97f, kStepSeconds = 0.8f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Sequence loop_;
};
