// The object tree and the main loop: hook order, activation, deferred
// destroy, handles, failing hooks, delayed calls, the time scale, rect
// transforms, events and the random source.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "tests/platform/CoreTestSupport.h"

namespace eng::coretest {
namespace {

using EngineTest = CoreTest;

TEST_F(EngineTest, HooksRunInOrderAndStartOnlyOnce) {
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    // Take hands over the recorded lines and empties the record, so each expectation covers just
    // what happened since the previous one. Awake and OnEnable already run inside AddComponent,
    // while Start waits for the first frame.
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate"}));

    // Disabling the behaviour alone: no updates, but no second Start either.
    a->GetComponent<Recorder>()->SetEnabled(false);
    // This frame adds no line. The OnDisable and OnEnable in the expected list come from the two
    // SetEnabled calls around it.
    Step();
    a->GetComponent<Recorder>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineTest, AddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            // Late wakes inside this Update, yet it gets neither Start nor LateUpdate in the same
            // frame. The flag keeps later frames from spawning more.
            if (!done) Make("Late")->AddComponent<Recorder>();
            done = true;
        }
        bool done = false;
    };
    Make("S")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(Take(), (Lines{"Late.Awake", "Late.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

// Each phase calls the behaviours that have that hook, in the order they were
// made, frame after frame, whatever the others between them have.
TEST_F(EngineTest, EachPhaseKeepsItsBehavioursInOrderAmongOnesWithoutTheHook) {
    struct OnlyUpdate : Behaviour {
        void Update() override { Record(gameObject()->name() + ".Update"); }
    };
    struct OnlyLate : Behaviour {
        void LateUpdate() override { Record(gameObject()->name() + ".LateUpdate"); }
    };
    // Has no hook at all. Its instances sit between the others, so a phase list that counted on
    // neighbouring behaviours sharing a hook would show up as a wrong order.
    struct Quiet : Behaviour {};
    struct Killer : Behaviour {
        // A raw pointer, so it has to be cleared straight after DestroyImmediate; the next frame
        // would otherwise destroy a dead object.
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) DestroyImmediate(victim);
            victim = nullptr;
        }
    };
    Make("Q1")->AddComponent<Quiet>();
    Make("U1")->AddComponent<OnlyUpdate>();
    Make("L1")->AddComponent<OnlyLate>();
    auto* killer = Make("K")->AddComponent<Killer>();
    Make("Q2")->AddComponent<Quiet>();
    // U2 is made after K, so its Update would come after K's. That puts the removal ahead of the
    // update loop's current position, where a careless loop would call a dead entry or skip a live
    // one.
    killer->victim = Make("U2");
    killer->victim->AddComponent<OnlyUpdate>();
    Make("L2")->AddComponent<OnlyLate>();
    Take();
    // U2 goes during K's Update, before its own turn.
    Step();
    EXPECT_EQ(Take(), (Lines{"U1.Update", "L1.LateUpdate", "L2.LateUpdate"}));
    for (int i = 0; i < 2; i++) {
        Step();
        EXPECT_EQ(Take(), (Lines{"U1.Update", "L1.LateUpdate", "L2.LateUpdate"}));
    }
    // A deactivated one is skipped, not dropped.
    GameObject* l1 = GameObject::Find("L1");
    ASSERT_NE(l1, nullptr);
    // The two frames are read together below. The first lacks L1, and the second has it back ahead
    // of L2, so it kept its original place.
    l1->SetActive(false);
    Step();
    l1->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"U1.Update", "L2.LateUpdate", "U1.Update", "L1.LateUpdate",
                             "L2.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject* p = Make("P");
    // P is switched off before C exists, so C is never active in the hierarchy and adding its
    // Recorder runs no Awake, although its own flag stays on.
    p->SetActive(false);
    GameObject* c = Make("C", p);
    p->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    GameObject* g = Make("G", c);
    g->SetActive(false);
    g->AddComponent<Recorder>();
    Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());

    p->SetActive(true);  // parent first; G stays asleep, it is inactive itself
    EXPECT_EQ(Take(), (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    Step();
    // Only filters the record without emptying it, which is why a Take follows to drop the
    // remaining lines of this frame.
    EXPECT_EQ(Only("Start"), (Lines{"P.Start", "C.Start"}));
    Take();

    // P and C are active by now, so G's own flag was the last thing holding it back and it wakes
    // inside this call, without a frame in between.
    g->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"G.Awake", "G.OnEnable"}));
}

