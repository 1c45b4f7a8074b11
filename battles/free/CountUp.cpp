/*
 * Raises a stored balance and plays the rise on a label as a coroutine.
 */
#include "battles/free/CountUp.h"

#include <string>
#include <utility>

#include "platform/Object.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kCountEndWait = 1.f;

}  // namespace

eng::Routine CountUpBalance(StoredBalance balance, eng::Text* label, int coin, CountUpStep step,
                            int startBelow, std::function<void()> callBack) {
    eng::Ref<eng::Text> text(label);
    int running = balance.get();
    const int target = running + coin;
    // Stored before the first wait, so the gain holds even if the count is cut short.
    balance.set(target);
    running -= startBelow;
    // From 100 with coin 50, startBelow 10 and step 25 the label shows 90, 115, 140, then 150
    // after the loop. The step must be above 0 for the loop to end.
    while (running <= target) {
        if (text) text->SetText(std::to_string(running));
        running += step.step;
        co_await eng::WaitSeconds(step.seconds);
    }
    if (text) text->SetText(std::to_string(target));
    co_await eng::WaitSeconds(kCountEndWait);
    if (callBack) callBack();
}
