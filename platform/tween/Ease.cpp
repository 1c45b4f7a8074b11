/*
 * Maps a tween's progress to eased progress with one closed formula per curve. EvaluateEase
 * selects the formula and keeps no state, so any t can be asked for in any order. The parameter s
 * is a swing size for the back curves and a flash count for the flash family; the other curves
 * ignore it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabola pieces that meet at height 1. As n equals d squared, the first piece reaches 1 at
// t = 1/d, and the later ones dip to 0.75, 0.9375 and 0.984375 before returning to 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    float u = -2 * t + 2;
    return 1 - u * u / 2;
}

// Splits the time into `flashes` equal steps and plays the shape forward on odd
// steps, backward on even ones.
float FlashEase(Ease kind, float t, float flashes, float period) {
    // Keeps the division by flashes below away from zero.
    if (flashes < 1e-4f) return t;
    // With 2 flashes, t = 0.75 lies in step 2 with inStep 0.5, and t = 1 ends that backward step
    // at 0. At t = 0 the step is 0, which counts as even, and inStep is 1, so u still starts at 0.
    const int step = int(std::ceil(t * flashes));
    const float stepLen = 1 / flashes;
    const float inStep = (t - stepLen * float(step - 1)) / stepLen;
    const bool forward = step % 2 != 0;
    const float u = forward ? inStep : 1 - inStep;
    float res = u;
    switch (kind) {
        case Ease::InFlash:
            res = u * u;
            break;
        case Ease::OutFlash:
            res = u * (2 - u);
            break;
        case Ease::InOutFlash:
            res = InOutQuad(u);
            break;
        default:
            break;
    }
    // period scales the swings over time (> 0: fading, < 0: growing); the last
    // step blends back to full size so the tween still lands where the count says.
    if (period != 0) {
        // With period 0.5 the weight falls from 1 at the start to 0.5 at the end. With -0.5 it
        // rises from 0.5 to 1.
        float w = period > 0 ? 1 - period * t : 1 + period * (1 - t);
        if (step >= int(std::ceil(flashes))) w += (1 - w) * inStep;
        res *= std::clamp(w, 0.0f, 1.0f);
    }
    return res > 1 ? 1 : res;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack:
            // Negative until t reaches s / (s + 1), about 0.63 for the default overshoot; this is
            // the pull back before the move.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            u -= 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            // Here s is the flash count. The default of 1.70158 stops partway through the second,
            // backward step, so a plain Flash ends near 0.3.
            return FlashEase(ease, t, s, period);
    }
    return t;
}

}  // namespace eng
