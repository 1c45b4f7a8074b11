#pragma once
// One cell of the mystery box's roulette: a short pulse with its glow while
// the roulette passes over it, and a longer blinking pulse when it stops there.
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class MysteyRandom : public eng::Behaviour {
  public:
    static constexpr float kStartScale = 0.5f, kPeakScale = 1.1f;
    static constexpr float kHighlightUp = 0.2f, kHighlightDown = 0.1f, kEndStep = 0.2f;
    static constexpr int kEndSteps = 6;

    eng::Ref<eng::GameObject> glow;  // layout

    void Serialize(eng::Fields& f) override;

    // One highlight step.
    void ActionRandom();
    // The final pulse of the chosen cell, then completion.
    void ActionEnd(std::function<void()> completion);

  private:
    void ShowGlow(bool on);
};
