#pragma once
// One layer image of an avatar view. The layer's picture is the Image on the
// same object; this component only reads the layer's position for records.
#include "platform/Component.h"
#include "platform/Math.h"

class PartChar : public eng::Component {
  public:
    // The layer's local position with both coordinates truncated toward zero,
    // which is how records store positions.
    eng::Vec2 GetPos() const;
};
