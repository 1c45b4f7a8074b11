#pragma once
// A score spark: it flies along a gentle curve to a score view, calls back
// and is gone; a spark that never arrives is gone 4 s after it first ran.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"

class FxAddPoint : public eng::Behaviour {
  public:
    static constexpr float kLifeSeconds = 4;
    // The curve's sideways shift, in the phone's world units (a tenth of the
    // screen height).
    static constexpr float kMaxShift = 1.3f;

    void Start() override;

    void Movement(eng::GameObject* target, float seconds, std::function<void()> callback);
};
