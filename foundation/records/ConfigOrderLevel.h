#pragma once
// The level map's order, from the remote text "order_level_battle": map
// position i plays the level named by entry i ("Level_" + number).
#include <string>
#include <vector>

struct ConfigOrderLevel {
    std::vector<std::string> order_level = {"Level_1", "Level_2"};

    template <class V>
    void Visit(V& v) {
        v("order_level", order_level);
    }

    bool operator==(const ConfigOrderLevel&) const = default;
};
