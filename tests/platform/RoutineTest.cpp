// Routines on the main loop: each kind of wait, nesting, stopping by handle,
// by deactivation and by destroy, failures, and the time scale.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Routine.h"
#include "tests/platform/CoreTestSupport.h"

namespace eng::coretest {
namespace {

using RoutineTest = CoreTest;

// Records its hooks and runs routines given to it.
class Host : public Recorder {};

// Adding the component already writes hook lines to the shared log, which is why many tests call
// Take() right after this to start from an empty one.
Host* MakeHost(const std::string& name) {
    auto* h = GameObject::Create(name)->AddComponent<Host>();
    return h;
}

// Records when its frame is freed.
struct FrameGuard {
    // Held as a local of a routine, the guard is destroyed when the body ends, throws, or is
    // dropped while waiting, so "freed" shows up in all three cases.
    std::string name;
    ~FrameGuard() { Record(name + " freed"); }
};

Routine Seconds(float s, const char* tag) {
    Record(std::string(tag) + " begin");
    co_await WaitSeconds(s);
    Record(std::string(tag) + " end");
}
Routine RealSeconds(float s, const char* tag) {
    Record(std::string(tag) + " begin");
    co_await WaitRealSeconds(s);
    Record(std::string(tag) + " end");
}
// Waits once after each number, so "done" comes n frames after the start: with n = 2 the start
// gives 0, the first step 1 and the second step done.
Routine FrameRoutine(int n, const char* tag) {
    FrameGuard g{tag};
    for (int i = 0; i < n; i++) {
        Record(std::string(tag) + " " + std::to_string(i));
        co_await NextFrame();
    }
    Record(std::string(tag) + " done");
}
Routine AtEndOfFrame() {
    Record("eof wait");
    co_await EndOfFrame();
    Record("eof resumed");
}
// The reference is kept in the routine's frame and read at each test of the condition, so the
// caller's bool must outlive the routine.
Routine Until(const bool& flag, const char* tag) {
    Record(std::string(tag) + " begin");
    co_await WaitUntil([&flag] { return flag; });
    Record(std::string(tag) + " end");
}
Routine While(const bool& flag) {
    co_await WaitWhile([&flag] { return flag; });
    Record("while end");
}

int64_t Frame() {
    return Time::frameCount();
}

TEST_F(RoutineTest, RunsToItsFirstWaitWhenStarted) {
    auto* h = MakeHost("H");
    Take();
    // The first line is written inside StartCoroutine, before any Step.
    h->StartCoroutine(FrameRoutine(2, "r"));
    EXPECT_EQ(Take(), (Lines{"r 0"}));
    EXPECT_EQ(Engine::Get().RoutineCount(), 1u);
    Step();
    // Fixes the place of waiting routines in a frame: after Update and before LateUpdate.
    EXPECT_EQ(Take(), (Lines{"H.Start", "H.Update", "r 1", "H.LateUpdate"}));
    Step();
    // The frame is freed in the same step in which the body ends, and the routine is no longer
    // counted.
    EXPECT_EQ(Take(), (Lines{"H.Update", "r done", "r freed", "H.LateUpdate"}));
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, NextFrameFromAHookWaitsForTheNextFrame) {
    struct Starter : Behaviour {
        std::vector<int64_t> at;
        // Start runs in frame 1 ahead of that frame's pass over the routines. That pass must not
        // satisfy the wait, or the list would begin 1, 1.
        void Start() override { StartCoroutine(Run()); }
        Routine Run() {
            at.push_back(Frame());
            co_await NextFrame();
            at.push_back(Frame());
            co_await NextFrame();
            at.push_back(Frame());
        }
    };
    auto* s = Make("S")->AddComponent<Starter>();
    // One step more than the routine needs, so an extra resume would have had its chance.
    Step(4);
    EXPECT_EQ(s->at, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    struct Starter : Recorder {
        void Update() override {
            Recorder::Update();
            // Started in one frame only, so the log holds a single wait and resume.
            if (Frame() == 1) StartCoroutine(AtEndOfFrame());
        }
    };
    Make("S")->AddComponent<Starter>();
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"S.Start", "S.Update", "eof wait", "S.LateUpdate", "eof resumed"}));
}

