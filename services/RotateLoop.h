#pragma once
// A spinner: turns its own rect about the screen axis.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace VelaToolKit {

class RotateLoop : public eng::Behaviour {
  public:
    eng::RectTransform* rectComponent = nullptr;
    float rotateSpeed = -200;  // degrees per second

    void Start() override;
    void Update() override;
    void Serialize(eng::Fields& f) override;
};

}  // namespace VelaToolKit
