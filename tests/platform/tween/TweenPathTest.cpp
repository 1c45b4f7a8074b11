/*
 * Checks sampled paths first on their own and then as tweens driven frame by frame. The plain
 * tests ask a path for points by fraction of its length. The fixture tests let the main loop move
 * an object and compare where it ends up, in world or local space.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/TweenPath.h"

namespace eng::test {
namespace {

float Dist(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

TEST(TweenPath, CatmullRomPassesThroughEveryPoint) {
    std::vector<Vec2> pts{{0, 0}, {100, 50}, {200, -20}, {260, 100}};
    TweenPath path(pts, PathType::CatmullRom, 10);
    // Three segments of 10 samples share their joints, so 3 * 10 + 1 = 31 points.
    EXPECT_EQ(path.samples().size(), 3u * 10 + 1);
    float last = -1;
    for (size_t i = 0; i < pts.size(); i++) {
        float f = path.PointFraction(i);
        EXPECT_GT(f, last);
        last = f;
        EXPECT_LT(Dist(path.Evaluate(f), pts[i]), 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(path.PointFraction(0), 0);
    EXPECT_FLOAT_EQ(path.PointFraction(3), 1);
    // Curved: longer than the straight segments.
    TweenPath straight(pts, PathType::Linear);
    EXPECT_GT(path.length(), straight.length());
}

TEST(TweenPath, LinearWalksAtConstantSpeed) {
    TweenPath path({{0, 0}, {100, 0}, {100, 100}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.length(), 200);
    EXPECT_LT(Dist(path.Evaluate(0.25f), {50, 0}), 1e-3f);
    EXPECT_LT(Dist(path.Evaluate(0.5f), {100, 0}), 1e-3f);
    // 0.75 of length 200 is 150: the first leg uses 100, leaving 50 up the second. Fractions above
    // 1 clamp to the last point.
    EXPECT_LT(Dist(path.Evaluate(0.75f), {100, 50}), 1e-3f);
    EXPECT_LT(Dist(path.Evaluate(2.0f), {100, 100}), 1e-3f);
}

TEST_F(TweenTest, PathTweenStartsAtTheTargetAndPassesThroughTheWaypoints) {
    GameObject* parent = Make("parent");
    // The parent's offset makes world and local positions differ, so reading waypoints as local
    // would miss them.
    parent->transform().SetAnchoredPosition({300, 300});
    GameObject* obj = Make("coin", parent);
    obj->transform().SetPosition({10, 10});
    std::vector<Vec2> wps{{100, 200}, {400, 0}};
    std::vector<Vec2> seen;
    RectTransform* t = &obj->transform();
    int done = 0;
    Tweens::Path(*t, wps, 1, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(t->position()); })
        .OnComplete([&] { done++; });
    // One frame more than the 60 that 1 s takes, so rounding in the summed time cannot leave the
    // tween unfinished.
    Frames(61);
    ASSERT_EQ(done, 1);
    EXPECT_LT(Dist(seen.front(), {10, 10}), 15.0f);
    EXPECT_LT(Dist(t->position(), wps.back()), 1e-2f);
    // A frame's step is about length / 60; the waypoint lies within one.
    float nearest = std::numeric_limits<float>::max();
    for (Vec2 p : seen) nearest = std::min(nearest, Dist(p, wps[0]));
    EXPECT_LT(nearest, 12.0f);
}

TEST_F(TweenTest, LocalPathIsRelativeWhenAsked) {
    GameObject* obj = Make();
    obj->transform().SetLocalPosition({50, 50});
    // Both waypoints are offsets from the start (50, 50), not from each other: (50, 150), then
    // (150, 150). The legs are equally long, so the corner falls at half time, frame 15.
    Tweens::LocalPath(obj->transform(), {{0, 100}, {100, 100}}, 0.5f)
        .SetRelative()
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_LT(Dist(obj->transform().localPosition(), {50, 150}), 1e-2f);
    Frames(15);
    EXPECT_LT(Dist(obj->transform().localPosition(), {150, 150}), 1e-2f);
}

TEST_F(TweenTest, APathWithoutWaypointsDoesNotStart) {
    GameObject* obj = Make();
    Tween t = Tweens::Path(obj->transform(), {}, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace eng::test
