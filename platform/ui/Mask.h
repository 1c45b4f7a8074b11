#pragma once
// Clips the object's children to its rect (its bounding box when rotated).
// It can hide its own graphic (showMaskGraphic false) while still clipping
// and catching raycasts.
#include "platform/Component.h"

namespace eng {

class Mask : public Behaviour {
  public:
    Mask() { AddRole(kRoleMask); }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on);

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace eng
