#pragma once
// Holds the grid layout of its object for screens that size its cells.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/GridLayoutGroup.h"

class SetSizeBt : public eng::Behaviour {
  public:
    eng::Ref<eng::GridLayoutGroup> gridLayoutGroup;  // of its own object, taken when it wakes

    void Awake() override;
};
