#pragma once
// Easing curves for tweens: progress in [0, 1] in, eased progress out (the
// back and flash families leave [0, 1] or end elsewhere than 1 by design).
namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flashes: overshoot is the number of flashes (an even count ends on the
    // start value, an odd one on the end value, a fraction in between); period
    // in [-1, 1] weights them over time (0 even, > 0 fading, < 0 growing).
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The overshoot a tween gets unless it sets its own (back: how far past the
// end it swings; flash: number of flashes).
inline constexpr float kEaseOvershoot = 1.70158f;

float EvaluateEase(Ease ease, float t, float overshoot = kEaseOvershoot, float period = 0.0f);

}  // namespace eng
