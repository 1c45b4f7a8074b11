#pragma once
// One battle-story result as the store keeps it: the level's won flag, the
// next level opened, the level's reward items unlocked, the hearts paid and
// the first-win mark. All of it is written in one store transaction, so after
// a crash the result is there whole or not at all.
#include <vector>

#include "battles/story/ConfigRewardBattleStory.h"

struct BattleStoryResult {
    int levelIndex = 0;  // 0..19
    bool win = false;
    bool opensNext = false;  // the newest level opens the next one, won or lost
    int indexChar = 0;       // the template the reward items belong to
    std::vector<IndexItem> items;
    int hearts = 0;
    bool firstWin = false;  // sets "FirstSavePicture"

    enum class Outcome {
        Stored,
        // The stored level results are damaged and kept as they are; the
        // rest of the result is stored.
        StoredWithoutStar,
        // The stored heart balance is damaged and kept as it is; the rest of
        // the result is stored, no hearts are paid.
        StoredWithoutHearts,
        NotStored,  // a write or the commit failed: nothing changed
    };
    Outcome Store() const;
};