TEST_F(RoutineTest, GameAndRealSecondsAndTheTimeScale) {
    auto* h = MakeHost("H");
    h->StartCoroutine(Seconds(0.5f, "game"));
    h->StartCoroutine(RealSeconds(0.5f, "real"));
    // The counts fit a step of 1/60 second: 29 steps are about 0.483 s, and the 30th reaches 0.5
    // s.
    Step(29);
    EXPECT_TRUE(Only("end").empty());
    Step(1);
    EXPECT_EQ(Only("end"), (Lines{"game end", "real end"}));
    Take();

    h->StartCoroutine(Seconds(0.5f, "game"));
    h->StartCoroutine(RealSeconds(0.5f, "real"));
    // Set after both waits began, so the scale must act on a wait under way. 120 steps are 2 s of
    // real time and no game time, which leaves the game wait its full 0.5 s, or 30 steps at scale
    // 1.
    Time::SetTimeScale(0);
    Step(120);
    EXPECT_EQ(Only("end"), (Lines{"real end"}));  // real time goes on at scale 0
    Time::SetTimeScale(1);
    Step(30);
    // Only() filters the log without emptying it, so the earlier "real end" is still in front.
    EXPECT_EQ(Only("end"), (Lines{"real end", "game end"}));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsAFrame) {
    auto* h = MakeHost("H");
    Take();
    // A wait of zero must still suspend: "zero end" may not appear before StartCoroutine returns.
    h->StartCoroutine(Seconds(0, "zero"));
    EXPECT_EQ(Take(), (Lines{"zero begin"}));
    Step();
    EXPECT_EQ(Only("zero"), (Lines{"zero end"}));
}

TEST_F(RoutineTest, WaitUntilAndWhile) {
    auto* h = MakeHost("H");
    Take();
    bool ready = true;
    h->StartCoroutine(Until(ready, "held"));  // already holds: no wait at all
    EXPECT_EQ(Take(), (Lines{"held begin", "held end"}));
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);

    ready = false;
    bool busy = true;
    h->StartCoroutine(Until(ready, "wait"));
    h->StartCoroutine(While(busy));
    Step(5);
    EXPECT_TRUE(Only("end").empty());
    // Changing the bool resumes nothing by itself; the condition is tested again in the next step.
    ready = true;
    Step();
    EXPECT_EQ(Only("end"), (Lines{"wait end"}));
    busy = false;
    Step();
    EXPECT_EQ(Only("end"), (Lines{"wait end", "while end"}));
}

// depth is raised on entry and lowered after the wait, so it stays at 1 if the routine is dropped
// while waiting.
Routine Inner(int& depth) {
    depth++;
    Record("inner begin");
    co_await NextFrame();
    Record("inner end");
    depth--;
}
// The co_return is what makes this a coroutine, one that ends without ever suspending.
Routine Instant() {
    Record("instant");
    co_return;
}
Routine Outer(int& depth) {
    FrameGuard g{"outer"};
    Record("outer begin");
    co_await Instant();  // finishes at once: the parent goes on in the same step
    co_await Inner(depth);
    Record("outer after inner");
    co_await Inner(depth);
    Record("outer end");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEnd) {
    auto* h = MakeHost("H");
    Take();
    int depth = 0;
    h->StartCoroutine(Outer(depth));
    // All three lines come from StartCoroutine: the outer passes through the instant routine and
    // halts at the wait of the inner one.
    EXPECT_EQ(Take(), (Lines{"outer begin", "instant", "inner begin"}));
    EXPECT_EQ(depth, 1);
    Step();
    // The end of the first inner resumes the outer in the same pass, which starts the second inner
    // at once. The wait of that one then holds until the next step.
    EXPECT_EQ(Take(), (Lines{"H.Start", "H.Update", "inner end", "outer after inner", "inner begin",
                             "H.LateUpdate"}));
    Step();
    EXPECT_EQ(Only("outer"), (Lines{"outer end", "outer freed"}));
    EXPECT_EQ(depth, 0);
}

