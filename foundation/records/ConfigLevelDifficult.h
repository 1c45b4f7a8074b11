#pragma once
// Bot difficulty per level, from the remote text "level_difficult"; entry
// n - 1 is level n.
#include <vector>

#include "foundation/records/LevelDifficult.h"

struct ConfigLevelDifficult {
    std::vector<LevelDifficult> levelDifficults = std::vector<LevelDifficult>(2);

    template <class V>
    void Visit(V& v) {
        v("levelDifficults", levelDifficults);
    }

    bool operator==(const ConfigLevelDifficult&) const = default;
};
