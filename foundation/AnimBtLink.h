#pragma once
// A link button that swings about its vertical axis while enabled: to
// `corner` degrees and back to -`corner`, 1 s each way. The UI is flat, so
// the turn shows as its projection: the width narrows by cos(angle).
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Sequence.h"

class AnimBtLink : public eng::Behaviour {
  public:
    static constexpr float kStepSeconds = 1;

    int corner = 40;  // content, degrees

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The turn about the vertical axis, degrees.
    float angleY() const { return angleY_; }
    void SetAngleY(float degrees);

  private:
    eng::Sequence loop_;
    float angleY_ = 0;
    eng::Vec2 baseScale_{1, 1};
};