TEST_F(RoutineTest, StoppingTheOuterStopsTheInner) {
    auto* h = MakeHost("H");
    int depth = 0;
    RoutineId id = h->StartCoroutine(Outer(depth));
    Take();
    // Given the outer's id, this ends the whole chain, though it is the inner that is waiting.
    h->StopCoroutine(id);
    Step(3);
    // The frame is freed in the routine pass of the next step, between Update and LateUpdate, and
    // not inside StopCoroutine.
    EXPECT_EQ(Take(), (Lines{"H.Start", "H.Update", "outer freed", "H.LateUpdate", "H.Update",
                             "H.LateUpdate", "H.Update", "H.LateUpdate"}));
    EXPECT_EQ(depth, 1);  // the inner never got past its wait
}

TEST_F(RoutineTest, StopById) {
    auto* h = MakeHost("H");
    RoutineId a = h->StartCoroutine(FrameRoutine(5, "a"));
    RoutineId b = h->StartCoroutine(FrameRoutine(5, "b"));
    // Zero is what StartCoroutine returns when nothing was started, so a real id must differ from
    // it.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    Step();
    h->StopCoroutine(a);
    Take();
    Step(10);
    // The space in the filter keeps out other lines that merely contain an "a", such as the hook
    // names.
    EXPECT_EQ(Only("a "), (Lines{"a freed"}));
    EXPECT_EQ(Only("b done").size(), 1u);

    h->StartCoroutine(FrameRoutine(5, "c"));
    h->StartCoroutine(FrameRoutine(5, "d"));
    h->StopAllCoroutines();
    // Drops "c 0" and "d 0", written at the start, so what follows shows just the time after the
    // stop.
    Take();
    Step(10);
    EXPECT_EQ(Only("done"), Lines{});
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    GameObject* p = Make("P");
    auto* h = Make("H", p)->AddComponent<Host>();
    h->StartCoroutine(FrameRoutine(100, "r"));
    Step(2);
    p->SetActive(false);  // a parent going inactive counts too
    Take();
    Step(3);
    // Activating the parent again must not revive the routine: the one line left of it is "r
    // freed".
    p->SetActive(true);
    Step(3);
    EXPECT_EQ(Only("r "), (Lines{"r freed"}));

    // Starting on an inactive object does nothing and says so.
    p->SetActive(false);
    // The id is 0 and the body isn't entered; the last check finds not even "never freed", which
    // the guard would have written.
    EXPECT_EQ(h->StartCoroutine(FrameRoutine(3, "never")), 0u);
    EXPECT_TRUE(Logged("Coroutine couldn't be started"));
    p->SetActive(true);

    h->StartCoroutine(FrameRoutine(3, "disabled"));
    // Switches off the component while its object stays active. Three waits fit into the four
    // steps, so the routine reaches its end.
    h->SetEnabled(false);
    Step(4);
    EXPECT_EQ(Only("disabled done").size(), 1u);
    EXPECT_TRUE(Only("never").empty());
}

TEST_F(RoutineTest, DestroyStopsRoutinesAndFreesTheirFrames) {
    // Deferred: the routine still runs in the frame of the destroy, never after.
    auto* h = MakeHost("H");
    // The start writes "r 0" and the step below "r 1", so the line seen in the frame of the
    // destroy is "r 2".
    h->StartCoroutine(FrameRoutine(100, "r"));
    Step();
    Destroy(h->gameObject());
    Take();
    Step();
    EXPECT_EQ(Only("r "), (Lines{"r 2"}));
    Take();
    Step(2);
    // The whole log is compared, so this also shows that no hook of the destroyed object runs any
    // more.
    EXPECT_EQ(Take(), (Lines{"r freed"}));

    // At once: nested frames are freed too.
    h = MakeHost("H2");
    int depth = 0;
    h->StartCoroutine(Outer(depth));
    h->StartCoroutine(FrameRoutine(100, "r"));
    // The routines are stopped here, but their frames are freed in a later step: Take() empties
    // the log after this call and both "freed" lines still follow.
    DestroyImmediate(h->gameObject());
    Take();
    Step(3);
    EXPECT_EQ(Take(), (Lines{"outer freed", "r freed"}));
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
}

