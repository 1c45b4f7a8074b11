#pragma once
// What an item grid's buttons read and mark on the grid around them during a
// visit: the premium list, the grid's first tap and its first chosen item.
// The grid itself (ViewPart) builds on this, so the buttons need not know it.
#include "foundation/records/DataPremiumitems.h"
#include "platform/Component.h"

class ItemGrid : public eng::Behaviour {
  public:
    DataPremiumitems dataPremiumitems;
    // An item of this grid has been chosen in this visit.
    bool completeEdit = false;
    // The grid has had its first tap.
    bool firstClick = false;
};
