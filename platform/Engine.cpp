/*
 * Runs the game frame by frame and holds the queues each frame works through: behaviours by phase,
 * delayed calls, coroutine stacks and pending destroys. Work enters through Register, AddInvoke,
 * StartRoutine and QueueDestroy, and Step visits each queue at its fixed place in the frame. The
 * queues hold Ref handles that are tested before use, because a hook can destroy objects while a
 * phase is running. Stops and cancels only mark an entry dead; it is erased at the end of a pass,
 * so loops further up the stack keep valid pointers. Exceptions from hooks, delayed calls and
 * routines are logged, and the frame goes on.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <chrono>

#include "platform/Dirty.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace eng {

Engine& Engine::Get() {
    static Engine e;
    return e;
}

// Turns whatever fn throws into a log line, so the caller can go on with the next behaviour. fn
// may have destroyed b, so callers test their own handle before they touch b again.
void Engine::CallHook(Behaviour* b, const char* hook, const std::function<void()>& fn) {
    // The hook may destroy its own object before it throws.
    Ref<Behaviour> alive(b);
    auto where = [&] {
        return std::string(hook) + " of '" + (alive ? alive->gameObject()->name() : "(destroyed)") + "'";
    };
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(where() + ": " + ex.what());
    } catch (...) {
        Log::Error(where() + ": unknown exception");
    }
}

// Every behaviour enters all phase lists, whichever hooks it has; RunPhase later drops it from the
// lists whose baseHooks_ bit is set.
void Engine::Register(Behaviour* b) {
    unstarted_.emplace_back(b);
    updates_.emplace_back(b);
    lateUpdates_.emplace_back(b);
    fixedUpdates_.emplace_back(b);
    behaviours_.emplace_back(b);
    // Dead handles are swept only at a threshold, which then moves to twice the survivors, so
    // registering stays cheap on average. With 300 left the next sweep comes at 600, with 100 left
    // at 256.
    if (behaviours_.size() >= compactAt_) {
        std::erase_if(behaviours_, [](const Ref<Behaviour>& r) { return !r; });
        compactAt_ = std::max<size_t>(256, behaviours_.size() * 2);
    }
}

// Gives Broadcast its own list, since a hook that adds a behaviour can make behaviours_ reallocate
// or compact in the middle of a loop.
std::vector<Ref<Behaviour>> Engine::Snapshot() {
    std::vector<Ref<Behaviour>> out;
    out.reserve(behaviours_.size());
    for (auto& r : behaviours_)
        if (r) out.push_back(r);
    return out;
}

double Engine::TakeLongestStep() {
    const double longest = longestStep_;
    longestStep_ = 0;
    return longest;
}

void Engine::Step(float dt) {
    const auto started = std::chrono::steady_clock::now();
    // The clocks move before any phase, so the due times and waits tested below are compared with
    // the new frame's time.
    Time::AdvanceFrame(dt);
    WallClock::OnFrame(dt);
    Guard("input phase", Input::Frame);
    MainThread::Pump();
    Guard("services phase", Services::Pump);
    SceneManager::Tick();
    RunFixed();
    RunUpdates();
    // Ordinary waits are tried here and end-of-frame waits in the second call, after LateUpdate.
    // Ready lets each kind of wait pass in only one of the two.
    RunRoutines(false);
    RunInvokes();
    Guard("tween phase", Tweens::Step);
    RunLate();
    RunRoutines(true);
    // Comes after the last hooks and before drawing, so an object queued for destruction earlier
    // in the frame has left the tree when Render runs.
    RunDestroys();
    Guard("render phase", [] { Renderer::Get().Render(); });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    longestStep_ = std::max(longestStep_, took.count());
}

void Engine::RunFor(double seconds, float dt) {
    double end = Time::time() + seconds;
    // A halted game clock would never get there; bound by frames too.
    long long maxFrames = (long long)(seconds / dt) + 2;
    // The tolerance saves an extra frame when rounding leaves the clock a hair short of end. At dt
    // 0.25 and normal speed, one second takes 4 frames, under a cap of 6.
    for (long long i = 0; Time::time() + 1e-9 < end && i < maxFrames; i++) Step(dt);
}
void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; i++) Step(dt);
}

template <class Hook>
void Engine::RunPhase(std::vector<Ref<Behaviour>>& list, uint8_t baseBit, const char* name,
                      Hook hook) {
    // Entries added by a hook lie past n and are not visited in this pass.
    const size_t n = list.size();
    bool drop = false;
    for (size_t i = 0; i < n; i++) {
        // By index: a hook may make behaviours, which grows the list.
        Behaviour* b = list[i].get();
        if (!b || (b->baseHooks_ & baseBit)) {
            drop = true;
            continue;
        }
        // Skipped but kept in the list, since the behaviour may be started or active in a later
        // frame.
        if (!b->started_ || !b->isActiveAndEnabled()) continue;
        // The hook is called directly, and only a throw takes the way through CallHook: the lambda
        // there rethrows the exception still being handled, so it is logged like that of any other
        // hook.
        try {
            hook(b);
        } catch (...) {
            // The hook may have destroyed its own object before it threw.
            CallHook(list[i].get(), name, [] { throw; });
        }
    }
    // Erasing waits until the loop is over, because it would shift entries that i has yet to
    // reach.
    if (drop)
        std::erase_if(list, [baseBit](const Ref<Behaviour>& r) {
            const Behaviour* b = r.get();
            return !b || (b->baseHooks_ & baseBit);
        });
}

void Engine::RunFixed() {
    // Catches up in whole steps, so a frame may run FixedUpdate several times or not at all. With
    // a step of 0.02 and fixedTime at 1.00, a frame at 1.05 runs the steps 1.02 and 1.04 and
    // leaves 0.01 for later. The fixed clock moves first, so the hooks see the time of their own
    // step.
    while (Time::fixedTime() + Time::fixedDeltaTime() <= Time::time() + 1e-6) {
        Time::SetFixedTime(Time::fixedTime() + Time::fixedDeltaTime());
        RunPhase(fixedUpdates_, Behaviour::kBaseFixedUpdate, "FixedUpdate",
                 [](Behaviour* b) { b->FixedUpdate(); });
    }
}

void Engine::RunUpdates() {
    // Start before the first Update, in the order the behaviours were made.
    const size_t n = unstarted_.size();
    // A behaviour that is inactive or disabled stays in unstarted_ and is tried again each frame.
    // One made by another's Start lies past n, so its own Start and first Update come a frame
    // later.
    for (size_t i = 0; i < n; i++) {
        Behaviour* b = unstarted_[i].get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not run again and the behaviour still
        // gets its updates.
        b->started_ = true;
        CallHook(b, "Start", [b] { b->Start(); });
    }
    std::erase_if(unstarted_, [](const Ref<Behaviour>& r) {
        const Behaviour* b = r.get();
        return !b || b->started_;
    });
    RunPhase(updates_, Behaviour::kBaseUpdate, "Update", [](Behaviour* b) { b->Update(); });
}

void Engine::RunLate() {
    RunPhase(lateUpdates_, Behaviour::kBaseLateUpdate, "LateUpdate",
             [](Behaviour* b) { b->LateUpdate(); });
}

// Asks only for active and enabled, not for started_, so a behaviour can get these hooks before
// its Start. Each handle is tested just before its turn, as an earlier hook may have destroyed or
// disabled it.
void Engine::Broadcast(const char* hook, const std::function<void(Behaviour*)>& fn) {
    for (auto& r : Snapshot())
        if (r && r->isActiveAndEnabled()) {
            Behaviour* b = r.get();
            CallHook(b, hook, [&] { fn(b); });
        }
}
void Engine::SendPause(bool p) { Broadcast("OnApplicationPause", [p](Behaviour* b) { b->OnApplicationPause(p); }); }
void Engine::SendFocus(bool f) { Broadcast("OnApplicationFocus", [f](Behaviour* b) { b->OnApplicationFocus(f); }); }
void Engine::SendQuit() {
    // Set before the broadcast, so a hook that asks quitRequested() already reads true.
    quitRequested_ = true;
    Broadcast("OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); });
}

// ---- delayed calls ----

uint64_t Engine::AddInvoke(Behaviour* owner, std::string name, float delay, float rate, std::function<void()> fn) {
    auto e = std::make_unique<InvokeEntry>();
    e->id = nextId_++;
    e->owner = Ref<Behaviour>(owner);
    e->ownerRaw = owner;
    e->name = std::move(name);
    // A negative delay counts as zero. Even then fn does not run inside this call but in a
    // RunInvokes pass, and an entry added during a pass waits for the next one.
    e->due = Time::time() + std::max(0.0f, delay);
    e->rate = rate;
    e->fn = std::move(fn);
    uint64_t id = e->id;
    invokes_.push_back(std::move(e));
    return id;
}
// A new behaviour can be allocated at the address of a destroyed one, so the raw pointer counts
// only while the handle is still live.
void Engine::CancelInvoke(const Behaviour* owner, std::string_view name, bool all) {
    for (auto& e : invokes_)
        if (e->ownerRaw == owner && e->owner && (all || e->name == name)) e->dead = true;
}
bool Engine::IsInvoking(const Behaviour* owner, std::string_view name, bool any) const {
    for (auto& e : invokes_)
        if (!e->dead && e->ownerRaw == owner && e->owner && (any || e->name == name)) return true;
    return false;
}
void Engine::RunInvokes() {
    const double now = Time::time();
    std::vector<InvokeEntry*> due;
    for (auto& e : invokes_)
        if (!e->dead && e->owner && e->due <= now + 1e-9) due.push_back(e.get());
    // Calls run by due time, and those due at the same moment in the order they were added, which
    // a plain sort would not promise.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due < b->due; });
    // From here on entries are looked up by id, since a call may add entries or cancel one that is
    // still to come in this pass.
    std::vector<uint64_t> ids;
    for (auto* e : due) ids.push_back(e->id);
    for (uint64_t id : ids) {
        InvokeEntry* e = nullptr;
        for (auto& x : invokes_)
            if (x->id == id) e = x.get();
        if (!e || e->dead || !e->owner) continue;
        auto fn = e->fn;  // the entry may be cancelled or re-armed from inside
        if (e->rate < 0) {
            e->dead = true;
        } else {
            // The next time counts from the planned one, so lateness does not add up: due at 1.00
            // with rate 0.5 and run at 1.01, the next is 1.50. The floor makes a zero rate move on
            // too. An entry runs at most once per pass.
            e->due += std::max(e->rate, 1e-4f);
        }
        Behaviour* b = e->owner.get();
        CallHook(b, e->name.c_str(), fn);
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->dead || !e->owner; });
}

// ---- routines ----

RoutineId Engine::StartRoutine(Behaviour* owner, Routine r) {
    // Ids start at 1, so 0 can stand for "nothing started".
    if (!r.valid()) return 0;
    auto run = std::make_unique<RoutineRun>();
    run->id = nextId_++;
    run->owner = Ref<Behaviour>(owner);
    run->ownerRaw = owner;
    // release() hands the coroutine frame to the run, which must destroy it: Advance does so when
    // it finishes, DestroyRun when it is cut short.
    run->stack.push_back(r.release());
    // Stays valid if the body starts more routines and routines_ reallocates, because the vector
    // holds pointers to the runs.
    RoutineRun* raw = run.get();
    routines_.push_back(std::move(run));
    RoutineId id = raw->id;
    Advance(*raw);  // runs up to its first wait, as the engine does
    return id;
}

// Only marks the run, since a routine may stop itself and its frame must not be destroyed while it
// executes. RunRoutines frees it later.
void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->dead = true;
}
void Engine::StopRoutines(const Behaviour* owner) {
    for (auto& r : routines_)
        if (r->ownerRaw == owner) r->dead = true;
}
size_t Engine::RoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->dead && r->owner) n++;
    return n;
}

bool Engine::Ready(const Routine::Wait& w, bool endOfFrame) const {
    using K = Routine::WaitKind;
    switch (w.kind) {
        case K::None: return !endOfFrame;
        case K::EndOfFrame: return endOfFrame;
        case K::NextFrame: return !endOfFrame && Time::frameCount() > w.frame;
        // Needs a later frame as well as the time, so a wait of zero seconds cannot end within
        // frame w.frame.
        case K::GameSeconds: return !endOfFrame && Time::frameCount() > w.frame && Time::time() + 1e-9 >= w.until;
        case K::RealSeconds:
            return !endOfFrame && Time::frameCount() > w.frame && Time::realtimeSinceStartup() + 1e-9 >= w.until;
        case K::Until: return !endOfFrame && w.pred && w.pred();
    }
    return false;
}

static std::string RoutineWhere(const Ref<Behaviour>& owner) {
    return std::string("routine of '") + (owner ? owner->gameObject()->name() : "(destroyed)") + "'";
}

// A wait condition that throws ends its routine, like an exception in the body.
static bool HoldsGuarded(const std::function<bool()>& test, const Ref<Behaviour>& owner, bool& failed) {
    try {
        return test();
    } catch (const std::exception& ex) {
        Log::Error(RoutineWhere(owner) + ": " + ex.what());
    } catch (...) {
        Log::Error(RoutineWhere(owner) + ": unknown exception");
    }
    // Lets the caller tell a condition that threw, which ends the routine, from one that does not
    // hold yet.
    failed = true;
    return false;
}

// Resumes the innermost routine until one has to wait. The stack has the parent below its child:
// when A awaits B, B is pushed and resumed at once, and when B ends it is popped and A goes on in
// the same call. The loop limit keeps a body whose conditions hold every time from holding up the
// frame forever.
void Engine::Advance(RoutineRun& run) {
    // While this is set, RunRoutines leaves the coroutine frames alone even if the run is dead,
    // because one of them is executing.
    run.running = true;
    for (int guard = 0; guard < 10000 && !run.dead && run.owner && !run.stack.empty(); guard++) {
        auto h = run.stack.back();
        h.resume();
        auto& p = h.promise();
        if (h.done()) {
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& ex) {
                    Log::Error(RoutineWhere(run.owner) + ": " + ex.what());
                } catch (...) {
                    Log::Error(RoutineWhere(run.owner) + ": unknown exception");
                }
                // An error in a child ends the parents too. The handles stay on the stack, so
                // DestroyRun frees them all.
                run.dead = true;
                break;
            }
            // p lives inside this coroutine frame, so nothing may read it from here on.
            h.destroy();
            run.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (p.child) {
            run.stack.push_back(p.child);
            // Cleared so that the parent, once resumed, does not push the same child again.
            p.child = {};
            continue;
        }
        // An "until" that already holds does not wait.
        if (p.wait.kind == Routine::WaitKind::Until && p.wait.pred) {
            bool failed = false;
            bool holds = HoldsGuarded(p.wait.pred, run.owner, failed);
            if (failed) run.dead = true;
            if (holds) continue;
        }
        break;
    }
    run.running = false;
    if (run.stack.empty()) run.dead = true;
}

void Engine::DestroyRun(RoutineRun& run) {
    // From the top of the stack down, so a child goes before the parent that waits for it.
    for (auto it = run.stack.rbegin(); it != run.stack.rend(); ++it) it->destroy();
    run.stack.clear();
}

void Engine::RunRoutines(bool endOfFrame) {
    // Routines started during this pass are not in ids; StartRoutine has already run them to their
    // first wait.
    std::vector<RoutineId> ids;
    for (auto& r : routines_) ids.push_back(r->id);
    for (RoutineId id : ids) {
        RoutineRun* run = nullptr;
        for (auto& r : routines_)
            if (r->id == id) run = r.get();
        if (!run || run->dead || !run->owner || run->stack.empty()) continue;
        bool failed = false;
        bool ready = HoldsGuarded([&] { return Ready(run->stack.back().promise().wait, endOfFrame); },
                                  run->owner, failed);
        if (failed) run->dead = true;
        if (!ready) continue;
        Advance(*run);
    }
    // A run whose owner is gone ends here as well. One still running in an outer call is left for
    // a later pass.
    for (auto& r : routines_)
        if ((r->dead || !r->owner) && !r->running) DestroyRun(*r);
    std::erase_if(routines_, [](const std::unique_ptr<RoutineRun>& r) { return r->stack.empty() && !r->running; });
}

// ---- destroy ----

void Engine::QueueDestroy(GameObject* g, float delay) {
    // A timed destroy does not set destroyPending_, so the object can still be found until
    // RunDestroys queues it again with delay 0.
    if (delay > 0) {
        timedDestroys_.emplace_back(Ref<GameObject>(g), Time::time() + delay);
        return;
    }
    // Keeps an object from being queued twice. From the moment the flag is set, Find and FindChild
    // pass over the object.
    if (g->destroyPending_) return;
    g->destroyPending_ = true;
    destroyQueue_.emplace_back(g);
}
void Engine::QueueDestroy(Component* c) { componentDestroys_.emplace_back(c); }

static void CollectBehaviours(GameObject* g, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    for (auto& ch : g->children()) CollectBehaviours(ch.get(), out);
}

// Runs OnDisable over the whole subtree, then OnDestroy, and only then frees it, so the hooks
// still find their relatives in place. Parents get each hook before their children.
void Engine::DestroyNow(GameObject* g) {
    // A destroy hook may destroy the object (or an ancestor) again: once is enough.
    for (GameObject* a = g; a; a = a->parent_)
        if (a->destroying_) return;
    g->destroying_ = true;
    g->destroyPending_ = true;
    Ref<GameObject> ref(g);
    std::vector<Ref<Behaviour>> bs;
    CollectBehaviours(g, bs);
    for (auto& r : bs)
        if (r && r->enabledCalled_) {
            // Cleared before the call, so that a nested deactivation does not send OnDisable
            // again.
            r->enabledCalled_ = false;
            Behaviour* b = r.get();
            CallHook(b, "OnDisable", [b] { b->OnDisable(); });
        }
    for (auto& r : bs)
        if (r) {
            // Comes after OnDisable, so routines and delayed calls which that hook started are
            // stopped too.
            StopRoutines(r.get());
            CancelInvoke(r.get(), {}, true);
            if (r->awoken_) {
                Behaviour* b = r.get();
                b->awoken_ = false;  // a nested destroy of a child must not run it again
                CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
            }
        }
    if (!ref) return;
    auto owned = g->DetachFromParent();
    MarkDirty();
    owned.reset();
}

void Engine::RunDestroys() {
    const double now = Time::time();
    // Due timed destroys join the normal queue first and are carried out in this same frame.
    for (auto& [g, due] : timedDestroys_)
        if (g && due <= now + 1e-9) {
            QueueDestroy(g.get(), 0);
            g = nullptr;
        }
    std::erase_if(timedDestroys_, [](auto& p) { return !p.first; });

    // Moved out so that hooks can queue more component destroys without disturbing the loop; those
    // wait for the next frame.
    auto comps = std::move(componentDestroys_);
    componentDestroys_.clear();
    for (auto& c : comps) {
        if (!c) continue;
        GameObject* owner = c->gameObject();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                CallHook(b, "OnDisable", [b] { b->OnDisable(); });
            }
            StopRoutines(b);
            CancelInvoke(b, {}, true);
            // A behaviour that never had its Awake gets no OnDestroy either.
            if (b->awoken_) CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        // The hooks above may have destroyed the whole object, and then owner is gone as well.
        if (!c) continue;
        auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(owner->components());
        std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c.get(); });
        MarkDirty();
    }

    // Destroys queued while destroying wait for the next frame's end.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& g : queue)
        if (g) DestroyNow(g.get());
}

void Engine::Reset() {
    // Scenes go first, so whatever their teardown still adds to the queues is cleared below.
    SceneManager::Reset();
    // Clearing the vector would drop the handles without freeing the coroutine frames behind them.
    for (auto& r : routines_) DestroyRun(*r);
    routines_.clear();
    invokes_.clear();
    destroyQueue_.clear();
    timedDestroys_.clear();
    componentDestroys_.clear();
    Tweens::Reset();
    behaviours_.clear();
    unstarted_.clear();
    updates_.clear();
    lateUpdates_.clear();
    fixedUpdates_.clear();
    MainThread::Clear();
    // nextId_ keeps counting, so an id from before the reset cannot stop a routine started after
    // it.
    quitRequested_ = false;
}

}  // namespace eng
