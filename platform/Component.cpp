/*
 * Forwards a behaviour's timers and routines to the engine singleton, which keeps the queues, with
 * this behaviour passed as owner. Enabling is handled here and shares the enabledCalled_ flag with
 * the object tree, so OnEnable and OnDisable come in pairs.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine& e = Engine::Get();
    // On an inactive object just the flag changes; GameObject::PropagateActive reads it and runs
    // OnEnable on activation.
    if (!gameObject()->activeInHierarchy()) return;
    if (enabled && awoken_ && !enabledCalled_) {
        enabledCalled_ = true;
        e.CallHook(this, "OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        e.CallHook(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    // A negative rate marks a call that runs once.
    Engine::Get().AddInvoke(this, std::move(name), delay, -1, std::move(fn));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    Engine::Get().AddInvoke(this, std::move(name), delay, rate, std::move(fn));
}
void Behaviour::CancelInvoke(std::string_view name) { Engine::Get().CancelInvoke(this, name, false); }
// With the last argument true the empty name is ignored and every call of this owner matches.
void Behaviour::CancelInvoke() { Engine::Get().CancelInvoke(this, {}, true); }
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Get().IsInvoking(this, name, false); }
bool Behaviour::IsInvoking() const { return Engine::Get().IsInvoking(this, {}, true); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject()->name() +
                     "' is inactive");
        // Engine ids start at 1, so 0 can mean that no routine was started.
        return 0;
    }
    return Engine::Get().StartRoutine(this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineId id) { Engine::Get().StopRoutine(id); }
void Behaviour::StopAllCoroutines() { Engine::Get().StopRoutines(this); }

}  // namespace eng
