/*
 * Converts a time into startup, a loop number and progress within that loop, hands these to the
 * virtual Render, then fires the callbacks. The stored time, the count of finished loops and the
 * started and complete flags carry over from one Goto to the next. Callbacks run user code that
 * may kill the tween, so a false result from Render or Fire ends the Goto at once.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/tween/SequenceCore.h"

namespace eng::tween_detail {

void TweenCore::SetTarget(const void* key, std::weak_ptr<char> life) {
    targetKey_ = key;
    hasTargetLife_ = key != nullptr;
    targetLife_ = std::move(life);
}

void TweenCore::Bind(const void* key, std::weak_ptr<char> life) {
    bindKey_ = key;
    // Set whatever the key is, so binding an empty life makes the tween count as dead.
    hasBindLife_ = true;
    bindLife_ = std::move(life);
}

bool TweenCore::TargetsAlive() const {
    if (hasTargetLife_ && targetLife_.expired()) return false;
    if (hasBindLife_ && bindLife_.expired()) return false;
    return true;
}

bool TweenCore::MatchesTarget(const void* key) const {
    // Without the null test, a null key would match every tween that has no target.
    return key && (targetKey_ == key || bindKey_ == key);
}

TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->parent) t = t->parent;
    return t;
}

int TweenCore::EffectiveLoops() const {
    if (loops == 0) return 1;
    // An endless loop of no length would never let time move on.
    if (loops < 0 && duration <= 0) return 1;
    return loops;
}

// Delay 0.5, duration 2 and 3 loops give 6.5; endless gives 2.5 as one loop, otherwise infinity.
double TweenCore::TotalDuration(bool endlessAsOne) const {
    const int l = EffectiveLoops();
    if (l < 0)
        return endlessAsOne ? double(delay) + duration : std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * l;
}

bool TweenCore::Alive() {
    TweenCore* root = Root();
    if (killed || root->killed) return false;
    if (!root->TargetsAlive()) {
        // A dead target takes the whole root down, not just this tween.
        root->killed = true;
        return false;
    }
    return true;
}

// An exception is logged and the tween goes on; an empty callback counts as success.
bool TweenCore::Fire(const std::function<void()>& fn) {
    if (!Alive()) return false;
    if (!fn) return true;
    auto fnCopy = fn;  // the callback may replace or drop its own slot
    try {
        fnCopy();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween callback: ") + e.what());
    } catch (...) {
        Log::Error("tween callback: unknown exception");
    }
    return !killed && !Root()->killed;
}

bool TweenCore::Goto(double t, bool events) {
    if (killed) return false;
    auto keep = shared_from_this();  // a callback may drop the last owner
    const double total = parent ? TotalDuration(true) : TotalDuration();
    t = std::clamp(t, 0.0, total);
    // A tween not yet started must pass even at an unchanged time: the first Goto may be to 0,
    // where the time already stands.
    if (startupDone_ && t == time_) return true;
    const bool backward = t < time_;
    time_ = t;

    if (!startupDone_) {
        if (t + kTimeEpsilon < delay) return true;
        if (!Alive()) return false;
        if (!Startup()) {
            killed = true;
            return false;
        }
        startupDone_ = true;
    }
    // A silent move leaves the flag unset, so onStart fires on the first later move with events.
    if (events && !startFired_) {
        startFired_ = true;
        if (!Fire(onStart)) return false;
    }

    const double local = std::max(0.0, t - delay);
    const double d = duration;
    int l = EffectiveLoops();
    if (l < 0 && parent) l = 1;

    if (backward) {
        // Only sequences move their tweens back: show the state, no loop events.
        int loop = 0;
        double p = 0;
        if (d > 0) {
            // With d 1, local 2.5 gives loop 2 and p 0.5. The epsilon lifts 1.9999995 to loop 2,
            // where p falls just below 0 and is clamped.
            loop = int(std::floor(local / d + kTimeEpsilon));
            p = (local - loop * d) / d;
            if (l >= 0 && loop >= l) {
                loop = l - 1;
                p = 1;
            }
            p = std::clamp(p, 0.0, 1.0);
        }
        // Taking the count back lets a later forward move cross these loop ends, and fire their
        // callbacks, again.
        completed_ = loop;
        complete_ = false;
        if (!Alive() || !Render(loop, p, events)) return false;
        if (events && !Fire(onUpdate)) return false;
        return true;
    }

    // Each loop boundary passed shows that loop's end (sequences rewind or turn
    // around there) before the current loop is shown.
    int steps = 0;
    // From 0 finished loops with d 1 and local 2.5, this shows the ends of loops 0 and 1, leaving
    // loop 2 to be drawn at 0.5.
    for (int guard = 0; guard < 1000000; guard++) {
        if (l >= 0 && completed_ >= l) break;
        if ((completed_ + 1) * d > local + kTimeEpsilon) break;
        if (!Alive() || !Render(completed_, 1.0, events)) return false;
        completed_++;
        steps++;
    }
    const bool finished = l >= 0 && completed_ >= l;
    if (!finished) {
        const double pos = local - completed_ * d;
        // Exactly on a boundary the end just shown stays; drawing the next loop at 0 would snap a
        // Restart tween back. The very first loop is still drawn at 0.
        if (pos > kTimeEpsilon || (completed_ == 0 && steps == 0)) {
            const double p = d > 0 ? std::clamp(pos / d, 0.0, 1.0) : 1.0;
            if (!Alive() || !Render(completed_, p, events)) return false;
        }
    }
    if (events && !Fire(onUpdate)) return false;
    // onUpdate has fired once however many loops were crossed; onStepComplete fires once for each
    // of them.
    for (int i = 0; i < steps; i++)
        if (events && !Fire(onStepComplete)) return false;
    if (finished && !complete_) {
        complete_ = true;
        if (events && !Fire(onComplete)) return false;
    }
    return true;
}

void TweenCore::Complete() {
    if (killed || parent) return;
    if (EffectiveLoops() < 0) return;
    auto keep = shared_from_this();
    if (Goto(TotalDuration(), true)) killed = true;
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !parent) Complete();
    // The flag alone ends the tween; the active list drops it at its next sweep.
    killed = true;
}

}  // namespace eng::tween_detail