// Destroys its own object from within its routine. The running frame has to outlive the owner, as
// the lines after the destroy and the guard still use it.
struct SelfDestroyer : Behaviour {
    enum Mode { Deferred, Immediate, ImmediateThenThrow } mode = Deferred;
    Routine Run() {
        FrameGuard g{"self"};
        Record("before");
        co_await NextFrame();
        if (mode == Deferred) {
            Destroy(gameObject());
            Record("after destroy");  // still here until the frame ends
            co_await NextFrame();
            Record("must not run");
        } else {
            // m lives in the routine's frame, which stays valid, while mode belongs to the
            // component that is about to go.
            Mode m = mode;  // members are gone after the next line
            DestroyImmediate(gameObject());
            Record("after destroy");
            // The failure comes when the owner no longer exists, so catching and logging it must
            // not depend on the owner.
            if (m == ImmediateThenThrow) throw std::runtime_error("routine failed late");
            co_await NextFrame();
            Record("must not run");
        }
    }
};

TEST_F(RoutineTest, OwnerDestroyedFromInsideItsOwnRoutine) {
    for (auto mode :
         {SelfDestroyer::Deferred, SelfDestroyer::Immediate, SelfDestroyer::ImmediateThenThrow}) {
        // The modes share one log, and each is compared with the complete list.
        HookLog().clear();
        auto* s = Make("S")->AddComponent<SelfDestroyer>();
        s->mode = mode;
        // Turns false once the object is destroyed, so it can be asked afterwards where the raw
        // pointer can't be used.
        Ref<GameObject> obj(s->gameObject());
        s->StartCoroutine(s->Run());
        Step(4);
        EXPECT_FALSE(obj) << mode;
        // The same three lines for each mode: no resume after the destroy, and the guard is freed
        // even when the body leaves by an exception.
        EXPECT_EQ(HookLog(), (Lines{"before", "after destroy", "self freed"})) << mode;
        EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
    }
    EXPECT_TRUE(Logged("routine failed late"));
}

// The increment after the throw can't be reached; a count still at 0 confirms that the routine
// didn't go on.
Routine Fails(int& after) {
    co_await NextFrame();
    throw std::runtime_error("routine broke");
    after++;
}
// Here the condition throws and not the body, so the failure arises wherever the engine tests it.
Routine Throws(const bool& flag) {
    co_await WaitUntil([&flag]() -> bool {
        if (flag) throw std::runtime_error("condition broke");
        return false;
    });
    Record("past a broken condition");
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndOthersGoOn) {
    auto* h = MakeHost("H");
    int after = 0;
    h->StartCoroutine(Fails(after));
    h->StartCoroutine(FrameRoutine(3, "ok"));
    bool boom = false;
    h->StartCoroutine(Throws(boom));
    // Still false at the start, so the first test makes the routine wait and the exception comes
    // in a later step.
    boom = true;
    Step(4);
    EXPECT_TRUE(Logged("routine broke"));
    EXPECT_TRUE(Logged("condition broke"));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Only("ok done").size(), 1u);
    EXPECT_TRUE(Only("past").empty());
    // The host itself isn't harmed by the failures of its routines and gets Update in each of the
    // four steps.
    EXPECT_EQ(Only("H.Update").size(), 4u);
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);

    // A condition that throws while it is first tested, inside StartCoroutine.
    EXPECT_NO_THROW(h->StartCoroutine(Throws(boom)));
    Step();
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
}

}  // namespace
}  // namespace eng::coretest
