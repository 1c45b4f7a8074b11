#pragma once
// Turns its object clockwise without end, one turn per `time` seconds.
#include "platform/Component.h"
#include "platform/tween/Tween.h"

class RotationObj : public eng::Behaviour {
  public:
    float time = 2;  // content

    void Serialize(eng::Fields& f) override;
    void Start() override;

  private:
    eng::Tween spin_;
};
