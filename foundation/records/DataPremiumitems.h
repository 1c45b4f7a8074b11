#pragma once
// Sprite names granted by the daily deal, unlocked everywhere ("premiumItems").
#include <string>
#include <vector>

struct DataPremiumitems {
    std::vector<std::string> nameItems;

    template <class V>
    void Visit(V& v) {
        v("nameItems", nameItems);
    }

    bool operator==(const DataPremiumitems&) const = default;
};
