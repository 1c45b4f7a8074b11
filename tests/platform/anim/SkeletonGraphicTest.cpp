// The skeletal-animation stand-in: states on tracks, loops, completion
// events, queued animations and visible motion.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace eng;

// Steps an AnimationState by hand to check when its events fire, then drives one through a
// SkeletonGraphic on a canvas. Entries sit on track 0 and time passes through Update, or through
// Step once a component owns the state. Handlers can hang on the whole state or on a single entry,
// and the tests count calls on both. Names outside the known list must throw.
TEST(AnimationStateTest, LoopsCompleteEveryCycleSinglePlaysOnce) {
    AnimationState s;
    s.SetDuration("tweak", 0.5f);
    std::vector<std::string> log;
    s.Complete.Add([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
    s.End.Add([&](TrackEntry& e) { log.push_back("end " + e.animationName()); });
    auto loop = s.SetAnimation(0, "tweak", true);
    int own = 0;
    // This handler belongs to one entry, while the two on the state hear both animations.
    loop->Complete.Add([&](TrackEntry&) { own++; });
    for (int i = 0; i < 66; i++) s.Update(1 / 60.f);  // 1.1 s: two loops
    EXPECT_EQ(own, 2);
    s.SetAnimation(0, "idle", false);
    for (int i = 0; i < 180; i++) s.Update(1 / 60.f);  // 3 s of a 1 s animation
    // The end of the old entry is logged when it is replaced, before the new one completes. There
    // is no "end idle" yet: a finished single play stays current until something clears or
    // replaces it.
    EXPECT_EQ(log, (std::vector<std::string>{"complete tweak", "complete tweak", "end tweak",
                                             "complete idle"}));
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");  // holds its last pose
    s.ClearTrack(0);
    EXPECT_EQ(log.back(), "end idle");
    EXPECT_FALSE(s.GetCurrent(0));
}

TEST(AnimationStateTest, QueuedAnimationsFollowAndUnknownNamesThrow) {
    AnimationState s;
    s.SetKnownAnimations({"fly_3", "idle"});
    s.SetDuration("fly_3", 0.35f);
    s.SetAnimation(0, "fly_3", false);
    s.AddAnimation(0, "idle", true, 0);
    // 0.2 s is short of the 0.35 s duration, so the queued entry waits; the second step reaches
    // 0.4 s and moves on to it.
    s.Update(0.2f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "fly_3");
    s.Update(0.2f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
    EXPECT_THROW(s.SetAnimation(0, "dance", true), std::invalid_argument);
    // A rejected name must leave the track as it was, not cleared or half replaced.
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
}

class SkeletonGraphicTest : public uitest::UiTest {};

TEST_F(SkeletonGraphicTest, StartsItsStartingAnimationAndMovesWhilePlaying) {
    GameObject* canvas = MakeCanvas();
    GameObject* g = GameObject::Create("Figure", canvas);
    // Kept inactive while it is set up, so the names and the starting animation are in place on
    // activation. The start is then expected at once, without a step between.
    g->SetActive(false);
    g->transform().SetSizeDelta({600, 600});
    auto* sk = g->AddComponent<SkeletonGraphic>();
    sk->SetSprite(uitest::SolidSprite(32, 64, {1, 0, 1, 1}));
    sk->SetAnimationNames({"idle", "tweak", "rate5"});
    sk->SetStartingAnimation("idle", true);
    g->SetActive(true);
    ASSERT_TRUE(sk->AnimationState().GetCurrent(0));
    EXPECT_EQ(sk->AnimationState().GetCurrent(0)->animationName(), "idle");

    int completes = 0;
    auto e = sk->AnimationState().SetAnimation(0, "tweak", false);
    e->Complete.Add([&](TrackEntry&) { completes++; });
    Pixels first = Frame();
    Step(15);
    Pixels later = Frame();
    EXPECT_NE(first.data, later.data);  // the bounce moved it
    Step(60);
    EXPECT_EQ(completes, 1);
    EXPECT_THROW(sk->AnimationState().SetAnimation(0, "unknown", true), std::invalid_argument);
}

}  // namespace
