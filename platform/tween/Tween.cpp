/*
 * Turns the fluent option calls on a handle into direct writes on the core behind it. Each setter
 * locks the weak pointer for the length of the call, writes its field if the core still exists,
 * and returns the handle either way, so a chain goes on after the tween has gone. Delay, loops and
 * relative are taken only until the core has started, because the running position is computed
 * from them or they were used up at startup.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/Tweener.h"

namespace eng {
namespace {
bool IsFlash(Ease e) {
    return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}
}  // namespace

template <class S>
S& TweenOptions<S>::SetDelay(float seconds) {
    // Goto subtracts the delay from the tween's time, so changing it after the start would shift
    // the position.
    if (auto c = core(); c && !c->startupDone()) c->delay = std::max(0.0f, seconds);
    return self();
}

template <class S>
S& TweenOptions<S>::SetEase(Ease ease) {
    if (auto c = core()) {
        c->ease = ease;
        // Cuts the overshoot stored at this moment, so 2.7 becomes 2; the overloads below keep the
        // fraction they are given.
        if (IsFlash(ease)) c->overshoot = std::trunc(c->overshoot);
    }
    return self();
}

template <class S>
S& TweenOptions<S>::SetEase(Ease ease, float overshoot) {
    if (auto c = core()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return self();
}

template <class S>
S& TweenOptions<S>::SetEase(Ease ease, float overshoot, float period) {
    if (auto c = core()) {
        c->ease = ease;
        c->overshoot = overshoot;
        c->period = std::clamp(period, -1.0f, 1.0f);
    }
    return self();
}

template <class S>
S& TweenOptions<S>::SetLoops(int loops, LoopType type) {
    if (auto c = core(); c && !c->startupDone()) {
        // 0 becomes 1 play, -5 becomes -1 (endless) and 3 stays 3.
        c->loops = loops == 0 ? 1 : std::max(-1, loops);
        c->loopType = type;
    }
    return self();
}

template <class S>
S& TweenOptions<S>::SetRelative(bool relative) {
    if (auto c = core(); c && !c->startupDone()) c->relative = relative;
    return self();
}

template <class S>
S& TweenOptions<S>::SetUpdate(bool unscaledTime) {
    if (auto c = core()) c->unscaled = unscaledTime;
    return self();
}

template <class S>
S& TweenOptions<S>::SetId(int id) {
    if (auto c = core()) c->id = id;
    return self();
}

template <class S>
S& TweenOptions<S>::SetId(std::string id) {
    if (auto c = core()) c->id = std::move(id);
    return self();
}

template <class S>
S& TweenOptions<S>::SetTarget(const Object* target) {
    // A null target clears the key and with it the life check; an object bound at creation still
    // counts.
    if (auto c = core()) c->SetTarget(target, target ? target->WeakLife() : std::weak_ptr<char>{});
    return self();
}

template <class S>
S& TweenOptions<S>::OnStart(std::function<void()> fn) {
    if (auto c = core()) c->onStart = std::move(fn);
    return self();
}

template <class S>
S& TweenOptions<S>::OnUpdate(std::function<void()> fn) {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return self();
}

template <class S>
S& TweenOptions<S>::OnStepComplete(std::function<void()> fn) {
    if (auto c = core()) c->onStepComplete = std::move(fn);
    return self();
}

template <class S>
S& TweenOptions<S>::OnComplete(std::function<void()> fn) {
    if (auto c = core()) c->onComplete = std::move(fn);
    return self();
}

template <class S>
void TweenOptions<S>::Kill(bool complete) {
    if (auto c = core()) c->Kill(complete);
}

template <class S>
void TweenOptions<S>::Complete() {
    if (auto c = core()) c->Complete();
}

template <class S>
void TweenOptions<S>::Pause() {
    // Only Step looks at this flag: Complete and Kill work on a paused tween too.
    if (auto c = core()) c->paused = true;
}

template <class S>
void TweenOptions<S>::Play() {
    if (auto c = core()) c->paused = false;
}

template <class S>
bool TweenOptions<S>::IsActive() const {
    auto c = core();
    if (!c || c->killed) return false;
    // A tween inside a sequence lives only as long as the outermost sequence does.
    auto* root = c->Root();
    return !root->killed && root->TargetsAlive();
}

template <class S>
bool TweenOptions<S>::IsPlaying() const {
    auto c = core();
    // Pausing is read from the root, but completion from the tween itself, so a finished tween in
    // a running sequence is not playing.
    return IsActive() && !c->Root()->paused && !c->complete();
}

Tween& Tween::From(bool relative) {
    // The cast gives null for a sequence core, which has no plugin to swap, and the call then does
    // nothing.
    if (auto c = core())
        if (auto* t = dynamic_cast<tween_detail::Tweener*>(c.get())) t->MakeFrom(relative);
    return *this;
}

template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

}  // namespace eng
