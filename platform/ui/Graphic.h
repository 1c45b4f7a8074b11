#pragma once
// Base of everything a canvas draws: a colour, whether it catches pointer
// raycasts, and a tint that selectables (buttons) set for their transitions.
#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Painter;

class Graphic : public Behaviour {
  public:
    Graphic() { AddRole(kRoleGraphic); }
    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Multiplies the colour; owned by a selectable's colour transition.
    Color transitionTint() const { return tint_; }
    void SetTransitionTint(Color c);
    // The colour drawn, before canvas-group alpha.
    Color drawColor() const { return color_ * tint_; }

    // Draws with the object's transform; alpha is the canvas groups' product.
    virtual void Render(Painter&, float /*alpha*/) {}
    // Whether a world point hits this graphic (default: inside its rect).
    virtual bool Raycast(Vec2 world) const;

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    Color tint_{1, 1, 1, 1};
};

}  // namespace eng
