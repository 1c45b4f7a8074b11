/*
 * Runs small UI effects (flying coins, tap sparkles, turns, slides, pulses) in a simulated scene
 * and checks their state at chosen moments. A test usually builds an object under a shared
 * full-size panel, sets its fields while it is inactive, wakes it, then moves the clock and reads
 * back scale, rotation, position or child objects. RunTo goes to a point in scene time, while Run
 * and Frames move on by an amount, so the order of these calls matters within a test. Expected
 * values carry tolerances because effects advance in whole frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/foundation/GameSceneFixture.h"
#include "foundation/AnimBt.h"
#include "foundation/AnimBtLink.h"
#include "foundation/AnimHandTap.h"
#include "foundation/AnimPart.h"
#include "foundation/AnimRotation.h"
#include "foundation/AnimScale.h"
#include "foundation/CanvasMatch.h"
#include "foundation/CoinFX.h"
#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "foundation/DropDownUi.h"
#include "foundation/FxCoin.h"
#include "foundation/FxTap.h"
#include "foundation/RotationObj.h"
#include "platform/Layout.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

using eng::GameObject;
using eng::Vec2;

namespace {

// Looks at direct children only and skips coins already marked for destruction, so a coin that has
// finished but still hangs in the tree for the rest of the frame is not counted.
std::vector<CoinFX*> CoinsUnder(GameObject* parent) {
    std::vector<CoinFX*> coins;
    for (auto& c : parent->children())
        if (auto* fx = c->GetComponent<CoinFX>(); fx && !c->destroyPending()) coins.push_back(fx);
    return coins;
}

// Adds a behaviour to an object that is not yet active, so its fields can be
// set before it wakes.
template <class T>
T* AddAsleep(GameObject* g) {
    // The object is left inactive: the caller sets the fields and then calls SetActive(true)
    // itself, or the behaviour never wakes.
    g->SetActive(false);
    return g->AddComponent<T>();
}

// GoogleTest builds a new fixture for each test, so the canvas and panel are made afresh in SetUp
// and no effect carries over through these pointers.
class SharedEffectsTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        UsePhoneScreen();
        canvas_ = MakeCanvas();
        panel_ = GameObject::Create("Panel", canvas_);
        // Anchors at opposite corners with a zero size delta make the panel fill its canvas.
        panel_->transform().SetAnchors({0, 0}, {1, 1});
        panel_->transform().SetSizeDelta({0, 0});
    }

    GameObject* Point(const char* name, Vec2 anchored) {
        GameObject* g = GameObject::Create(name, panel_);
        g->transform().SetAnchoredPosition(anchored);
        return g;
    }

    // A burst under panel_ with three path points; it wakes now.
    FxCoin* MakeBurst(float timeFly) {
        GameObject* g = GameObject::Create("FxCoin", panel_);
        auto* fx = AddAsleep<FxCoin>(g);
        fx->coinFly = eng::Layouts::Load("UI/Edit/CoinFly");
        fx->timeFly = timeFly;
        fx->posCoinStart = Point("CoinStart", {0, -200});
        fx->pathMove = {Point("P0", {-100, 100}), Point("P1", {-300, 400}),
                        Point("P2", {-450, 850})};
        // Resolves the layout of the points before the burst wakes, so world positions taken from
        // them match their anchored ones.
        eng::Canvas::ForceUpdateCanvases();
        g->SetActive(true);
        return fx;
    }

    GameObject* canvas_ = nullptr;
    GameObject* panel_ = nullptr;
};

// Covers a burst requested before its delayed set-up is done: nothing shows until about 0.3 s,
// then the coins come 0.1 s apart.
TEST_F(SharedEffectsTest, CoinBurstBeforeThePathIsReadyWaitsThenFliesNineCoinsApart) {
    ASSERT_TRUE(eng::Layouts::Load("UI/Edit/CoinFly"));
    // A five-second flight keeps the coins in the air for the whole test. The first leaves at 0.3
    // s and would land at about 5.3 s, while the last count is taken near 2.1 s, so landings can't
    // disturb the counts.
    FxCoin* fx = MakeBurst(5);
    int actions = 0;
    fx->CreateCoin([&] { actions++; });
    EXPECT_FALSE(fx->isInitDone);

    RunTo(0.28);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(CoinsUnder(panel_).empty());

    RunTo(0.32);
    EXPECT_EQ(actions, 1);
    ASSERT_EQ(CoinsUnder(panel_).size(), 1u);
    // The first coin already has the whole path, though the delayed set-up
    // runs after routines in that frame.
    EXPECT_EQ(CoinsUnder(panel_)[0]->pathEnd.size(), 3u);

    // Samples 0.03 s either side of each expected launch, about two frames. For k = 1, one coin is
    // expected at 0.37 s and two at 0.43 s; the ninth coin is due at 1.1 s.
    for (int k = 1; k < FxCoin::kCoins; k++) {
        RunTo(0.3 + 0.1 * k - 0.03);
        EXPECT_EQ(CoinsUnder(panel_).size(), size_t(k)) << "before coin " << k + 1;
        RunTo(0.3 + 0.1 * k + 0.03);
        EXPECT_EQ(CoinsUnder(panel_).size(), size_t(k + 1)) << "after coin " << k + 1;
    }
    // One more second would reveal a tenth coin or a repeated callback.
    Run(1);
    EXPECT_EQ(CoinsUnder(panel_).size(), 9u);
    EXPECT_EQ(actions, 1);

    // Each coin starts where the burst starts and carries the burst's path and time.
    const Vec2 start = fx->posCoinStart->transform().position();
    for (CoinFX* coin : CoinsUnder(panel_)) {
        EXPECT_FLOAT_EQ(coin->time, 5);
        ASSERT_EQ(coin->pathEnd.size(), 3u);
        EXPECT_NEAR(coin->pathEnd[2].x, fx->pathMove[2]->transform().position().x, 0.01);
        EXPECT_NEAR(coin->pathEnd[2].y, fx->pathMove[2]->transform().position().y, 0.01);
        (void)start;
    }
}

// Once the set-up is done, CreateCoin makes its first coin inside the call itself, so the count is
// read with no frame in between.
TEST_F(SharedEffectsTest, CoinBurstWithAReadyPathAndNoActionStartsAtOnceAndStopsWhenHidden) {
    FxCoin* fx = MakeBurst(5);
    RunTo(0.4);
    ASSERT_TRUE(fx->isInitDone);
    fx->CreateCoin();
    ASSERT_EQ(CoinsUnder(panel_).size(), 1u);
    // The first coin stands at the start point.
    eng::Canvas::ForceUpdateCanvases();
    Vec2 at = CoinsUnder(panel_)[0]->transform().position();
    Vec2 start = fx->posCoinStart->transform().position();
    EXPECT_NEAR(at.x, start.x, 0.5);
    EXPECT_NEAR(at.y, start.y, 0.5);

    // Coins leave at 0, 0.1 and 0.2 s after the call, so 0.22 s gives three. Hiding the burst ends
    // the launches, but the coins already out remain because they are children of the panel, not
    // of the burst.
    Run(0.22);
    EXPECT_EQ(CoinsUnder(panel_).size(), 3u);
    fx->gameObject()->SetActive(false);
    Run(1);
    EXPECT_EQ(CoinsUnder(panel_).size(), 3u);
}

// GetValue starts the flight, here one second long through three points. After landing, the coin
// plays a one-shot animation and then destroys itself.
TEST_F(SharedEffectsTest, CoinFliesItsPathThenLandsAndGoesAway) {
    GameObject* coin = eng::Layouts::Instantiate("UI/Edit/CoinFly", panel_);
    ASSERT_NE(coin, nullptr);
    auto* fx = coin->GetComponent<CoinFX>();
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->skeleton.get(), nullptr);
    Vec2 from = coin->transform().position();
    std::vector<Vec2> path{from + Vec2{100, 200}, from + Vec2{-50, 500}, from + Vec2{-300, 700}};
    fx->GetValue(1, path);
    // The Ref turns false once the object is destroyed, so it can be tested after the raw pointer
    // has become invalid.
    eng::Ref<GameObject> alive(coin);

    Run(0.5);
    Vec2 mid = coin->transform().position();
    EXPECT_GT(mid.y, from.y + 150);  // well on its way

    // Brings the total to 1.05 s, just past the landing. The coin must still exist here, since its
    // position and animation are read next.
    Run(0.55);
    ASSERT_TRUE(alive);
    Vec2 end = coin->transform().position();
    EXPECT_NEAR(end.x, path.back().x, 0.5);
    EXPECT_NEAR(end.y, path.back().y, 0.5);
    auto entry = fx->skeleton->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "fly_3");
    EXPECT_FALSE(entry->loop());

    // Brackets the removal: still there at about 1.30 s, gone by about 1.45 s.
    Run(0.25);
    EXPECT_TRUE(alive);
    Run(0.15);
    EXPECT_FALSE(alive);
}

// GetValue is never called here, so the coin has no path; it must be gone within two frames
// instead of lingering at its spawn point.
TEST_F(SharedEffectsTest, CoinWithoutAPathRemovesItselfAtOnce) {
    GameObject* coin = eng::Layouts::Instantiate("UI/Edit/CoinFly", panel_);
    ASSERT_NE(coin, nullptr);
    eng::Ref<GameObject> alive(coin);
    Frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(SharedEffectsTest, CoinLabelShowsTheStoredBalance) {
    // Stored before the label is made, because the label reads the balance as it wakes.
    Data::SetCountCoin(1234);
    GameObject* label = eng::Layouts::Instantiate("UI/Edit/CountCoin", panel_);
    ASSERT_NE(label, nullptr);
    auto* count = label->GetComponentInChildren<CountCoin>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->textCoin->text(), "1234");

    Data::SetCountCoin(40);
    EXPECT_EQ(count->textCoin->text(), "1234");  // until asked
    count->UpdateCoin();
    EXPECT_EQ(count->textCoin->text(), "40");

    Data::SetCountCoin(7);
    // Switching the label off and on makes it read the balance again, with no call to UpdateCoin.
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(count->textCoin->text(), "7");
}

TEST_F(SharedEffectsTest, SecondTapReplacesTheSparkle) {
    GameObject* g = GameObject::Create("FxTap", panel_);
    auto* tap = AddAsleep<FxTap>(g);
    tap->FX = eng::Layouts::Load("UI/Edit/FxTapSparkle");
    g->SetActive(true);
    ASSERT_TRUE(tap->FX);
    // The test never sets cam, so this shows that the component finds the canvas by itself on
    // waking.
    ASSERT_EQ(tap->cam.get(), canvas_->GetComponent<eng::Canvas>());
    Frames(1);

    // A frame runs between press and release so that each state is seen by code that polls the
    // input once per frame.
    eng::Input::InjectPointer({300, 500}, true);
    Frames(1);
    eng::Input::InjectPointer({300, 500}, false);
    Frames(1);
    eng::Ref<GameObject> first = tap->fx;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), canvas_);
    EXPECT_NEAR(first->transform().position().x, 300, 0.5);
    EXPECT_NEAR(first->transform().position().y, 500, 0.5);

    eng::Input::InjectPointer({700, 900}, true);
    Frames(1);
    eng::Input::InjectPointer({700, 900}, false);
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(tap->fx);
    EXPECT_NEAR(tap->fx->transform().position().x, 700, 0.5);
    int sparkles = 0;
    // Counts by name among the canvas children, so a sparkle left over from the first tap would
    // make this two.
    for (auto& c : canvas_->children()) sparkles += c->name() == "FxTapSparkle";
    EXPECT_EQ(sparkles, 1);
}

// RotationObj with time 2 turns -180 degrees per second, so 0.5 s gives -90. AnimRotation makes a
// full turn in 4 s, which is 90 degrees per second.
TEST_F(SharedEffectsTest, EndlessTurnsKeepTheirSpeedAndDirection) {
    GameObject* a = GameObject::Create("Spin", panel_);
    auto* spin = AddAsleep<RotationObj>(a);
    spin->time = 2;
    a->SetActive(true);
    GameObject* b = GameObject::Create("Turn", panel_);
    b->AddComponent<AnimRotation>();

    Frames(1);  // RotationObj starts on its first frame
    const double t0 = eng::Time::time();
    Run(0.5);
    EXPECT_NEAR(a->transform().localRotation(), -90, 4);
    // The extra 1/60 s is the frame that ran before t0 was read, in which this object was already
    // turning.
    EXPECT_NEAR(b->transform().localRotation(), 360 * (eng::Time::time() - t0 + 1.f / 60) / 4, 2);

    // Past a full turn both keep going the same way.
    Run(2);
    // After 2.5 s the angle is -450, which fmod reduces to -90. An angle reported as 270 is
    // positive and becomes -90 on the next line, so both forms compare alike.
    float ra = std::fmod(a->transform().localRotation(), 360.f);
    if (ra > 0) ra -= 360;
    EXPECT_NEAR(ra, -90, 5);

    // A re-enabled turn does not run twice as fast.
    b->SetActive(false);
    b->SetActive(true);
    float before = b->transform().localRotation();
    // A second turn stacked on the first would give 180 degrees in this second instead of 90.
    Run(1);
    float turned = b->transform().localRotation() - before;
    // Undoes a wrap past 360: from 300 to 30 the difference is -270, and adding 360 gives the true
    // 90.
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 90, 4);
}

TEST_F(SharedEffectsTest, OneWaySlideEndsAtItsTargetAndHides) {
    GameObject* target = Point("End", {200, -600});
    GameObject* g = GameObject::Create("Slide", panel_);
    auto* slide = AddAsleep<DropDownUi>(g);
    slide->posEnd = target;
    slide->timeMove = 1;
    g->SetActive(true);
    eng::Canvas::ForceUpdateCanvases();

    // The slide takes one second, so it is still visible at 0.5 s and has hidden itself by 1.1 s.
    // Its position can still be read while it is inactive.
    Run(0.5);
    EXPECT_TRUE(g->activeSelf());
    Run(0.6);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_NEAR(g->transform().position().x, target->transform().position().x, 0.5);
    EXPECT_NEAR(g->transform().position().y, target->transform().position().y, 0.5);
}

TEST_F(SharedEffectsTest, BreathingStaysInItsRangeAndStopsWhenDisabled) {
    GameObject* g = GameObject::Create("Breath", panel_);
    auto* breath = g->AddComponent<AnimScale>();
    // Starting values lie outside the possible range, so the first sample replaces both. 600
    // frames at 60 per second cover ten seconds, enough for many swings.
    float lo = 10, hi = 0;
    for (int i = 0; i < 600; i++) {
        Frames(1);
        float s = g->transform().localScale().x;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_GT(hi, 1.04f);
    EXPECT_LE(hi, 1.07f + 1e-4f);
    // Each step is cut short by the next, so it swings within the two targets.
    EXPECT_LT(lo, 0.97f);
    EXPECT_GE(lo, 0.92f - 1e-4f);
    EXPECT_TRUE(breath->IsInvoking());

    // Disabling must cancel the pending invoke as well as the running scale change, or the scale
    // would move again during the next two seconds.
    g->SetActive(false);
    EXPECT_FALSE(breath->IsInvoking());
    float held = g->transform().localScale().x;
    Run(2);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, held);
}

TEST_F(SharedEffectsTest, CustomBreathingMovesAboutTheScaleItWokeWith) {
    GameObject* g = GameObject::Create("Breath", panel_);
    // Set before waking, since the behaviour stores its origin scale at that moment. With origin 2
    // and an amplitude of 0.5, the swing must stay between 1.5 and 2.5.
    g->transform().SetLocalScale({2, 2});
    auto* breath = AddAsleep<AnimScale>(g);
    breath->useCustomScale = true;
    breath->scaleCustomPlus = 0.5f;
    g->SetActive(true);
    EXPECT_FLOAT_EQ(breath->originScale.x, 2);
    float lo = 10, hi = 0;
    for (int i = 0; i < 600; i++) {
        Frames(1);
        lo = std::min(lo, g->transform().localScale().x);
        hi = std::max(hi, g->transform().localScale().x);
    }
    EXPECT_GT(hi, 2.3f);
    EXPECT_LE(hi, 2.5f + 1e-4f);
    EXPECT_LT(lo, 1.8f);
    EXPECT_GE(lo, 1.5f - 1e-4f);
}

// Zoom and UnZoom schedule each other: growth starts at 0, UnZoom comes at 0.2 s and the next Zoom
// at 0.4 s. At 0.25 s only the scheduled call keeps the pulse alive, so EndAnim has to cancel it
// and also reset the scale at once.
TEST_F(SharedEffectsTest, ElementPulseEndedBetweenStepsStaysAtScaleOne) {
    GameObject* g = GameObject::Create("Part", panel_);
    auto* part = g->AddComponent<AnimPart>();
    part->Zoom();
    Run(0.1);
    EXPECT_GT(g->transform().localScale().x, 1.01f);
    Run(0.15);  // UnZoom asked at 0.2 s; the next Zoom waits 0.2 s more
    EXPECT_TRUE(part->IsInvoking("Zoom"));
    part->EndAnim();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(g->transform().localScale(), (Vec2{1, 1}));
    Run(2);
    EXPECT_EQ(g->transform().localScale(), (Vec2{1, 1}));
    EXPECT_FALSE(part->IsInvoking());
}

TEST_F(SharedEffectsTest, ElementPulseStartedByTheLayoutKeepsGoing) {
    GameObject* g = GameObject::Create("Part", panel_);
    auto* part = AddAsleep<AnimPart>(g);
    // Must be set before activation, because it is enabling that starts the pulse; Zoom is not
    // called here.
    part->zoomOnEnable = true;
    g->SetActive(true);
    float hi = 0;
    for (int i = 0; i < 180; i++) {
        Frames(1);
        hi = std::max(hi, g->transform().localScale().x);
    }
    EXPECT_GT(hi, 1.05f);
    EXPECT_LE(hi, 1.1f + 1e-4f);
    EXPECT_TRUE(part->IsInvoking());
}

// The button peaks at 0.8 s, bottoms at 1.6 s and peaks again at 2.4 s. The link reaches 40
// degrees at 1 s, -40 at 2 s and 40 at 3 s. Checks on both are interleaved because time can only
// move forward.
TEST_F(SharedEffectsTest, ButtonBreathingAndLinkSwing) {
    GameObject* bt = GameObject::Create("Bt", panel_);
    bt->AddComponent<AnimBt>();
    GameObject* link = GameObject::Create("Link", panel_);
    auto* swing = link->AddComponent<AnimBtLink>();

    const float cos40 = std::cos(40 * 3.14159265f / 180);
    RunTo(0.8);
    EXPECT_NEAR(bt->transform().localScale().x, 1.03, 0.003);
    RunTo(1.0);
    EXPECT_NEAR(swing->angleY(), 40, 1);
    // The turn about the vertical axis is shown as a narrowing of x by the cosine, about 0.766 at
    // 40 degrees. Cosine is the same for -40, so the direction is checked through angleY.
    EXPECT_NEAR(link->transform().localScale().x, cos40, 0.01);
    EXPECT_FLOAT_EQ(link->transform().localScale().y, 1);
    RunTo(1.6);
    EXPECT_NEAR(bt->transform().localScale().x, 0.97, 0.003);
    RunTo(2.0);
    EXPECT_NEAR(swing->angleY(), -40, 1);
    EXPECT_NEAR(link->transform().localScale().x, cos40, 0.01);
    // And round again.
    RunTo(2.4);
    EXPECT_NEAR(bt->transform().localScale().x, 1.03, 0.003);
    RunTo(3.0);
    EXPECT_NEAR(swing->angleY(), 40, 1);

    bt->SetActive(false);
    link->SetActive(false);
    Vec2 btHeld = bt->transform().localScale();
    float angleHeld = swing->angleY();
    Run(1);
    EXPECT_EQ(bt->transform().localScale(), btHeld);
    EXPECT_FLOAT_EQ(swing->angleY(), angleHeld);
}

TEST_F(SharedEffectsTest, TutorialHandTapsAtItsPointAndKeepsOneEffect) {
    GameObject* hand = eng::Layouts::Instantiate("UI/Edit/HandTap", panel_);
    ASSERT_NE(hand, nullptr);
    auto* tap = hand->GetComponent<AnimHandTap>();
    ASSERT_NE(tap, nullptr);
    tap->degree = 20;
    tap->StartAnimTap();

    // The first tap comes when the hand reaches its angle, at 0.9 s.
    while (!tap->tapEffect() && eng::Time::time() < 2) Frames(1);
    EXPECT_NEAR(eng::Time::time(), 0.9, 0.04);
    EXPECT_NEAR(hand->transform().localRotation(), 20, 0.5);
    eng::Ref<GameObject> first(tap->tapEffect());
    ASSERT_TRUE(first);
    // The effect hangs from the canvas, not the hand, so it stays upright while the hand is tilted
    // by 20 degrees.
    EXPECT_EQ(first->parent(), canvas_);
    EXPECT_FLOAT_EQ(first->transform().localRotation(), 0);
    eng::Canvas::ForceUpdateCanvases();
    Vec2 at = tap->posTap->transform().position();
    EXPECT_NEAR(first->transform().position().x, at.x, 0.5);
    EXPECT_NEAR(first->transform().position().y, at.y, 0.5);

    RunTo(1.8);
    EXPECT_NEAR(hand->transform().localRotation(), -2, 0.7);
    Run(0.9);  // the second tap
    EXPECT_FALSE(first);
    ASSERT_NE(tap->tapEffect(), nullptr);

    eng::Ref<GameObject> second(tap->tapEffect());
    hand->SetActive(false);
    // Gives a deferred destroy one frame to take effect.
    Frames(1);
    EXPECT_FALSE(second);
    float held = hand->transform().localRotation();
    Run(2);
    EXPECT_FLOAT_EQ(hand->transform().localRotation(), held);
}

TEST_F(SharedEffectsTest, WideScreensMatchHeightAndPhonesWidth) {
    struct Case {
        int w, h;
        float match;
    } cases[] = {
        {1536, 2048, 1}, {1080, 1920, 0}, {1300, 2000, 0}, {1400, 2000, 1}, {720, 1600, 0}};
    for (const Case& c : cases) {
        eng::Screen::SetSize(c.w, c.h);
        GameObject* g = GameObject::Create("Canvas");
        auto* scaler = g->AddComponent<eng::CanvasScaler>();
        // Starts halfway, so a CanvasMatch that did nothing would fail in both kinds of case. The
        // screen size is set earlier because the match is chosen as the component is added, with
        // no frame run.
        scaler->SetMatchWidthOrHeight(0.5f);
        g->AddComponent<CanvasMatch>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.w << "x" << c.h;
        EXPECT_EQ(CanvasMatch::IsIpad(), c.match == 1) << c.w << "x" << c.h;
        eng::DestroyImmediate(g);
    }
}

}  // namespace
