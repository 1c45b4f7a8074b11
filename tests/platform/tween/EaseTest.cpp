#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace eng::test {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
    float overshoot = kEaseOvershoot;
    float period = 0;
};

class EaseKeyPoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseKeyPoints, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot, c.period), c.expected, 1e-4)
        << "ease " << int(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseKeyPoints,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InSine, 0.5f, 0.292893f},
        EaseCase{Ease::OutSine, 0.5f, 0.707107f}, EaseCase{Ease::InOutSine, 0.25f, 0.146447f},
        EaseCase{Ease::InOutSine, 0.5f, 0.5f},
        // Back swings past the ends by the overshoot.
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f, 0.5f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
        EaseCase{Ease::OutBack, 0.5f, 0.875f, 0.0f},  // no overshoot: a cubic
        // Bounce: first contact at 1 / 2.75, then smaller hops.
        EaseCase{Ease::OutBounce, 1 / 2.75f, 1.0f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
        // Flash: one flash is the plain shape; two end back on the start; three on the end.
        EaseCase{Ease::Flash, 0.5f, 0.5f, 1}, EaseCase{Ease::OutFlash, 0.5f, 0.75f, 1},
        EaseCase{Ease::InFlash, 0.5f, 0.25f, 1}, EaseCase{Ease::Flash, 0.5f, 1.0f, 2},
        EaseCase{Ease::Flash, 0.25f, 0.5f, 2}, EaseCase{Ease::Flash, 1.0f, 0.0f, 2},
        EaseCase{Ease::Flash, 0.75f, 0.5f, 2}, EaseCase{Ease::Flash, 0.3f, 0.9f, 3},
        EaseCase{Ease::Flash, 0.6f, 0.2f, 3}, EaseCase{Ease::Flash, 1.0f, 1.0f, 3},
        EaseCase{Ease::OutFlash, 0.25f, 0.75f, 2},
        // A fractional count stops part-way through its last flash.
        EaseCase{Ease::OutFlash, 1.0f, 0.507786f, kEaseOvershoot},
        // Period fades the swings but the last step still lands.
        EaseCase{Ease::Flash, 1.0f, 1.0f, 3, 1.0f}, EaseCase{Ease::Flash, 1.0f, 0.0f, 2, -1.0f}));

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (int e = int(Ease::Linear); e <= int(Ease::InOutFlash); e++) {
        Ease ease = Ease(e);
        // Flashes need a whole odd count to end on 1.
        EXPECT_NEAR(EvaluateEase(ease, 0, 1), 0, 1e-5) << e;
        EXPECT_NEAR(EvaluateEase(ease, 1, 1), 1, 1e-5) << e;
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5) << e;
    }
}

TEST(Ease, PeriodWeakensLaterFlashes) {
    // Four flashes: peaks at 0.25 and 0.75; a fading period leaves the second lower.
    float even1 = EvaluateEase(Ease::Flash, 0.25f, 4, 0),
          even2 = EvaluateEase(Ease::Flash, 0.75f, 4, 0);
    float fade1 = EvaluateEase(Ease::Flash, 0.25f, 4, 1),
          fade2 = EvaluateEase(Ease::Flash, 0.75f, 4, 1);
    float grow1 = EvaluateEase(Ease::Flash, 0.25f, 4, -1),
          grow2 = EvaluateEase(Ease::Flash, 0.75f, 4, -1);
    EXPECT_FLOAT_EQ(even1, even2);
    EXPECT_GT(fade1, fade2);
    EXPECT_LT(grow1, grow2);
}

}  // namespace
}  // namespace eng::test
