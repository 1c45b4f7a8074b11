#pragma once
// A value tween run as a routine of its owner: one running tween per owner,
// a new one stops the one before it (whose completion then never runs).
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"

struct Easing {
    static float LinearEaseInOut(float elapsed, float min, float max, float duration) {
        return elapsed * max / duration + min;
    }
};

class TwAnimation {
  public:
    // After delay seconds, update(v) each frame with v going from from to to
    // over duration (game time), then update(to) and completion. A duration
    // of 0 ends with update(to) right after the delay.
    static void Value(eng::Behaviour* owner, float from, float to, std::function<void(float)> update,
                      float duration, float delay, std::function<void()> completion = nullptr);
    // Whether the owner has a tween running.
    static bool Running(const eng::Behaviour* owner);
};
