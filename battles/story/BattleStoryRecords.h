#pragma once
// Reading the battle story's stored and remote records so that bad text never
// stops a screen: the level results, the map order and the bot difficulty.
#include <optional>
#include <string>

#include "foundation/records/ConfigLevelDifficult.h"
#include "foundation/records/ConfigOrderLevel.h"
#include "foundation/records/StatusBtLevel.h"

class BattleStoryRecords {
  public:
    static constexpr int kLevelCount = 20;

    // The stored results; damaged or not an object: a fresh record (logged),
    // with the stored text left as it is. A short list is padded to 40.
    static StatusBtLevel ReadStatusBtLevel();
    // Stores the result of level index (0-based) and keeps the other entries.
    // False when nothing was stored: a bad index, or damaged stored results,
    // which are never written over.
    static bool StoreWin(int levelIndex, bool win);

    // The remote map order; nothing when the text is blank or not an object.
    static std::optional<ConfigOrderLevel> ReadOrder();
    // The level index played at a map position: the number after the first
    // "_" of the entry, minus 1, clamped to 0..19; the position itself when
    // the order has no usable entry there.
    static int GetLevelReal(int position);
    static int GetLevelReal(int position, const std::optional<ConfigOrderLevel>& order);

    // The difficulty text of a level index: "Normal" when the remote text is
    // blank, damaged, too short or the entry is empty.
    static std::string Difficulty(int levelIndex);
};
