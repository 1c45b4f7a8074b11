/*
 * These tests drive AnimationPopup through its whole life: enabled, shown, hidden, then put to
 * sleep or destroyed. A test builds a sleeping popup with Make, sets its options, wakes it with
 * Open and steps frames. It then compares the content's scale and position, the background's alpha
 * and the recorded list of callbacks with what is due at that moment. Two clocks matter: the show
 * and hide animations run on real time, while the show delay, the auto-hide and the hook after a
 * show count game time, so tests stop the game clock to tell them apart. The last test checks the
 * same behaviour on popups built from layouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/foundation/GameSceneFixture.h"
#include "foundation/AnimationPopup.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using eng::GameObject;
using eng::Vec2;

namespace {

// The waits below are built from this duration plus a small margin, but some also rely on its
// size, such as the 20-frame loop and the three frames before an early hide. Check those when the
// duration changes.
constexpr float kAnim = AnimationPopup::ANIMATION_DURATION;

// The raw pointers follow the popup made last, so a second Make turns Scale, Pos, BgAlpha and Open
// towards the new one. After a reset or a destroy they must be set again before use.
class AnimationPopupTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The off-screen positions in kTypes are worked out for this screen size.
        UsePhoneScreen();
        canvas_ = MakeCanvas();
    }

    // A popup as the layouts make them: a stretched dimming image with a Panel
    // child. It stays asleep until Open().
    AnimationPopup* Make(PopupAnimationType type, bool withContent = true) {
        root_ = GameObject::Create("Popup", canvas_);
        // Put to sleep before the component is added, so that options set after Make, such as
        // showDelay or destroyOnHide, are in place at the first enable.
        root_->SetActive(false);
        root_->transform().SetAnchors({0, 0}, {1, 1});
        root_->transform().SetSizeDelta({0, 0});
        bg_ = root_->AddComponent<eng::Image>();
        bg_->SetColor({0.2f, 0.1f, 0.2f, 0.65f});
        if (withContent) {
            panel_ = GameObject::Create("Panel", root_);
            panel_->transform().SetSizeDelta({900, 600});
            panel_->transform().SetAnchoredPosition({0, 40});
        }
        auto* a = root_->AddComponent<AnimationPopup>();
        a->background = bg_;
        // Without content this passes on the null that panel_ starts with, and Scale and Pos must
        // then not be called.
        a->content = panel_;
        a->animationType = type;
        // The three callbacks write to one list, so a single comparison checks their order, their
        // direction and that none came twice.
        a->onAnimationStart = [this](bool s) { calls_.push_back(std::string("start:") + Word(s)); };
        a->onCompleted = [this](bool s) { calls_.push_back(std::string("completed:") + Word(s)); };
        a->onAnimationCompleted = [this](bool s) {
            calls_.push_back(std::string("animationCompleted:") + Word(s));
        };
        return a;
    }
    void Open() { root_->SetActive(true); }

    static const char* Word(bool show) { return show ? "show" : "hide"; }
    Vec2 Scale() const { return panel_->transform().localScale(); }
    Vec2 Pos() const { return panel_->transform().anchoredPosition(); }
    float BgAlpha() const { return bg_->color().a; }
    // Frames of real time (the game clock may stand still).
    void RealFrames(float seconds) { Frames(int(seconds * 60.f + 0.5f)); }

    GameObject* canvas_ = nullptr;
    GameObject* root_ = nullptr;
    GameObject* panel_ = nullptr;
    eng::Image* bg_ = nullptr;
    std::vector<std::string> calls_;
};

struct TypeCase {
    PopupAnimationType type;
    Vec2 hiddenScale;  // content scale when hidden
    Vec2 hiddenPos;    // content anchored position when hidden
};

// Screen 1080 x 1920: sideways types leave by two screen widths, moveDown by
// one screen height below where the content stands.
const TypeCase kTypes[] = {
    {PopupAnimationType::scale, {0, 0}, {0, 40}},
    {PopupAnimationType::scaleHorizontal, {0, 1}, {0, 40}},
    {PopupAnimationType::scaleVetical, {1, 0}, {0, 40}},
    {PopupAnimationType::moveLeft, {1, 1}, {-2160, 40}},
    {PopupAnimationType::moveRight, {1, 1}, {2160, 40}},
    {PopupAnimationType::moveDown, {1, 1}, {0, 40 - 1920}},
};

TEST_F(AnimationPopupTest, EveryTypeShowsAndHidesOnRealTimeWhileGameTimeStands) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(int(c.type));
        // Each pass starts from an empty engine and a fresh clock, so the canvas and popup of the
        // pass before are gone and are built again.
        eng::Engine::Get().Reset();
        eng::Time::Reset();
        canvas_ = MakeCanvas();
        calls_.clear();
        AnimationPopup* a = Make(c.type);
        eng::Time::SetTimeScale(0);
        Open();

        // The show starts from the hidden state with the background clear.
        EXPECT_FALSE(a->isAnimationCompleted);
        // Checked before any frame has run: enabling alone must put the popup in its hidden state,
        // or it would flash at full size.
        EXPECT_FLOAT_EQ(BgAlpha(), 0);
        EXPECT_EQ(Scale(), c.hiddenScale);
        EXPECT_EQ(Pos(), c.hiddenPos);
        RealFrames(kAnim * 0.5f);
        // Half-way: moving, not yet there.
        EXPECT_FALSE(a->isAnimationCompleted);
        // A straight fade to 0.9 would stand at 0.45 here; the wide bounds leave room for easing.
        EXPECT_GT(BgAlpha(), 0.2f);
        EXPECT_LT(BgAlpha(), 0.7f);
        // A scale type does not move and a move type does not scale, so only the property that
        // differs when hidden is checked.
        if (c.hiddenPos != Vec2(0, 40)) EXPECT_NE(Pos(), Vec2(0, 40));
        if (c.hiddenScale != Vec2(1, 1)) EXPECT_NE(Scale(), Vec2(1, 1));
        RealFrames(kAnim);
        EXPECT_TRUE(a->isAnimationCompleted);
        EXPECT_EQ(Scale(), Vec2(1, 1));
        EXPECT_NEAR(Pos().x, 0, 1e-3);
        EXPECT_NEAR(Pos().y, 40, 1e-3);
        // The fade ends at 0.9 and not at the 0.65 that Make gave the image, so its target does
        // not come from the image's colour.
        EXPECT_NEAR(BgAlpha(), 0.9f, 1e-5);
        // animationCompleted is absent because after a show it waits on game time, which stands
        // still. The hide below reports it even so, as that path has no such wait.
        EXPECT_EQ(calls_, (std::vector<std::string>{"start:show", "completed:show"}));
        EXPECT_DOUBLE_EQ(eng::Time::time(), 0);

        calls_.clear();
        a->OnHide();
        RealFrames(kAnim * 0.5f);
        EXPECT_TRUE(root_->activeSelf());
        RealFrames(kAnim);
        EXPECT_FALSE(root_->activeSelf());
        EXPECT_TRUE(a->isAnimationCompleted);
        EXPECT_NEAR(Scale().x, c.hiddenScale.x, 1e-4);
        EXPECT_NEAR(Scale().y, c.hiddenScale.y, 1e-4);
        EXPECT_NEAR(Pos().x, c.hiddenPos.x, 1e-3);
        EXPECT_NEAR(Pos().y, c.hiddenPos.y, 1e-3);
        EXPECT_NEAR(BgAlpha(), 0, 1e-5);
        EXPECT_EQ(calls_, (std::vector<std::string>{"start:hide", "completed:hide",
                                                    "animationCompleted:hide"}));
    }
}

TEST_F(AnimationPopupTest, ScaleTypesOvershootOnShowAndAnchorOnTheUntouchedAxes) {
    AnimationPopup* a = Make(PopupAnimationType::scaleVetical);
    Open();
    float maxY = 0;
    // The 20 frames must cover the whole show, since completion is checked right after the loop.
    // The peak is kept because the overshoot is gone again by the end.
    for (int i = 0; i < 20; i++) {
        Frames(1);
        maxY = std::max(maxY, Scale().y);
        EXPECT_FLOAT_EQ(Scale().x, 1);
    }
    EXPECT_GT(maxY, 1.01f);  // out-back swings past the end
    EXPECT_TRUE(a->isAnimationCompleted);
}

TEST_F(AnimationPopupTest, AfterShowTheCompletedHookWaitsHalfAGameSecond) {
    Make(PopupAnimationType::scale);
    Open();
    RealFrames(kAnim + 0.05f);
    ASSERT_EQ(calls_.back(), "completed:show");
    // Game time stands: the hook waits.
    eng::Time::SetTimeScale(0);
    RealFrames(2);
    EXPECT_EQ(calls_.back(), "completed:show");
    eng::Time::SetTimeScale(1);
    // Up to about 0.05 s of the half second may have passed before the clock stopped. Adding 0.4
    // gives at most about 0.45, still too early; a further 0.15 gives at least 0.55, which is past
    // it.
    Run(0.4);
    EXPECT_EQ(calls_.back(), "completed:show");
    Run(0.15);
    EXPECT_EQ(calls_.back(), "animationCompleted:show");
}

TEST_F(AnimationPopupTest, ShowDelayHidesTheContentAndCountsGameTime) {
    struct Case {
        bool delayInitOnly;
        // Whether the delay applies again when the popup is opened a second time.
        bool secondWaits;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayInitOnly);
        eng::Engine::Get().Reset();
        eng::Time::Reset();
        canvas_ = MakeCanvas();
        calls_.clear();
        AnimationPopup* a = Make(PopupAnimationType::scale);
        a->showDelay = 1;
        a->delayInitOnly = c.delayInitOnly;
        Open();
        EXPECT_EQ(Scale(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(BgAlpha(), 0);
        // Time scale 0 holds the delay.
        eng::Time::SetTimeScale(0);
        RealFrames(2);
        EXPECT_TRUE(calls_.empty());
        eng::Time::SetTimeScale(1);
        Run(0.9);
        EXPECT_TRUE(calls_.empty());
        EXPECT_EQ(Scale(), Vec2(0, 0));
        // Passes the one-second delay by 0.1 s and leaves time for the animation. Only two calls
        // are expected, as the last hook is due half a second after completion.
        Run(0.2 + kAnim);
        EXPECT_EQ(Scale(), Vec2(1, 1));
        ASSERT_EQ(calls_.size(), 2u);

        // Closed and opened again.
        root_->SetActive(false);
        calls_.clear();
        Open();
        if (c.secondWaits) {
            EXPECT_TRUE(calls_.empty());
            EXPECT_EQ(Scale(), Vec2(0, 0));
        } else {
            ASSERT_FALSE(calls_.empty());
            EXPECT_EQ(calls_[0], "start:show");
        }
    }
}

TEST_F(AnimationPopupTest, ShowDurationHidesAfterEachEnableInGameTime) {
    AnimationPopup* a = Make(PopupAnimationType::moveDown);
    a->showDuration = 3;
    Open();
    Run(2.9);
    EXPECT_TRUE(root_->activeSelf());
    // The remaining 0.1 s reaches the three seconds, then the hide animation has to play out
    // before the popup goes inactive.
    Run(0.1 + kAnim + 0.05);
    EXPECT_FALSE(root_->activeSelf());

    Open();
    Run(1);
    // A stopped game clock holds the auto-hide off.
    eng::Time::SetTimeScale(0);
    RealFrames(5);
    EXPECT_TRUE(root_->activeSelf());
    eng::Time::SetTimeScale(1);
    // Makes 2.9 game seconds since the second enable, although more than five real seconds have
    // gone by.
    Run(1.9);
    EXPECT_TRUE(root_->activeSelf());
    Run(0.1 + kAnim + 0.05);
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(AnimationPopupTest, DestroyOnHideRemovesThePopupOtherwiseItCanShowAgain) {
    AnimationPopup* a = Make(PopupAnimationType::moveRight);
    a->destroyOnHide = true;
    Open();
    RealFrames(kAnim + 0.05f);
    calls_.clear();
    // The reference turns empty when the object is destroyed, which root_ cannot show. On this
    // path animationCompleted is not reported for the hide.
    eng::Ref<GameObject> popup(root_);
    a->OnHide();
    RealFrames(kAnim + 0.05f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls_, (std::vector<std::string>{"start:hide", "completed:hide"}));

    canvas_ = MakeCanvas("Canvas2");
    a = Make(PopupAnimationType::moveRight);
    Open();
    RealFrames(kAnim + 0.05f);
    a->OnHide();
    RealFrames(kAnim + 0.05f);
    ASSERT_TRUE(eng::Ref<GameObject>(root_));
    EXPECT_FALSE(root_->activeSelf());
    calls_.clear();
    Open();
    RealFrames(kAnim + 0.05f);
    // The hide left the content two screen widths to the right, so this shows that the popup still
    // knows its resting place.
    EXPECT_NEAR(Pos().x, 0, 1e-3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"start:show", "completed:show"}));
}

TEST_F(AnimationPopupTest, HideDuringTheShowIsDropped) {
    AnimationPopup* a = Make(PopupAnimationType::scale);
    a->destroyOnHide = true;
    Open();
    // Three frames must be fewer than the show takes, or the hide would be accepted.
    Frames(3);
    eng::Ref<GameObject> popup(root_);
    a->OnHide();
    RealFrames(1);
    // With destroyOnHide set, a hide that was merely postponed would have removed the popup within
    // this second. This check therefore comes before root_ is used.
    ASSERT_TRUE(popup);
    EXPECT_TRUE(root_->activeSelf());
    EXPECT_EQ(Scale(), Vec2(1, 1));
    EXPECT_EQ(calls_, (std::vector<std::string>{"start:show", "completed:show",
                                                "animationCompleted:show"}));
}

TEST_F(AnimationPopupTest, NoneShowsAndHidesAtOnceWithEachCallbackOnce) {
    AnimationPopup* a = Make(PopupAnimationType::none);
    // Switched off beforehand to prove that showing activates the content even when there is
    // nothing to animate.
    panel_->SetActive(false);
    Open();
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_FLOAT_EQ(BgAlpha(), 0.65f);  // no fade
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
    Run(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"start:show", "completed:show",
                                                "animationCompleted:show"}));

    calls_.clear();
    a->OnHide();
    EXPECT_FALSE(root_->activeSelf());
    EXPECT_FLOAT_EQ(BgAlpha(), 0.65f);
    // A further second lets any late or repeated callback turn up before the list is compared.
    Run(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"start:hide", "completed:hide",
                                                "animationCompleted:hide"}));
}

TEST_F(AnimationPopupTest, MissingContentCompletesAtOnceAndTheBackgroundStillFades) {
    AnimationPopup* a = Make(PopupAnimationType::scale, /*withContent=*/false);
    Open();
    // Completion follows the content alone: it is reported before any frame has run, while the
    // background still has its whole fade ahead.
    EXPECT_TRUE(a->isAnimationCompleted);
    EXPECT_EQ(calls_, (std::vector<std::string>{"start:show", "completed:show"}));
    RealFrames(kAnim + 0.05f);
    EXPECT_NEAR(BgAlpha(), 0.9f, 1e-5);
}

