#pragma once
// Bot difficulty of one battle-story level: "Easy", "Normal" or "Hard".
#include <string>

struct LevelDifficult {
    std::string level_difficult = "Easy";

    template <class V>
    void Visit(V& v) {
        v("level_difficult", level_difficult);
    }

    bool operator==(const LevelDifficult&) const = default;
};
