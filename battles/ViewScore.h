#pragma once
// A score view of a battle: its label (the second child's text) counts up one
// point a frame by a gain fixed when the count starts, then calls back. A tap
// bonus adds one point at once; during a count-up it only brings the fixed
// target sooner.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace eng {
class Text;
}

class ViewScore : public eng::Behaviour {
  public:
    // Each step waits this long: under one frame, so a step a frame.
    static constexpr float kStepSeconds = 0.005f;

    eng::Ref<eng::Text> textScore;
    int countPoint = 0;
    std::function<void()> afUpdatePoint;

    void Awake() override;

    void UpdatePoint(int gain, std::function<void()> callback);
    void UpdatePointBonus();
    bool counting() const { return counting_; }

  private:
    eng::Routine CountUp(int target);
    void Show();
    bool counting_ = false;
};
