/*
 * Runs tweens through the real frame loop and compares values, callback counts and handle state
 * after a known number of frames. A frame is 1/60 s, so 30 frames are half of a one-second tween,
 * and most expected numbers follow from that. The parameterised suites cover transform kinds and
 * loop types from tables; the single tests cover clocks, callbacks, killing and destroyed targets.
 * Callbacks capture locals by reference, so they may only run while the test body is still on the
 * stack.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/Component.h"

namespace eng::test {
namespace {

void ExpectVec(Vec2 got, Vec2 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// ---- transform tweens: midpoint and end of each kind ----

struct TransformCase {
    const char* name;
    // May be null when the object's default state is already the wanted start; the test checks
    // before calling it.
    std::function<void(RectTransform&)> setup;
    std::function<Tween(RectTransform&)> start;
    std::function<Vec2(const RectTransform&)> read;
    // Expected readings after 30 and 60 frames of a one-second linear tween.
    Vec2 mid, end;
};

Vec2 LocalPos(const RectTransform& t) {
    return t.localPosition();
}
Vec2 WorldPos(const RectTransform& t) {
    return t.position();
}
Vec2 Anchored(const RectTransform& t) {
    return t.anchoredPosition();
}
Vec2 ScaleOf(const RectTransform& t) {
    return t.localScale();
}
Vec2 Angle(const RectTransform& t) {
    // Packs the angle into x with y at 0, so rotations share the Vec2 comparison of the other
    // kinds.
    return {t.localRotation(), 0};
}

class TransformTweens : public TweenTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTweens, ReachMidpointAndEnd) {
    const TransformCase& c = GetParam();
    GameObject* parent = Make("parent");
    // An offset and a scale of 2 on the parent separate local from world results: a world move
    // that skipped the parent's transform would land elsewhere.
    parent->transform().SetAnchoredPosition({200, 100});
    parent->transform().SetLocalScale({2, 2});
    GameObject* obj = Make("obj", parent);
    if (c.setup) c.setup(obj->transform());
    // Linear easing makes the midpoint the plain average of start and end, which is what the table
    // lists.
    Tween t = c.start(obj->transform()).SetEase(Ease::Linear);
    Frames(30);
    ExpectVec(c.read(obj->transform()), c.mid);
    // The handle must stay active at the midpoint and turn inactive on the very frame that reaches
    // the end, frame 60.
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    ExpectVec(c.read(obj->transform()), c.end);
    EXPECT_FALSE(t.IsActive());
}

// In the default rotate mode the tween takes the shorter way and may leave the 0 to 360 range on
// the way: 350 to 10 is +20, so the midpoint reads 360, and 0 to 270 is -90, so it reads -45. The
// last frame still reads the angle that was asked for, 10 or 270. FastBeyond360 keeps the full
// difference instead.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransformTweens,
    ::testing::Values(
        TransformCase{"LocalMove",
                      nullptr,
                      [](RectTransform& t) {
                          return Tweens::LocalMove(t, {100, -50}, 1);
                      },
                      LocalPos,
                      {50, -25},
                      {100, -50}},
        TransformCase{"LocalMoveYKeepsX",
                      [](RectTransform& t) {
                          // A non-zero x shows that the y-only tween leaves the other axis alone.
                          t.SetLocalPosition({7, 0});
                      },
                      [](RectTransform& t) { return Tweens::LocalMoveY(t, 400, 1); },
                      LocalPos,
                      {7, 200},
                      {7, 400}},
        // World moves go through the parent's transform (offset and scale 2).
        TransformCase{"MoveWorld",
                      [](RectTransform& t) {
                          t.SetPosition({100, 100});
                      },
                      [](RectTransform& t) {
                          return Tweens::Move(t, {300, -100}, 1);
                      },
                      WorldPos,
                      {200, 0},
                      {300, -100}},
        TransformCase{"MoveXWorld",
                      [](RectTransform& t) {
                          // Only x is tweened, yet the world y of 40 must survive the conversion
                          // through the scaled parent.
                          t.SetPosition({100, 40});
                      },
                      [](RectTransform& t) { return Tweens::MoveX(t, 0, 1); },
                      WorldPos,
                      {50, 40},
                      {0, 40}},
        TransformCase{"AnchorPosX",
                      [](RectTransform& t) {
                          t.SetAnchoredPosition({10, 20});
                      },
                      [](RectTransform& t) { return Tweens::AnchorPosX(t, -250, 1); },
                      Anchored,
                      {-120, 20},
                      {-250, 20}},
        TransformCase{"ScaleUniform",
                      nullptr,
                      [](RectTransform& t) { return Tweens::Scale(t, 2.0f, 1); },
                      ScaleOf,
                      {1.5f, 1.5f},
                      {2, 2}},
        TransformCase{"ScaleOneAxis",
                      [](RectTransform& t) {
                          t.SetLocalScale({0, 1});
                      },
                      [](RectTransform& t) {
                          return Tweens::Scale(t, Vec2{1, 1}, 1);
                      },
                      ScaleOf,
                      {0.5f, 1},
                      {1, 1}},
        TransformCase{"ScaleY",
                      nullptr,
                      [](RectTransform& t) { return Tweens::ScaleY(t, 0, 1); },
                      ScaleOf,
                      {1, 0.5f},
                      {1, 0}},
        TransformCase{"RotateShortestAcrossZero",
                      [](RectTransform& t) { t.SetLocalRotation(350); },
                      [](RectTransform& t) { return Tweens::Rotate(t, 10, 1); },
                      Angle,
                      {360, 0},
                      {10, 0}},
        TransformCase{"RotateShortestTakesTheShortSide",
                      nullptr,
                      [](RectTransform& t) { return Tweens::Rotate(t, 270, 1); },
                      Angle,
                      {-45, 0},
                      {270, 0}},
        TransformCase{
            "RotateBeyond360GoesTheWholeWay",
            nullptr,
            [](RectTransform& t) { return Tweens::Rotate(t, -360, 1, RotateMode::FastBeyond360); },
            Angle,
            {-180, 0},
            {-360, 0}},
        TransformCase{"RotateRelativeFullTurns",
                      [](RectTransform& t) { t.SetLocalRotation(30); },
                      [](RectTransform& t) {
                          // The relative end is 30 + 720 = 750, two full turns on, with the
                          // midpoint at 30 + 360 = 390.
                          return Tweens::Rotate(t, 720, 1, RotateMode::FastBeyond360).SetRelative();
                      },
                      Angle,
                      {390, 0},
                      {750, 0}}),
    [](const ::testing::TestParamInfo<TransformCase>& i) { return std::string(i.param.name); });

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = -1;
    Tweens::Value(0.0f, 1.0f, 1, [&](float x) { v = x; });
    Frames(30);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75; a linear default would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-3);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndPlaysBack) {
    GameObject* obj = Make();
    Tweens::Scale(obj->transform(), 0.0f, 0.5f).SetEase(Ease::Linear).From();
    // Checked before any frame runs: From() applies the given value at once, and the scale the
    // object had, 1, becomes the end.
    ExpectVec(obj->transform().localScale(), {0, 0});
    Frames(15);
    ExpectVec(obj->transform().localScale(), {0.5f, 0.5f});
    Frames(15);
    ExpectVec(obj->transform().localScale(), {1, 1});
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    GameObject* obj = Make();
    obj->transform().SetLocalPosition({5, 3});
    // The end is start plus offset on each axis: (5 + 10, 3 - 3) = (15, 0). The ease does not
    // matter, since only the end is read.
    Tweens::LocalMove(obj->transform(), {10, -3}, 0.5f).SetRelative();
    Frames(30);
    ExpectVec(obj->transform().localPosition(), {15, 0});
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenItStarts) {
    GameObject* obj = Make();
    int starts = 0;
    Tweens::LocalMoveX(obj->transform(), 100, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { starts++; });
    // 29 frames are just short of the 0.5 s delay, so nothing may have started or moved yet.
    Frames(29);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0);
    obj->transform().SetLocalPosition({50, 0});  // moved by someone else during the delay
    // Frame 45 is 0.75 s: 0.25 s past the delay, half of the duration. Starting from the 50 read
    // at that point gives 50 + 50 / 2 = 75; a start value of 0 read at creation would give 50.
    Frames(16);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(obj->transform().localPosition().x, 75, 1e-2);
    Frames(15);
    EXPECT_NEAR(obj->transform().localPosition().x, 100, 1e-3);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
    GameObject* obj = Make();
    int done = 0;
    Tweens::Scale(obj->transform(), 0.0f, 0).OnComplete([&] { done++; });
    // Even with no duration the work waits for a frame, which applies the end value and completes
    // the tween together.
    Frames(1);
    ExpectVec(obj->transform().localScale(), {0, 0});
    EXPECT_EQ(done, 1);
}

// ---- loops ----

struct LoopCase {
    const char* name;
    // A negative count loops without end, and the test then expects the handle to stay active.
    int loops;
    LoopType type;
    // Frame numbers count from the start of the tween and must rise, because the test only runs
    // the difference between neighbours.
    std::vector<std::pair<int, float>> samples;  // frame number -> value
    // Step callbacks expected by the last sample, the final loop's included. The endless case
    // samples frame 615, which is 20 loops of 30 frames plus half a loop, so 20 steps and no
    // completion.
    int steps;
    int completes;
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, FollowTheirType) {
    const LoopCase& c = GetParam();
    float v = -1;
    int steps = 0, completes = 0;
    Tween t = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { steps++; })
                  .OnComplete([&] { completes++; });
    int frame = 0;
    for (auto [at, want] : c.samples) {
        // Samples hold absolute frames, so advance only by what is left since the previous one.
        Frames(at - frame);
        frame = at;
        EXPECT_NEAR(v, want, 1e-3) << "frame " << at;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(t.IsActive(), c.loops < 0);
}

// A loop lasts 30 frames. On the boundary at frame 30 the value is still the finished loop's end,
// 1, not the next loop's start. Incremental loops add the range each time: frame 45 is 1 + 0.5 =
// 1.5, and three loops end on 3. Final samples sit one frame past the end (61, 91) so that
// rounding in the summed time does not matter.
INSTANTIATE_TEST_SUITE_P(
    Types, Loops,
    ::testing::Values(
        LoopCase{
            "RestartTwice", 2, LoopType::Restart, {{15, 0.5f}, {30, 1}, {45, 0.5f}, {61, 1}}, 2, 1},
        LoopCase{"YoyoTwiceEndsOnTheStart",
                 2,
                 LoopType::Yoyo,
                 {{15, 0.5f}, {30, 1}, {45, 0.5f}, {61, 0}},
                 2,
                 1},
        LoopCase{
            "YoyoThriceEndsOnTheEnd", 3, LoopType::Yoyo, {{45, 0.5f}, {75, 0.5f}, {91, 1}}, 3, 1},
        LoopCase{"IncrementalAddsUp", 3, LoopType::Incremental, {{45, 1.5f}, {91, 3}}, 3, 1},
        LoopCase{"EndlessKeepsGoing", -1, LoopType::Restart, {{15, 0.5f}, {615, 0.5f}}, 20, 0}),
    [](const ::testing::TestParamInfo<LoopCase>& i) { return std::string(i.param.name); });

// ---- clocks ----

TEST_F(TweenTest, TimeScaleZeroHaltsGameTimeButNotUnscaledTweens) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    int doneB = 0;
    Tweens::LocalMoveX(a->transform(), 100, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(b->transform(), 100, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([&] { doneB++; });
    // Set after both tweens are made, so the scale has to be applied per frame rather than
    // captured at creation. Only b, switched to unscaled time by SetUpdate(true), moves.
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0);
    EXPECT_NEAR(b->transform().localPosition().x, 100, 1e-3);
    EXPECT_EQ(doneB, 1);
    Time::SetTimeScale(2);
    // At scale 2, 15 frames are 0.5 s of game time, half of a's move. The 60 halted frames must
    // not be caught up.
    Frames(15);
    EXPECT_NEAR(a->transform().localPosition().x, 50, 1e-2);
}

// ---- callbacks ----

TEST_F(TweenTest, CallbacksRunInOrder) {
    std::vector<std::string> log;
    // Two frames per loop and two loops give four updates. Within a frame the update comes before
    // the step, and the last step before the completion.
    Tweens::Value(0.0f, 1.0f, 2 / 60.0f, [](float) {})
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); });
    // Two frames more than the four needed would expose callbacks that fire again after
    // completion.
    Frames(6);
    std::vector<std::string> want{"start",  "update", "update", "step",
                                  "update", "update", "step",   "complete"};
    EXPECT_EQ(log, want);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    int done = 0;
    Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {
    }).OnUpdate([] {
          // Throws on every update, so the tween must survive repeated exceptions and not just one
          // to reach its completion.
          throw std::runtime_error("boom");
      }).OnComplete([&] { done++; });
    Frames(10);
    EXPECT_EQ(done, 1);
    // Fatal on purpose: front() on an empty vector is undefined.
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().front().find("boom"), std::string::npos);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    GameObject* obj = Make();
    Tween t = Tweens::LocalMoveX(obj->transform(), 100, 1).SetEase(Ease::Linear);
    Frames(15);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // The pause outlasts what was left of a quarter-done move only in part, but any progress would
    // show: the x must still be 25, and 15 frames after Play it is 50.
    Frames(30);
    EXPECT_NEAR(obj->transform().localPosition().x, 25, 1e-2);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Frames(15);
    EXPECT_NEAR(obj->transform().localPosition().x, 50, 1e-2);
}

TEST_F(TweenTest, FlashEaseKeepsWholeFlashes) {
    float one = -1, two = -1;
    // The default overshoot makes one flash: it ends on the end value.
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { one = x; }).SetEase(Ease::OutFlash);
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { two = x; }).SetEase(Ease::OutFlash, 2);
    // At half time the single flash is on its way up at 0.75, while with two flashes the first has
    // just peaked at 1 and the second brings the value back to 0.
    Frames(15);
    EXPECT_NEAR(one, 0.75f, 1e-3);
    EXPECT_NEAR(two, 1.0f, 1e-3);
    Frames(15);
    EXPECT_NEAR(one, 1.0f, 1e-3);
    EXPECT_NEAR(two, 0.0f, 1e-3);
}

// ---- values ----

TEST_F(TweenTest, ValueTweensOfEachType) {
    int i = -1;
    Vec2 v;
    Color c;
    Tweens::Value(0, 10, 0.5f, [&](int x) { i = x; }).SetEase(Ease::Linear);
    Tweens::Value(Vec2{0, 0}, Vec2{10, -10}, 0.5f, [&](Vec2 x) { v = x; }).SetEase(Ease::Linear);
    Tweens::Value(Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 0.5f, [&](Color x) {
        c = x;
    }).SetEase(Ease::Linear);
    Frames(8);  // 0.1333 s: 2.67 rounds to 3
    // Truncating 2.67 would give 2, so this tells rounding from a plain cast.
    EXPECT_EQ(i, 3);
    Frames(7);
    ExpectVec(v, {5, -5});
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.g, 0.25f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    Frames(15);
    EXPECT_EQ(i, 10);
}

// Stand-ins shaped like the UI components the fades and fills work on.
class FakeImage : public Component {
  public:
    Color color() const { return color_; }
    // The accessors carry the names and signatures of a real graphic's, which is how the tween
    // helpers can work on this type.
    void SetColor(Color c) { color_ = c; }
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f; }

  private:
    Color color_{0.2f, 0.4f, 0.6f, 1};
    float fill_ = 1;
};
class FakeGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

  private:
    // Starts at 0 so that a fade to 0.8 has a visible midpoint of 0.4.
    float alpha_ = 0;
};

TEST_F(TweenTest, FadesChangeOnlyAlphaAndFillsTheirAmount) {
    GameObject* obj = Make();
    auto* img = obj->AddComponent<FakeImage>();
    auto* group = obj->AddComponent<FakeGroup>();
    Tweens::Fade(img, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.8f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fill(img, 0.0f, 0.5f).SetEase(Ease::Linear);
    Frames(10);
    img->SetColor({1, 1, 1, img->color().a});  // tint changed mid-fade: kept
    Frames(5);
    EXPECT_NEAR(img->color().a, 0.5f, 1e-3);
    // Red stays at the value set mid-fade, so each step has to read the current colour and replace
    // only its alpha, not write back a colour stored at the start.
    EXPECT_FLOAT_EQ(img->color().r, 1);
    EXPECT_NEAR(group->alpha(), 0.4f, 1e-3);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-3);
    Frames(15);
    EXPECT_NEAR(img->color().a, 0, 1e-4);
    EXPECT_NEAR(group->alpha(), 0.8f, 1e-4);
    // Component tweens target the component.
    Tweens::Fade(img, 1.0f, 1);
    // Counts only the new fade: the earlier fade and fill on the same image have finished and are
    // no longer registered.
    EXPECT_EQ(Tweens::Kill(img), 1);
}

// ---- kill and complete ----

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Tween moveA = Tweens::LocalMoveX(a->transform(), 100, 0.5f);
    Tweens::Scale(a->transform(), 2.0f, 0.5f);
    Tweens::Scale(b->transform(), 2.0f, 0.5f);
    // Bound to the GameObject, which is a different target from its transform. Killing by
    // transform therefore takes the move and the scale, count 2, and leaves this one for Kill(a).
    Tween bound = Tweens::Value(0.0f, 1.0f, 0.5f, [](float) {}).SetTarget(a);
    Frames(5);
    Vec2 posA = a->transform().localPosition();
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_TRUE(bound.IsActive());
    EXPECT_EQ(Tweens::Kill(a), 1);
    Frames(30);
    // A plain kill leaves the object where it was; it neither jumps to the end nor returns to the
    // start.
    ExpectVec(a->transform().localPosition(), posA);
    ExpectVec(b->transform().localScale(), {2, 2});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillById) {
    int seven = 0, pulse = 0, other = 0;
    // Ids can be integers or strings. Each counter goes up once per frame, so after the kills at
    // frame 1 only the tween with id 8 goes on, to 6.
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { seven++; }).SetId(7);
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { pulse++; }).SetId("pulse");
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { other++; }).SetId(8);
    Frames(1);
    EXPECT_EQ(Tweens::KillById(7), 1);
    EXPECT_EQ(Tweens::KillById("pulse"), 1);
    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    Frames(5);
    EXPECT_EQ(seven, 1);
    EXPECT_EQ(pulse, 1);
    EXPECT_EQ(other, 6);
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEnd) {
    GameObject* obj = Make();
    int done = 0;
    Tween t = Tweens::LocalMoveX(obj->transform(), 100, 1).OnComplete([&] { done++; });
    Frames(3);
    // Kill(true) applies the end value and runs the completion before it returns, so the checks
    // need no frame in between.
    t.Kill(true);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());

    Tween u = Tweens::Scale(obj->transform(), 3.0f, 1).SetDelay(2).OnComplete([&] { done++; });
    // Completing works during the delay too: the tween has not started, yet the scale must reach 3
    // at once.
    u.Complete();
    ExpectVec(obj->transform().localScale(), {3, 3});
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(u.IsActive());

    // Endless loops have no end to jump to.
    Tween w = Tweens::Rotate(obj->transform(), 360, 1, RotateMode::FastBeyond360).SetLoops(-1);
    w.Complete();
    EXPECT_TRUE(w.IsActive());
    // Without an end to complete to, the endless tween is simply dropped, but it still counts as
    // one killed.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_FALSE(w.IsActive());
    Frames(2);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, KillingItselfInsideItsCallbacksIsSafe) {
    int updates = 0, done = 0;
    // Declared before the tween is made so that the callback can capture the handle by reference;
    // by the time an update runs, the assignment has filled it in.
    Tween t;
    t = Tweens::Value(0.0f, 1.0f, 0.5f, [](float) {})
            .OnUpdate([&] {
                updates++;
                if (updates == 3) t.Kill();
            })
            .OnComplete([&] { done++; });
    Frames(40);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(done, 0);

    // Completing from its own update finishes it once.
    int updates2 = 0, done2 = 0;
    Tween u;
    u = Tweens::Value(0.0f, 1.0f, 0.5f, [](float) {})
            .OnUpdate([&] {
                // The test must be for equality: completing calls this callback again with the
                // count at 3, and a check for 2 or more would call Kill again from inside the
                // first Kill.
                if (++updates2 == 2) u.Kill(true);
            })
            .OnComplete([&] { done2++; });
    Frames(40);
    EXPECT_EQ(done2, 1);
    EXPECT_EQ(updates2, 3);  // the jump to the end updates once more
}

// ---- destroyed targets ----

TEST_F(TweenTest, ADestroyedTargetNeverCallsBack) {
    GameObject* obj = Make();
    int updates = 0, done = 0;
    Tweens::LocalMoveX(obj->transform(), 100, 1).OnUpdate([&] { updates++; }).OnComplete([&] {
        done++;
    });
    Frames(10);
    Destroy(obj);  // at the end of the next frame
    Frames(1);
    // Taken after the frame that carries out the destruction, because that frame may still update
    // the tween first.
    const int atDestroy = updates;
    // With the 11 frames before, this goes past the full 60, so a surviving tween would have
    // completed.
    Frames(60);
    EXPECT_EQ(updates, atDestroy);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATargetDestroyedInsideItsOwnCallbackStopsTheRest) {
    GameObject* obj = Make();
    int steps = 0, done = 0;
    Tweens::Scale(obj->transform(), 0.0f, 0.1f)
        .OnUpdate([&] {
            // The scale reaches 0 only on the last update, the same frame in which the step and
            // completion callbacks would follow. Destroying the object there must suppress both.
            if (obj->transform().localScale().x == 0) DestroyImmediate(obj);
        })
        .OnStepComplete([&] { steps++; })
        .OnComplete([&] { done++; });
    Frames(10);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, AComponentTargetDestroyedDuringTheDelayNeverStarts) {
    GameObject* obj = Make();
    auto* img = obj->AddComponent<FakeImage>();
    int starts = 0, steps = 0;
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { steps++; })
        .SetTarget(img)
        .SetDelay(0.2f)
        .OnStart([&] { starts++; });
    Frames(2);
    // Only the component goes; its GameObject lives on. The tween must therefore watch the
    // component it was bound to. Two frames are well inside the 12-frame delay.
    Destroy(img);
    Frames(30);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(steps, 0);
}

TEST_F(TweenTest, ATweenOnAnotherTweensVictimIsSkippedThatFrame) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    int bUpdates = 0;
    Tweens::Value(0.0f, 1.0f, 1, [](float) {}).OnUpdate([&] {
        // Runs in the first frame, ahead of b's tween, which was made later. Clearing b afterwards
        // keeps later updates from destroying it twice.
        if (b) DestroyImmediate(b);
        b = nullptr;
    });
    Tweens::Scale(a->transform(), 2.0f, 1);
    Tweens::LocalMoveX(b->transform(), 10, 1).OnUpdate([&] { bUpdates++; });
    Frames(5);
    EXPECT_EQ(bUpdates, 0);
    // The destroying tween and the one on a remain; b's has been removed.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
}

// ---- engine reset ----

TEST_F(TweenTest, EngineResetDropsEveryTween) {
    int steps = 0;
    Tweens::Value(0.0f, 1.0f, 1, [&](float) { steps++; });
    Frames(1);
    // Drops tweens without running them again, so the step count stays at 1 over the next ten
    // frames.
    Engine::Get().Reset();
    Frames(10);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // And tweens made afterwards run.
    Tweens::Value(0.0f, 1.0f, 1, [&](float) { steps++; });
    Frames(1);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace eng::test
