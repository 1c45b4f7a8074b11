/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them. Each
 * test builds a sequence, steps frames and compares positions, scales and callback counts. The
 * expected numbers rest on 60 frames a second, so 0.25 s is 15 frames, and on linear easing
 * wherever a halfway value is compared. The later tests cover nesting, killing, destroyed targets
 * and a tween that is already running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"

namespace eng::test {
namespace {

class SequenceTest : public TweenTest {
  protected:
    // Reads the frame counter and steps nothing; callbacks use it to note when they ran. Tests
    // compare it with plain numbers such as 15 and 45, so it has to start from 0 in each test.
    static int64_t Frame() { return Time::frameCount(); }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackKeepTheirTimes) {
    GameObject* obj = Make();
    RectTransform& t = obj->transform();
    int64_t callbackFrame = -1, insertedStart = -1, done = 0;
    Sequence s = Tweens::NewSequence();
    // The move and the joined scale fill 0 to 0.5 s, the pause lasts until 0.75, the callback sits
    // there, and the second move runs from 0.75 to 1.0. The inserted tween takes 0.25 to 0.5 and
    // does not push anything back.
    s.Append(Tweens::LocalMoveX(t, 100, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { callbackFrame = Frame(); })
        .Append(Tweens::LocalMoveY(t, 50, 0.25f).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::Value(0.0f, 1.0f, 0.25f, [](float) {}).OnStart([&] {
            insertedStart = Frame();
        }))
        .OnComplete([&] { done++; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 50, 1e-2);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3);
    EXPECT_EQ(insertedStart, 15);
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 100, 1e-3);
    EXPECT_NEAR(t.localScale().x, 2, 1e-3);
    Frames(15);
    // The callback sits at 0.75 s, which is 45 frames.
    EXPECT_EQ(callbackFrame, 45);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-3);
    Frames(9);
    // The move along y has had 9 of its 15 frames, and 9 / 15 of 50 is 30.
    EXPECT_NEAR(t.localPosition().y, 30, 1e-2);
    Frames(6);
    EXPECT_NEAR(t.localPosition().y, 50, 1e-3);
    EXPECT_EQ(done, 1);
    // All 60 frames have been played, and a completed sequence is no longer active.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChainedTweensOfOneTargetStartWhereThePreviousEnded) {
    GameObject* obj = Make();
    RectTransform& t = obj->transform();
    t.SetLocalScale({0.5f, 0.5f});
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, 1.1f, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(t, 1.0f, 0.1f).SetEase(Ease::Linear));
    Frames(6);
    // Six of 12 frames from 0.5 towards 1.1 give 0.8.
    EXPECT_NEAR(t.localScale().x, 0.8f, 1e-3);
    Frames(9);
    // The first tween ended at 1.1 on frame 12, and 3 of the next 6 frames towards 1.0 give 1.05.
    // Had the second tween taken its start value when it was built, it would have run from 0.5 and
    // be at 0.75 here.
    EXPECT_NEAR(t.localScale().x, 1.05f, 1e-3);
    Frames(3);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-3);
}

TEST_F(SequenceTest, RestartLoopsRewindTheirTweens) {
    GameObject* obj = Make();
    RectTransform& t = obj->transform();
    int calls = 0, steps = 0, done = 0;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 100, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls++; })
        .SetLoops(2)
        .OnStepComplete([&] { steps++; })
        .OnComplete([&] { done++; });
    Frames(30);
    EXPECT_EQ(calls, 1);
    Frames(15);
    // Fifteen frames into the second loop the move is halfway again, so it went back to 0 and did
    // not carry on from 100.
    EXPECT_NEAR(t.localPosition().x, 50, 1e-2);
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 100, 1e-3);
    EXPECT_EQ(calls, 2);
    // The step callback runs at the end of both loops, the last included, while completion is
    // reported once.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, YoyoPlaysBackAndPassesCallbacksBothWays) {
    GameObject* obj = Make();
    RectTransform& t = obj->transform();
    std::vector<int64_t> calls;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 100, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { calls.push_back(Frame()); })
        .SetLoops(2, LoopType::Yoyo);
    Frames(30);
    EXPECT_NEAR(t.localPosition().x, 100, 1e-3);
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 50, 1e-2);
    // This makes 61 frames, one past the nominal end at 60.
    Frames(16);
    EXPECT_NEAR(t.localPosition().x, 0, 1e-3);
    // The callback is passed at frame 15 on the way out. The way back starts at frame 30 and
    // reaches the same point 15 frames later, at 45.
    EXPECT_EQ(calls, (std::vector<int64_t>{15, 45}));
}

