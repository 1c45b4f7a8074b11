/*
 * Raises a wallet balance first and then, as a coroutine, animates a label up to it, so the count
 * is display only.
 */
#include "battles/free/CountUp.h"

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kCountEndWait = 1.f;

}  // namespace

eng::Routine CountUpBalance(Currency currency, eng::Text* label, int coin, CountUpStep step,
                            int startBelow, std::function<void()> callBack) {
    // The label can be destroyed during a wait; the reference then tests false and counting goes
    // on unseen.
    eng::Ref<eng::Text> text(label);
    int running = Wallet::Balance(currency);
    if (!Wallet::Grant(currency, coin)) {
        eng::Log::Error("CountUpBalance: " + std::to_string(coin) + " could not be granted");
        running = Wallet::Balance(currency) + 1;  // nothing to count
    }
    const int target = Wallet::Balance(currency);
    running -= startBelow;
    // From 100 plus 50, with startBelow 10 and step 7, the label shows 90, 97 and so on to 146,
    // and the line after the loop supplies 150. The step must be above zero for the loop to end.
    while (running <= target) {
        if (text) text->SetText(std::to_string(running));
        running += step.step;
        co_await eng::WaitSeconds(step.seconds);
    }
    if (text) text->SetText(std::to_string(target));
    co_await eng::WaitSeconds(kCountEndWait);
    if (callBack) callBack();
}
