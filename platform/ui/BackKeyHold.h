#pragma once
// Put on an overlay that covers the game while something loads (the start-up
// loading bar, "Loading video...", the ad loading overlay): while one is
// showing, the back key opens nothing, so no quit screen lands beneath it.
#include "platform/Component.h"

namespace eng {

class BackKeyHold : public Behaviour {
public:
    BackKeyHold();
    ~BackKeyHold() override;
    // An enabled hold on an active object exists.
    static bool AnyShowing();
};

}  // namespace eng
