#pragma once
// Clips the object's children to its rect (its bounding box when rotated).
#include "platform/Component.h"

namespace eng {

class RectMask2D : public Behaviour {
  public:
    RectMask2D() { AddRole(kRoleMask); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
