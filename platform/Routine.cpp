/*
 * Each co_await stores its condition in the promise and suspends, leaving the decision to resume
 * to whoever runs the routine.
 */
#include "platform/Routine.h"

#include "platform/Time.h"

namespace eng {

using P = Routine::promise_type;

std::suspend_always P::await_transform(WaitSeconds w) {
    // Stores a deadline: 0.5 seconds awaited at 10.0 gives 10.5.
    wait = {Routine::WaitKind::GameSeconds, Time::time() + w.seconds, Time::frameCount(), {}};
    return {};
}
std::suspend_always P::await_transform(WaitRealSeconds w) {
    wait = {Routine::WaitKind::RealSeconds, Time::realtimeSinceStartup() + w.seconds, Time::frameCount(), {}};
    return {};
}
std::suspend_always P::await_transform(NextFrame) {
    wait = {Routine::WaitKind::NextFrame, 0, Time::frameCount(), {}};
    return {};
}
std::suspend_always P::await_transform(EndOfFrame) {
    wait = {Routine::WaitKind::EndOfFrame, 0, Time::frameCount(), {}};
    return {};
}
std::suspend_always P::await_transform(WaitUntil w) {
    wait = {Routine::WaitKind::Until, 0, Time::frameCount(), std::move(w.pred)};
    return {};
}
std::suspend_always P::await_transform(WaitWhile w) {
    // Becomes an Until with the predicate negated.
    auto pred = std::move(w.pred);
    wait = {Routine::WaitKind::Until, 0, Time::frameCount(), [pred] { return !pred(); }};
    return {};
}
std::suspend_always P::await_transform(Routine&& nested) {
    // Releasing empties `nested`, so its destructor leaves the frame alive.
    child = nested.release();
    wait = {};
    return {};
}

}  // namespace eng
