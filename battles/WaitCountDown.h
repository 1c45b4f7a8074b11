#pragma once
// The countdown before the rival shows: "00:03", "00:02", "00:01", "00:00",
// 0.85 s each, then the panel that owns it goes on and the countdown hides.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace eng {
class Text;
}

class WaitCountDown : public eng::Behaviour {
  public:
    static constexpr int kFrom = 3;
    static constexpr float kStepSeconds = 0.85f;

    eng::Ref<eng::Text> textCountDown;  // content
    int _count = kFrom;
    // The owning battle panel's next step (set when the panel wakes).
    std::function<void()> onEnd;

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;

    void OnEnd();

  private:
    eng::Routine CountDown();
};
