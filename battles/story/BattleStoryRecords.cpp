/*
 * Turns stored and remote battle-story texts into values the screens can use at once. Read
 * failures are caught and logged here, and callers get a fallback: a fresh record, no order, the
 * position itself or "Normal". Only StoreWin writes, and it reads the record again first so that
 * the other levels' results are kept.
 */
#include "battles/story/BattleStoryRecords.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "foundation/Data.h"
#include "platform/Log.h"

StatusBtLevel BattleStoryRecords::ReadStatusBtLevel() {
    StatusBtLevel record;
    try {
        record = Data::GetStatusBtLevelBattle();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BattleStoryRecords: the level results cannot be read (") +
                        e.what() + "); starting from a fresh record");
        return StatusBtLevel{};
    }
    // Padding lets callers index any level below kLevelCount; the entries already present stay as
    // they are.
    if (record.statusLevels.size() < StatusBtLevel::kLevelCount) {
        eng::Log::Error("BattleStoryRecords: the level results hold " +
                        std::to_string(record.statusLevels.size()) + " entries; padding them");
        record.statusLevels.resize(StatusBtLevel::kLevelCount);
    }
    return record;
}

bool BattleStoryRecords::StoreWin(int levelIndex, bool win) {
    if (levelIndex < 0 || levelIndex >= int(StatusBtLevel::kLevelCount)) {
        eng::Log::Error("BattleStoryRecords: no result entry for level index " +
                        std::to_string(levelIndex));
        return false;
    }
    try {
        // This read only tests the stored text. ReadStatusBtLevel hides a failure behind a fresh
        // record, and saving that one would wipe the results still held in the damaged text.
        Data::GetStatusBtLevelBattle();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BattleStoryRecords: the level results are damaged, the "
                                    "result was not stored (") +
                        e.what() + ")");
        return false;
    }
    StatusBtLevel record = ReadStatusBtLevel();
    record.statusLevels[size_t(levelIndex)].win = win;
    Data::SetStatusBtLevelBattle(record);
    return true;
}

std::optional<ConfigOrderLevel> BattleStoryRecords::ReadOrder() {
    try {
        return Data::ReadRecord<ConfigOrderLevel>(Data::Order_level_battle());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BattleStoryRecords: the level order cannot be read: ") +
                        e.what());
        return std::nullopt;
    }
}

int BattleStoryRecords::GetLevelReal(int position) {
    return GetLevelReal(position, ReadOrder());
}

int BattleStoryRecords::GetLevelReal(int position, const std::optional<ConfigOrderLevel>& order) {
    // The position is clamped as well, so even the fallback is a playable index: -3 gives 0 and 50
    // gives 19.
    const int fallback = std::clamp(position, 0, kLevelCount - 1);
    if (!order || position < 0 || size_t(position) >= order->order_level.size()) return fallback;
    const std::string& entry = order->order_level[size_t(position)];
    size_t sep = entry.find('_');
    if (sep == std::string::npos) return fallback;
    long long number = 0;
    const char* begin = entry.data() + sep + 1;
    const char* end = entry.data() + entry.size();
    // All text after the first "_" must be a number: "a_7" gives index 6, while "a_7_2" stops at
    // the second "_" and falls back to the position.
    auto [ptr, ec] = std::from_chars(begin, end, number);
    if (ec == std::errc::result_out_of_range)
        number = begin < end && *begin == '-' ? -1 : 1LL << 40;
    else if (ec != std::errc() || ptr != end)
        return fallback;
    return int(std::clamp<long long>(number, 1, kLevelCount)) - 1;
}

std::string BattleStoryRecords::Difficulty(int levelIndex) {
    std::optional<ConfigLevelDifficult> config;
    try {
        config = Data::GetLevelDifficult();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BattleStoryRecords: the level difficulty cannot be read: ") +
                        e.what());
    }
    // config is still empty after a failed read, so that case ends here together with a bad index
    // or a short list.
    if (!config || levelIndex < 0 || size_t(levelIndex) >= config->levelDifficults.size())
        return "Normal";
    const std::string& text = config->levelDifficults[size_t(levelIndex)].level_difficult;
    return text.empty() ? "Normal" : text;
}
