#include "services/RotateLoop.h"

#include <cmath>

#include "platform/Layout.h"
#include "platform/Time.h"

namespace VelaToolKit {

void RotateLoop::Start() {
    rectComponent = &transform();
}

void RotateLoop::Update() {
    if (!rectComponent) return;
    // Kept within one turn so the angle never loses precision.
    const float angle = rectComponent->localRotation() + rotateSpeed * eng::Time::deltaTime();
    rectComponent->SetLocalRotation(std::fmod(angle, 360.f));
}

void RotateLoop::Serialize(eng::Fields& f) {
    f("rotateSpeed", rotateSpeed);
}

}  // namespace VelaToolKit

ENG_REGISTER_COMPONENT(VelaToolKit::RotateLoop);
