#pragma once
// Sizes its own rect to the minimum or preferred size of its layout (a
// layout group or a text on the same object), per axis.
#include "platform/Component.h"

namespace eng {

class ContentSizeFitter : public Behaviour {
  public:
    ContentSizeFitter() { AddRole(kRoleFitter); }
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);
    // Applies the fit along one axis (the layout pass calls this).
    void SetLayout(int axis);

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace eng
