/*
 * Plays child tweens and callbacks from a list kept in order of start time. Render turns a loop
 * number and progress into a position on the timeline, and Move carries the cursor there, driving
 * children with Goto and firing the callbacks it passes. Seek and Rewind reposition children
 * without events. Items can be added only until the sequence has started or been killed.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace eng::tween_detail {

bool SequenceCore::Locked() const {
    return killed || startupDone();
}

void SequenceCore::Add(Item item) {
    // upper_bound places an item after those with the same time, so equal times play in the order
    // they were added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    // A tween can have only one parent. The checks for this sequence itself and for its root keep
    // the nesting from forming a circle.
    if (Locked() || !tween || tween.get() == this || tween->killed || tween->parent ||
        tween->startupDone() || Root() == tween.get())
        return false;
    at = std::max(0.0, at);
    tween->parent = this;
    Add({at, tween, {}});
    lastInsert_ = at;
    // An insert only ever lengthens the timeline: with duration 2, a 3 second tween at 1 makes it
    // 4, while a 1 second tween at 0 leaves it at 2. The child's length is read now, so later
    // changes to it do not move the end.
    duration = float(std::max(double(duration), at + tween->TotalDuration(true)));
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (Locked()) return false;
    // No item is stored for a gap. With duration 2, adding 1.5 seconds sets lastInsert_ to 2 and
    // the duration to 3.5.
    lastInsert_ = duration;
    duration = float(duration + std::max(0.0, seconds));
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    if (Locked() || !fn) return false;
    at = std::max(0.0, at);
    // The null tween is what marks an item as a callback for the other methods.
    Add({at, nullptr, std::move(fn)});
    lastInsert_ = at;
    duration = float(std::max(double(duration), at));
    return true;
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (auto& i : items_)
        if (i.tween && !i.tween->killed && !i.tween->TargetsAlive()) return false;
    return true;
}

bool SequenceCore::MatchesTarget(const void* key) const {
    if (TweenCore::MatchesTarget(key)) return true;
    for (auto& i : items_)
        if (i.tween && !i.tween->killed && i.tween->MatchesTarget(key)) return true;
    return false;
}

bool SequenceCore::Render(int loop, double p, bool events) {
    const bool forwardLoop = !(loopType == LoopType::Yoyo && loop % 2 == 1);
    // On odd yoyo loops progress is mirrored before easing, so 0.25 becomes 0.75 and the way back
    // retraces the way out.
    const double q = forwardLoop ? p : 1.0 - p;
    // Linear skips EvaluateEase, which works in float, and so keeps the double precision of the
    // position.
    const double e = ease == Ease::Linear ? q : EvaluateEase(ease, float(q), overshoot, period);
    const double target = double(duration) * e;
    if (loop != cursorLoop_) {
        if (loop < cursorLoop_) {
            // Going to an earlier loop only sets the children to their places; the callbacks in
            // between do not fire.
            Seek(target);
            cursorLoop_ = loop;
            cursor_ = target;
            return Alive();
        }
        // Restart: back to the start, without callbacks; yoyo turns around where it is.
        if (loopType != LoopType::Yoyo) {
            Rewind();
            cursor_ = 0;
            // Lets callbacks at time 0 fire again in the new loop.
            fresh_ = true;
        }
        cursorLoop_ = loop;
    }
    return Move(cursor_, target, events);
}

bool SequenceCore::Move(double a, double b, bool events) {
    const double eps = kTimeEpsilon;
    if (b == a && !fresh_) return Alive();
    if (b > a || fresh_) {
        for (size_t i = 0; i < items_.size(); i++) {
            Item& it = items_[i];
            if (it.tween) {
                if (it.tween->killed || b + eps < it.at) continue;
                it.tween->Goto(std::clamp(b - it.at, 0.0, it.tween->TotalDuration(true)), events);
            } else {
                // The span leaves out its start and includes its end, so across moves 0 to 1 and 1
                // to 2 a callback at 1 fires once. A fresh start also includes the start, or a
                // callback at 0 would never fire.
                const bool hit =
                    (it.at > a + eps || (fresh_ && it.at >= a - eps)) && it.at <= b + eps;
                if (hit && events && !Fire(it.callback)) return false;
            }
            // A child or callback may have ended this sequence, so the walk stops before touching
            // more items or the cursor.
            if (!Alive()) return false;
        }
    } else {
        // Backwards the items run last to first, so where two children drive the same value, the
        // earlier one has the final say. Children that never started are left alone.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& it = items_[i];
            if (it.tween) {
                if (it.tween->killed || !it.tween->startupDone()) continue;
                it.tween->Goto(std::clamp(b - it.at, 0.0, it.tween->TotalDuration(true)), events);
            } else {
                const bool hit = it.at >= b - eps && it.at < a - eps;
                if (hit && events && !Fire(it.callback)) return false;
            }
            if (!Alive()) return false;
        }
    }
    fresh_ = false;
    cursor_ = b;
    return Alive();
}

void SequenceCore::Seek(double to) {
    // Started children beyond the target are first returned to their beginning, last to first. The
    // ones already reached are then applied in time order, so the latest of them decides a shared
    // value.
    for (size_t i = items_.size(); i-- > 0;) {
        auto& t = items_[i].tween;
        if (t && !t->killed && t->startupDone() && items_[i].at > to) t->Goto(0, false);
    }
    for (auto& it : items_)
        if (it.tween && !it.tween->killed && it.at <= to + kTimeEpsilon)
            it.tween->Goto(std::clamp(to - it.at, 0.0, it.tween->TotalDuration(true)), false);
    fresh_ = false;
}

void SequenceCore::Rewind() {
    for (size_t i = items_.size(); i-- > 0;) {
        auto& t = items_[i].tween;
        if (t && !t->killed && t->startupDone()) t->Goto(0, false);
    }
}

}  // namespace eng::tween_detail
