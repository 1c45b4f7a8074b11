#pragma once
// Scales a root canvas with the screen: the canvas is laid out at the
// reference resolution and scaled to match the screen's width, its height,
// or a blend (matchWidthOrHeight 0 = width, 1 = height).
#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class CanvasScaler : public Behaviour {
  public:
    CanvasScaler() { AddRole(kRoleScaler); }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    // The factor for the current screen size.
    float scaleFactor() const;
    static float ScaleFor(Vec2 screen, Vec2 reference, float match);

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 referenceResolution_{1080, 1920};
    float match_ = 0;
};

}  // namespace eng
