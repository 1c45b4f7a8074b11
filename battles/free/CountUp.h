#pragma once
// A stored balance counted up on a label: the balance is raised at once, the
// label steps from a start value up past it, then shows it, and a second
// later the caller is called back. The result popup counts hearts with it,
// the key popup coins.
#include <cstdint>
#include <functional>

#include "foundation/Wallet.h"
#include "platform/Routine.h"

namespace eng {
class Text;
}  // namespace eng

struct CountUpStep {
    int step;
    float seconds;  // wait between steps
};

// The label starts startBelow under the old balance; a null label is skipped.
// The amount goes through the wallet: when it cannot be granted (a damaged
// balance) nothing counts and the label shows the balance as it is.
eng::Routine CountUpBalance(Currency currency, eng::Text* label, int coin, CountUpStep step,
                            int startBelow, std::function<void()> callBack);