TEST_F(AnimationPopupTest, ReenablingDuringTheShowRestartsIt) {
    AnimationPopup* a = Make(PopupAnimationType::moveLeft);
    a->showDuration = 2;
    Open();
    RealFrames(0.1f);
    root_->SetActive(false);
    Open();
    RealFrames(kAnim + 0.05f);
    EXPECT_NEAR(Pos().x, 0, 1e-3);
    EXPECT_TRUE(a->isAnimationCompleted);
    // One auto-hide, counted from the second enable (at 2.1 s).
    Run(1.65);
    EXPECT_TRUE(root_->activeSelf());
    // Since the second enable, 1.85 s plus twice kAnim have now passed. That covers the two
    // seconds and the hide only while kAnim is at least about 0.15 s.
    Run(0.1 + kAnim + 0.05);
    EXPECT_FALSE(root_->activeSelf());
}

// The popup layouts carry the animation: the panel pops in on real time and
// the dimming ends at the shade the layout gives it.
TEST_F(AnimationPopupTest, PopupLayoutsPopInAndDimToTheirOwnShade) {
    struct Case {
        const char* layout;
        int dim;  // alpha of the layout's dimming colour, 0-255
    } cases[] = {
        {"UI/Common/PlainPopup", 0xA6},  {"UI/Edit/PopupDaily", 0xA6},
        {"UI/Edit/PopupError", 0x80},    {"UI/Edit/PopupUnlockItem", 0xA6},
        {"UI/Edit/PopupEditChar", 0xA6},
    };
    eng::Time::SetTimeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The popup comes out of the layout already enabled, so its show has begun without Open.
        // The fixture's root_, panel_ and bg_ stay null in this test.
        GameObject* popup = eng::Layouts::Instantiate(c.layout, canvas_);
        ASSERT_NE(popup, nullptr);
        auto* a = popup->GetComponent<AnimationPopup>();
        ASSERT_NE(a, nullptr);
        GameObject* panel = popup->FindChild("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(a->content.get(), panel);
        EXPECT_EQ(a->background.get(), popup->GetComponent<eng::Image>());
        EXPECT_EQ(panel->transform().localScale(), Vec2(0, 0));
        RealFrames(kAnim + 0.05f);
        EXPECT_EQ(panel->transform().localScale(), Vec2(1, 1));
        // 0xA6 is 166, so about 0.651, and 0x80 is 128, about 0.502. The tolerance is below one
        // step of 1/255, so a neighbouring shade fails.
        EXPECT_NEAR(popup->GetComponent<eng::Image>()->color().a, c.dim / 255.f, 0.002f);
        eng::DestroyImmediate(popup);
    }
}

}  // namespace
