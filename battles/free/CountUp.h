#pragma once
// A stored balance counted up on a label: the balance is raised at once, the
// label steps from a start value up past it, then shows it, and a second
// later the caller is called back. The result popup counts hearts with it,
// the key popup coins.
#include <cstdint>
#include <functional>

#include "platform/Routine.h"

namespace eng {
class Text;
}  // namespace eng

struct CountUpStep {
    int step;
    float seconds;  // wait between steps
};

struct StoredBalance {
    int32_t (*get)();
    void (*set)(int32_t);
};

// The label starts startBelow under the old balance; a null label is skipped.
eng::Routine CountUpBalance(StoredBalance balance, eng::Text* label, int coin, CountUpStep step,
                            int startBelow, std::function<void()> callBack);