TEST_F(SequenceTest, NestedSequencesAndUnscaledTime) {
    GameObject* obj = Make();
    RectTransform& t = obj->transform();
    int inner = 0;
    Sequence in = Tweens::NewSequence();
    in.Append(Tweens::LocalMoveX(t, 100, 0.25f).SetEase(Ease::Linear)).AppendCallback([&] {
        inner++;
    });
    // Only the outer sequence is set to unscaled time. The inner one has to follow it, or the time
    // scale of 0 would hold it still.
    Tweens::NewSequence().AppendInterval(0.25f).Append(in).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 0, 1e-3);
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 100, 1e-3);
    EXPECT_EQ(inner, 1);
    // Neither the outer sequence nor the nested one is left behind.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillByTargetReachesTweensInsideSequences) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    int done = 0;
    Tween s = Tweens::NewSequence()
                  .Append(Tweens::Scale(b->transform(), 2.0f, 0.2f))
                  .Append(Tweens::Scale(a->transform(), 2.0f, 0.2f))
                  .OnComplete([&] { done++; });
    Frames(2);
    // Two frames in, the tween of b is running and that of a has not begun. Killing by a's
    // transform still finds it and ends the whole sequence, which counts as 1.
    EXPECT_EQ(Tweens::Kill(a->transform()), 1);
    EXPECT_FALSE(s.IsActive());
    Frames(30);
    EXPECT_EQ(done, 0);
    // The tween of a never got its turn, so the scale is untouched.
    EXPECT_NEAR(a->transform().localScale().x, 1, 1e-6);
}

TEST_F(SequenceTest, ANestedTargetDestroyedKillsTheSequenceSilently) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    int calls = 0, done = 0;
    Tweens::NewSequence()
        .Append(Tweens::Scale(a->transform(), 2.0f, 0.2f))
        .AppendCallback([&] { calls++; })
        .Append(Tweens::Scale(b->transform(), 2.0f, 0.2f))
        .OnComplete([&] { done++; });
    Frames(3);
    // Only the first tween, on a, is running at this point. Losing the target of a later one is
    // enough to stop everything.
    Destroy(b);
    Frames(1);
    // The scale is read after one more frame, by which time the sequence must have stopped. It
    // then has to hold that value, neither finishing nor going back.
    const float stoppedAt = a->transform().localScale().x;
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(done, 0);
    EXPECT_LT(stoppedAt, 2.0f);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, stoppedAt);
}

TEST_F(SequenceTest, ATweenThatAlreadyRunsCannotJoin) {
    GameObject* obj = Make();
    Tween running = Tweens::LocalMoveX(obj->transform(), 100, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    Sequence s = Tweens::NewSequence();
    s.Append(running);
    // The append is refused with a log line instead of an exception, so the sequence stays empty.
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    EXPECT_FALSE(LogLines().empty());
    // With the frame before, this makes the full 30 frames of 0.5 s: the refused tween plays on by
    // itself.
    Frames(29);
    EXPECT_NEAR(obj->transform().localPosition().x, 100, 1e-3);
}

TEST_F(SequenceTest, ACallbackMayKillItsSequence) {
    int after = 0;
    Sequence s = Tweens::NewSequence();
    // The kill comes from inside the sequence's own update, which must then go no further. The
    // second callback would be due after 6 frames, well within the 20 stepped. The lambda holds s
    // by reference, so s has to outlive the frames.
    s.AppendCallback([&] { s.Kill(); }).AppendInterval(0.1f).AppendCallback([&] { after++; });
    Frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace eng::test
