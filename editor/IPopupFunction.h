#pragma once
// What the hub's views and template buttons ask of the hub. They hold it by
// this base, so that the hub alone includes them.
#include "platform/Component.h"

class IPopupFunction : public eng::Behaviour {
  public:
    // Shows the create tab.
    virtual void OpenTapCreate() = 0;
};