TEST_F(EngineTest, EnableAndDisableOnEveryActivationChange) {
    GameObject* p = Make("P");
    GameObject* c = Make("C", p);
    p->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    Step();
    Take();

    // The rows run in order on the same two objects, so each starts from the state the previous
    // one left. Inserting or moving a row changes what the later ones should expect.
    struct Case {
        GameObject* obj;
        bool active;
        Lines expect;
    };
    const std::vector<Case> cases = {
        {p, false, {"P.OnDisable", "C.OnDisable"}},
        {p, false, {}},  // no change, no hooks
        {p, true, {"P.OnEnable", "C.OnEnable"}},
        {c, false, {"C.OnDisable"}},
        {p, false, {"P.OnDisable"}},  // C is inactive already
        {p, true, {"P.OnEnable"}},    // C stays inactive by itself
        {c, true, {"C.OnEnable"}},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        cases[i].obj->SetActive(cases[i].active);
        EXPECT_EQ(Take(), cases[i].expect) << "step " << i;
    }
    EXPECT_TRUE(Only("Awake").empty());

    // Inactive objects get no updates.
    c->SetActive(false);
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"P.Update", "P.LateUpdate"}));
}

TEST_F(EngineTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* a = Make("A");
    GameObject* hidden = Make("Hidden");
    hidden->SetActive(false);
    a->AddComponent<Recorder>();
    Take();
    // A's own flag is not touched. Hooks follow the effective state, so moving under an inactive
    // parent disables it and moving back to the top level enables it again.
    a->SetParent(hidden);
    EXPECT_EQ(Take(), (Lines{"A.OnDisable"}));
    a->SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"A.OnEnable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* p = Make("P");
    GameObject* c = Make("C", p);
    p->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    // Handles are taken while the objects are alive. After the frame that destroys them, the raw
    // pointers p and c dangle, and only the handles can still be asked.
    Ref<GameObject> pRef(p), cRef(c);
    Ref<Recorder> rec(c->GetComponent<Recorder>());
    Step();
    Take();

    Destroy(p);
    EXPECT_TRUE(pRef);  // still there until the frame ends
    EXPECT_TRUE(Take().empty());
    Step();
    // The doomed objects live through a whole frame first. Then the teardown goes in two passes,
    // OnDisable for parent and child and after that OnDestroy for both, parent first each time.
    EXPECT_EQ(Take(), (Lines{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable",
                             "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(pRef);
    EXPECT_FALSE(cRef);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(pRef == nullptr);
    EXPECT_EQ(rec.get(), nullptr);
    // A dead handle compares equal to null and get() gives null, but going through it throws, so a
    // stale use surfaces as an error instead of reading freed memory.
    EXPECT_THROW(pRef->name(), NullReferenceError);
    EXPECT_THROW(rec->enabled(), NullReferenceError);
    EXPECT_THROW(*cRef, NullReferenceError);
    EXPECT_EQ(SceneManager::GetActiveScene()->roots().size(), 0u);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(EngineTest, DestroyFromAHookHappensAtTheEndOfThatFrame) {
    struct Killer : Behaviour {
        Ref<GameObject> target;
        void Update() override {
            Destroy(target.get());
            // The first call only marks the target, so the handle still yields a live pointer here
            // and the second request must merge with the first.
            Destroy(target.get());  // twice: one destroy
        }
    };
    GameObject* t = Make("T");
    t->AddComponent<Recorder>();
    Make("K")->AddComponent<Killer>()->target = t;
    Take();
    Step();
    EXPECT_EQ(Only("OnDestroy"), (Lines{"T.OnDestroy"}));
    // T was marked during the Update phase and still gets its LateUpdate, because the removal
    // waits for the end of the frame.
    EXPECT_EQ(Only("LateUpdate"), (Lines{"T.LateUpdate"}));
    EXPECT_EQ(GameObject::Find("T"), nullptr);
}

TEST_F(EngineTest, NeverWokenBehaviourGetsNoDestroyHook) {
    GameObject* a = Make("A");
    a->SetActive(false);
    a->AddComponent<Recorder>();
    Destroy(a);
    // Awake never ran, so there is nothing to pair with: neither OnDisable nor OnDestroy is
    // called.
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(EngineTest, DestroyedComponentLeavesItsObject) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Step();
    Take();
    // Given a component, Destroy takes that alone. The object stays valid, which is why a may
    // still be used after the frame.
    Destroy(r);
    Step();
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, DelayedDestroyCountsGameTime) {
    GameObject* a = Make("A");
    Ref<GameObject> ref(a);
    Destroy(a, 1.0f);
    // The delay is measured in scaled time: 0.9 s pass here, the 200 frames at scale zero add
    // nothing, and the final 0.15 s bring the total to 1.05 s, past the 1 s delay.
    Engine::Get().RunFor(0.9);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Step(200);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    Engine::Get().RunFor(0.15);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DestroyImmediateFromADestroyHookRunsEachHookOnce) {
    // Destroys another object from inside its own OnDestroy. The handle is tested first, since P's
    // copy is left empty and holds nothing to destroy.
    struct Chain : Behaviour {
        Ref<GameObject> also;
        void OnDestroy() override {
            Record(gameObject()->name() + ".OnDestroy");
            if (also) DestroyImmediate(also.get());
        }
    };
    GameObject* p = Make("P");
    GameObject* c = Make("C", p);
    p->AddComponent<Chain>();
    c->AddComponent<Chain>()->also = p;  // the child tears down its own parent
    Ref<GameObject> pRef(p);
    // P's hook runs first, then C's, which asks for P again while P is already being torn down.
    // That nested request must do nothing, or the hooks would repeat without end.
    DestroyImmediate(p);
    EXPECT_EQ(Take(), (Lines{"P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(pRef);

    GameObject* self = Make("Self");
    // The shortest such loop: the object asks for its own destruction from its own destroy hook.
    self->AddComponent<Chain>()->also = self;
    Destroy(self);
    Step();
    EXPECT_EQ(Take(), (Lines{"Self.OnDestroy"}));
}

TEST_F(EngineTest, FailingHookIsLoggedAndTheLoopGoesOn) {
    struct Thrower : Behaviour {
        void Awake() override { throw std::runtime_error("awake failed"); }
        void Update() override {
            Ref<GameObject> gone;
            gone->name();  // a dead handle throws
        }
    };
    Make("T")->AddComponent<Thrower>();
    Make("R")->AddComponent<Recorder>();
    // Awake throws inside AddComponent, and the error is logged there instead of reaching the
    // test. The behaviour stays in the loop afterwards, as its failing Update shows below.
    EXPECT_TRUE(Logged("Awake of 'T': awake failed"));
    Take();
    Step(2);
    // The leading dot matters: it keeps the LateUpdate lines out of the filter. R was made after
    // T, so its two updates show that a throw does not cut the phase short.
    EXPECT_EQ(Only(".Update"), (Lines{"R.Update", "R.Update"}));
    EXPECT_TRUE(Logged("Update of 'T': object reference is null or destroyed"));
}

TEST_F(EngineTest, HookThatDestroysItsObjectAndThrowsIsLogged) {
    struct Suicide : Behaviour {
        void Update() override {
            // By the time the exception leaves, the behaviour and its object are gone, so whatever
            // catches it must not reach back into them to build the log line.
            DestroyImmediate(gameObject());
            throw std::runtime_error("after the end");
        }
    };
    Make("S")->AddComponent<Suicide>();
    Make("R")->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(Logged("after the end"));
    EXPECT_EQ(Only("R.Update").size(), 1u);
    EXPECT_EQ(GameObject::Find("S"), nullptr);
}

TEST_F(EngineTest, ApplicationNoticesReachActiveBehaviours) {
    Make("A")->AddComponent<Recorder>();
    GameObject* off = Make("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    Take();
    // The notices are delivered inside these calls, with no frame needed. Off is inactive and
    // hears none of them.
    Engine::Get().SendPause(true);
    Engine::Get().SendFocus(false);
    Engine::Get().SendQuit();
    EXPECT_EQ(Take(), (Lines{"A.Pause(true)", "A.Focus(false)", "A.Quit"}));
    EXPECT_TRUE(Engine::Get().quitRequested());
}

TEST_F(EngineTest, FixedUpdateRunsInSteps) {
    struct Fixed : Behaviour {
        int n = 0;
        void FixedUpdate() override { n++; }
    };
    auto* f = Make("F")->AddComponent<Fixed>();
    Step();  // Start
    // Drops any fixed steps that the starting frame may have run, so the count covers exactly the
    // second that follows.
    f->n = 0;
    Engine::Get().RunFor(1.0);
    // 50 calls in one second means a step of 0.02 s. The margin of one allows for a step that
    // falls right on the edge of the interval.
    EXPECT_NEAR(f->n, 50, 1);
}

// ---- delayed calls ----

struct Caller : Behaviour {
    std::map<std::string, int> calls;
    void Call(const std::string& name, float delay) {
        Invoke(name, delay, [this, name] { calls[name]++; });
    }
    void Repeat(const std::string& name, float delay, float rate) {
        InvokeRepeating(name, delay, rate, [this, name] { calls[name]++; });
    }
};

TEST_F(EngineTest, InvokeRunsAfterItsDelayInGameTime) {
    auto* c = Make("C")->AddComponent<Caller>();
    c->Call("Fire", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Fire"));
    EXPECT_FALSE(c->IsInvoking("Other"));
    Step(29);  // 0.483 s
    EXPECT_EQ(c->calls["Fire"], 0);
    // A frame lasts 1/60 s, so the thirtieth one reaches 0.5 s and the call is due.
    Step(1);
    EXPECT_EQ(c->calls["Fire"], 1);
    EXPECT_FALSE(c->IsInvoking("Fire"));
    EXPECT_FALSE(c->IsInvoking());
    Step(60);
    EXPECT_EQ(c->calls["Fire"], 1);
}

TEST_F(EngineTest, InvokeSurvivesDeactivationAndDiesWithTheObject) {
    GameObject* a = Make("A");
    auto* c = a->AddComponent<Caller>();
    c->Call("Fire", 0.2f);
    // Deactivation stops the updates but not the pending calls, so the one set for 0.2 s still
    // fires within the next 0.3 s.
    a->SetActive(false);
    Engine::Get().RunFor(0.3);
    EXPECT_EQ(c->calls["Fire"], 1);

    GameObject* b = Make("B");
    auto* d = b->AddComponent<Caller>();
    Ref<Caller> dRef(d);
    int fired = 0;
    d->Invoke("Late", 0.2f, [&fired] { fired++; });
    d->InvokeRepeating("Tick", 0.1f, 0.1f, [&fired] { fired++; });
    // The object goes at the end of the next frame, well before the earliest call is due at 0.1 s,
    // so neither callback may run.
    Destroy(b);
    Engine::Get().RunFor(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(dRef);
}

TEST_F(EngineTest, InvokeRepeatingAndCancelling) {
    auto* c = Make("C")->AddComponent<Caller>();
    auto* other = Make("O")->AddComponent<Caller>();
    c->Repeat("Tick", 0.1f, 0.2f);  // 0.1, 0.3, 0.5, 0.7, 0.9
    c->Repeat("Tock", 0.1f, 0.2f);
    other->Repeat("Tick", 0.1f, 0.2f);
    Engine::Get().RunFor(1.0);
    EXPECT_EQ(c->calls["Tick"], 5);
    EXPECT_EQ(c->calls["Tock"], 5);

    c->CancelInvoke("Tick");  // by name, on this behaviour only
    EXPECT_FALSE(c->IsInvoking("Tick"));
    EXPECT_TRUE(c->IsInvoking("Tock"));
    EXPECT_TRUE(c->IsInvoking());
    EXPECT_TRUE(other->IsInvoking("Tick"));
    // Due times in this second are 1.1, 1.3, 1.5, 1.7 and 1.9 s. Tock and the other behaviour's
    // Tick go from 5 to 10, while the cancelled Tick stays at 5.
    Engine::Get().RunFor(1.0);
    EXPECT_EQ(c->calls["Tick"], 5);
    EXPECT_EQ(c->calls["Tock"], 10);
    EXPECT_EQ(other->calls["Tick"], 10);

    c->Call("Once", 0.5f);
    c->CancelInvoke();  // all of them
    EXPECT_FALSE(c->IsInvoking());
    Engine::Get().RunFor(1.0);
    EXPECT_EQ(c->calls["Tock"], 10);
    EXPECT_EQ(c->calls["Once"], 0);
    EXPECT_EQ(other->calls["Tick"], 15);
}

TEST_F(EngineTest, RepeatingCallCanCancelItselfAndThrowsAreContained) {
    auto* c = Make("C")->AddComponent<Caller>();
    int n = 0;
    c->InvokeRepeating("Count", 0, 0.1f, [&] {
        // Cancels its own entry while that entry is being run, so the scheduler must cope with its
        // list changing under it and must not queue a fourth call.
        if (++n == 3) c->CancelInvoke("Count");
    });
    c->InvokeRepeating("Bad", 0, 0.1f, [] { throw std::runtime_error("bad call"); });
    Engine::Get().RunFor(1.0);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(Logged("bad call"));
    EXPECT_TRUE(c->IsInvoking("Bad"));  // a throwing call keeps its schedule
}

TEST_F(EngineTest, TimeScaleZeroHaltsDelayedCalls) {
    auto* c = Make("C")->AddComponent<Caller>();
    c->Call("Fire", 0.5f);
    // Half the delay passes here and the 300 frames at scale zero add nothing. At scale 2, ten
    // frames give 20/60 s, so the total is about 0.58 s and the call fires.
    Engine::Get().RunFor(0.25);
    Time::SetTimeScale(0);
    Step(300);
    EXPECT_EQ(c->calls["Fire"], 0);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.f);
    Time::SetTimeScale(2);
    Step(10);  // 0.33 s of game time
    EXPECT_EQ(c->calls["Fire"], 1);
}

// ---- rect transforms ----

struct RectCase {
    const char* name;
    float parentRot;
    float parentScale;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, pos;
    // The rect is in the child's own space with the pivot at its origin, so its corner is minus
    // pivot times size. The world value is where that pivot lands on screen.
    Rect rect;
    Vec2 world;
};

class RectTransformMath : public CoreTest, public ::testing::WithParamInterface<RectCase> {};

// The loop wrapper makes the two checks one statement, so the macro can stand after an if without
// braces. Each argument is evaluated twice, so pass expressions without side effects.
#define EXPECT_VEC_NEAR(a, b)                   \
    do {                                        \
        EXPECT_NEAR((a).x, (b).x, 5e-3) << "x"; \
        EXPECT_NEAR((a).y, (b).y, 5e-3) << "y"; \
    } while (0)

TEST_P(RectTransformMath, RectAndWorldPosition) {
    const RectCase& k = GetParam();
    // The parent: 1000 x 2000 centred at (500, 1000) on screen.
    GameObject* root = Make("Root");
    root->transform().SetSizeDelta({1000, 2000});
    root->transform().SetAnchoredPosition({500, 1000});
    root->transform().SetLocalRotation(k.parentRot);
    root->transform().SetLocalScale({k.parentScale, k.parentScale});
    GameObject* child = Make("Child", root);
    RectTransform& t = child->transform();
    t.SetAnchors(k.anchorMin, k.anchorMax);
    t.SetPivot(k.pivot);
    t.SetSizeDelta(k.sizeDelta);
    t.SetAnchoredPosition(k.pos);

    // For PartStretched the width is 0.4 * 1000 + 10 = 410 and the left edge -0.25 * 410 = -102.5.
    // The height is 0.4 * 2000 + 20 = 820 and the bottom edge -0.75 * 820 = -615.
    Rect r = t.rect();
    EXPECT_NEAR(r.x, k.rect.x, 1e-3);
    EXPECT_NEAR(r.y, k.rect.y, 1e-3);
    EXPECT_NEAR(r.width, k.rect.width, 1e-3);
    EXPECT_NEAR(r.height, k.rect.height, 1e-3);
    // For ParentTurned180Halved the corner anchor plus the offset lies at (-490, -980) from the
    // parent's centre. Halved and turned it becomes (245, 490), and adding (500, 1000) gives (745,
    // 1490).
    EXPECT_VEC_NEAR(t.position(), k.world);
    EXPECT_VEC_NEAR(t.lossyScale(), Vec2(k.parentScale, k.parentScale));

    // The world corners agree with the rect mapped through both transforms.
    Vec2 corners[4];
    t.GetWorldCorners(corners);
    EXPECT_VEC_NEAR(corners[0], t.TransformPoint(r.min()));
    EXPECT_VEC_NEAR(corners[2], t.TransformPoint(r.max()));
    EXPECT_VEC_NEAR(t.InverseTransformPoint(corners[2]), r.max());

    // SetPosition round trip, rect untouched.
    Vec2 target = k.world + Vec2(13, -7);
    t.SetPosition(target);
    EXPECT_VEC_NEAR(t.position(), target);
    EXPECT_NEAR(t.rect().width, k.rect.width, 1e-3);
    // Going back to the expected point must restore the original anchored position, which shows
    // that SetPosition undoes the parent's rotation and scale correctly.
    t.SetPosition(k.world);
    EXPECT_VEC_NEAR(t.anchoredPosition(), k.pos);

    // Re-parenting with worldPositionStays keeps it on screen.
    GameObject* other = Make("Other");
    other->transform().SetAnchoredPosition({30, 40});
    child->SetParent(other, true);
    EXPECT_VEC_NEAR(t.position(), k.world);
}

// clang-format off
// name, parent rotation and scale; anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
// expected rect and world position. The parent is 1000 x 2000 centred at (500, 1000).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformMath,
    ::testing::Values(
        RectCase{"Centred", 0, 1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0},
                 {-50, -25, 100, 50}, {500, 1000}},
        RectCase{"BottomLeft", 0, 1, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20},
                 {0, 0, 100, 50}, {10, 20}},
        RectCase{"TopRight", 0, 1, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20},
                 {-100, -50, 100, 50}, {990, 1980}},
        RectCase{"StretchedInset", 0, 1, {0, 0}, {1, 1}, {.5f, .5f}, {-40, -60}, {0, 0},
                 {-480, -970, 960, 1940}, {500, 1000}},
        RectCase{"TopBar", 0, 1, {0, 1}, {1, 1}, {.5f, 1}, {0, 200}, {0, -30},
                 {-500, -200, 1000, 200}, {500, 1970}},
        RectCase{"PartStretched", 0, 1, {.2f, .1f}, {.6f, .5f}, {.25f, .75f}, {10, 20}, {5, 5},
                 {-102.5f, -615, 410, 820}, {305, 805}},
        RectCase{"ParentTurned90Scaled2", 90, 2, {1, .5f}, {1, .5f}, {.5f, .5f}, {20, 20}, {0, 0},
                 {-10, -10, 20, 20}, {500, 2000}},
        RectCase{"ParentTurned180Halved", 180, .5f, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20},
                 {0, 0, 100, 50}, {745, 1490}}),
    [](const ::testing::TestParamInfo<RectCase>& i) { return std::string(i.param.name); });
// clang-format on

TEST_F(EngineTest, SetSizeKeepsAnchors) {
    GameObject* root = Make("Root");
    root->transform().SetSizeDelta({400, 300});
    RectTransform& t = Make("C", root)->transform();
    t.SetAnchors({0, 0}, {0.5f, 1});
    // The anchors span 200 x 300 of the parent, and sizeDelta is what the size adds to that span:
    // 250 - 200 = 50 and 100 - 300 = -200.
    t.SetSize({250, 100});
    EXPECT_VEC_NEAR(t.size(), Vec2(250, 100));
    EXPECT_VEC_NEAR(t.sizeDelta(), Vec2(50, -200));
    EXPECT_VEC_NEAR(t.anchorMax(), Vec2(0.5f, 1));
}

// ---- events ----

TEST_F(EngineTest, EventOrderDuplicatesRemoveAndSet) {
    Event<int> ev;
    std::vector<std::string> calls;
    // The addresses serve as subscription keys; the values are never read.
    int keyA = 0, keyB = 0;
    ev.Add([&](int v) { calls.push_back("a" + std::to_string(v)); }, &keyA);
    ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); }, &keyB);
    ev.Add([&](int v) { calls.push_back("a2-" + std::to_string(v)); }, &keyA);  // same key again
    ev(1);
    EXPECT_EQ(calls, (Lines{"a1", "b1", "a2-1"}));

    calls.clear();
    ev.Remove(&keyA);  // the first subscription with that key only
    ev(2);
    EXPECT_EQ(calls, (Lines{"b2", "a2-2"}));

    calls.clear();
    ev.Remove(&keyB);
    ev.Remove(&keyB);  // nothing left under that key
    ev(3);
    EXPECT_EQ(calls, (Lines{"a2-3"}));

    calls.clear();
    // Replaces every subscription, including the one still held under keyA, so exactly one handler
    // is left.
    ev.Set([&](int v) { calls.push_back("set" + std::to_string(v)); });
    EXPECT_EQ(ev.size(), 1u);
    ev(4);
    EXPECT_EQ(calls, (Lines{"set4"}));
    ev.Set(nullptr);
    EXPECT_TRUE(ev.empty());
    ev(5);  // no handlers: nothing happens
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EngineTest, EventHandlerMaySubscribeWhileRunning) {
    Event<> ev;
    int n = 0;
    ev.Add([&] {
        n++;
        // The first call gives 1 and adds a handler. The second adds 1 again and queues another,
        // then runs the one added earlier for 10 more, which makes 12.
        ev.Add([&] { n += 10; });
    });
    ev();  // the new handler waits for the next call
    EXPECT_EQ(n, 1);
    ev();
    EXPECT_EQ(n, 12);
}

// ---- random ----

TEST_F(EngineTest, RandomRangesAndSeed) {
    // A fixed seed makes the draws repeatable, so the spread check below cannot fail by chance. An
    // even spread would give each of the five values about 400 hits, and 300 leaves room for
    // noise.
    Random::Seed(42);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 2000; i++) {
        int v = Random::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen[size_t(v - 3)]++;
    }
    for (int s : seen) EXPECT_GT(s, 300);  // every value turns up
    // The upper end is excluded for integers. An empty or reversed range yields the first
    // argument, and -3 to -2 holds the single value -3.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 2), 7);
    EXPECT_EQ(Random::Range(-3, -2), -3);

    // Starts lie the wrong way round, so the draws have to pull them apart. The offsets run from 0
    // to 2, and both ends must be nearly reached.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; i++) {
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        lo = std::min(lo, f - 2), hi = std::max(hi, f - 2);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 1.99f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);

    Random::Seed(7);
    std::vector<float> first;
    // Each sum takes an integer draw and a float draw, so the replay below fails if either kind
    // does not follow the seed.
    for (int i = 0; i < 20; i++) first.push_back(Random::Range(0, 1000) + Random::Value());
    Random::Seed(7);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(first[size_t(i)], Random::Range(0, 1000) + Random::Value());
}

}  // namespace
}  // namespace eng::coretest
