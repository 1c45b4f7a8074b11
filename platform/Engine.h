#pragma once
// The main loop. One frame runs, in order:
//   input -> main-thread work, services, scene loads -> fixed updates (0.02 s
//   steps of game time) -> Start, then Update -> routines -> delayed calls ->
//   tweens -> LateUpdate -> end of frame (end-of-frame waits, deferred
//   destroys) -> render.
// Step calls every phase itself, so no module has to hook in and the order is
// written in one place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace eng {

class Engine {
public:
    static Engine& Get();

    // Runs one frame of dt seconds (headless: a fixed 1/60 s).
    void Step(float dt);
    // Runs frames until the game clock has advanced by seconds.
    void RunFor(double seconds, float dt = 1.0f / 60.0f);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // The longest Step since the last call, in seconds of the machine's clock
    // (benches record the road's worst frame with it).
    double TakeLongestStep();

    // Destroys every scene and object and clears all queues (tests, shutdown).
    void Reset();

    // --- used by the object tree ---
    void Register(Behaviour* b);
    void CallHook(Behaviour* b, const char* hook, const std::function<void()>& fn);
    void QueueDestroy(GameObject* g, float delay);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* g);

    uint64_t AddInvoke(Behaviour* owner, std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const Behaviour* owner, std::string_view name, bool all);
    bool IsInvoking(const Behaviour* owner, std::string_view name, bool any) const;

    RoutineId StartRoutine(Behaviour* owner, Routine r);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Behaviour* owner);
    size_t RoutineCount() const;

private:
    Engine() = default;
    struct InvokeEntry {
        uint64_t id;
        Ref<Behaviour> owner;
        const Behaviour* ownerRaw;
        std::string name;
        double due;
        float rate;  // < 0: once
        std::function<void()> fn;
        bool dead = false;
    };
    struct RoutineRun {
        RoutineId id;
        Ref<Behaviour> owner;
        const Behaviour* ownerRaw;
        std::vector<Routine::Handle> stack;
        bool dead = false;
        bool running = false;
    };

    std::vector<Ref<Behaviour>> Snapshot();
    // Calls hook on the started, active behaviours of a phase's list, in the
    // order they were made, skipping (and then dropping) those whose hook is
    // the base's. Behaviours made meanwhile wait for the next frame.
    template <class Hook>
    void RunPhase(std::vector<Ref<Behaviour>>& list, uint8_t baseBit, const char* name, Hook hook);
    void RunFixed();
    void RunUpdates();
    void RunLate();
    void RunRoutines(bool endOfFrame);
    bool Ready(const Routine::Wait& w, bool endOfFrame) const;
    void Advance(RoutineRun& run);
    void DestroyRun(RoutineRun& run);
    void RunInvokes();
    void RunDestroys();
    void Broadcast(const char* hook, const std::function<void(Behaviour*)>& fn);

    std::vector<Ref<Behaviour>> behaviours_;
    size_t compactAt_ = 256;
    // Per phase: the behaviours not yet started, and those whose per-frame
    // hook may be their own. A step costs the behaviours that do something.
    std::vector<Ref<Behaviour>> unstarted_, updates_, lateUpdates_, fixedUpdates_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::vector<std::unique_ptr<RoutineRun>> routines_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<std::pair<Ref<GameObject>, double>> timedDestroys_;
    std::vector<Ref<Component>> componentDestroys_;
    uint64_t nextId_ = 1;
    bool quitRequested_ = false;
    double longestStep_ = 0;
};

}  // namespace eng
