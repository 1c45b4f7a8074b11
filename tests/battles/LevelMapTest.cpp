// The battle story's records read safely, the level map (looks, stars, the
// remote order, the focus scroll), and which level the scene builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/story/BattleStoryController.h"
#include "battles/story/BattleStoryRecords.h"
#include "battles/story/BtSelectLevelBattleStory.h"
#include "battles/story/ChooseCharBattleStory.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "platform/JsonRecord.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "tests/battles/BattleStoryTestSupport.h"

namespace {

using Records = BattleStoryRecords;

// A position picks an entry, and the level is the number after the underscore minus one, held to
// 0..19: Level_3 gives 2, Level_25 gives 24 and then 19, Level_0 gives -1 and then 0. Digits too
// long for an integer count as too large and give 19. An entry with no underscore or no number
// (positions 5 and 8) falls back to the position itself, as does a position past the list, so 10
// stays 10 and 25 becomes 19.
TEST(LevelOrderTest, MapPositionsPlayTheNumberAfterTheFirstUnderscoreClampedToTheLevels) {
    const ConfigOrderLevel order{{"Level_3", "Level_1", "Level_25", "Level_0", "Level_-4", "Level7",
                                  "Level_7b", "Boss_12", "Level_", "Level_99999999999999999999"}};
    struct Case {
        int position, level;
    } cases[] = {{0, 2},  {1, 0}, {2, 19}, {3, 0},   {4, 0},   {5, 5}, {6, 6},
                 {7, 11}, {8, 8}, {9, 19}, {10, 10}, {25, 19}, {-3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Records::GetLevelReal(c.position, order), c.level) << "position " << c.position;
    EXPECT_EQ(Records::GetLevelReal(4, std::nullopt), 4) << "no order: the position itself";
}

class RecordsTest : public BattleStoryTest {};

TEST_F(RecordsTest, BlankOrDamagedRemoteTextsFallBack) {
    Data::SetOrder_level_battle("");
    EXPECT_EQ(Records::GetLevelReal(6), 6);
    // This is valid JSON but an array where an object is needed, so it counts as unreadable: the
    // position is used and the problem is logged.
    Data::SetOrder_level_battle("[\"Level_3\"]");
    EXPECT_EQ(Records::GetLevelReal(0), 0);
    EXPECT_TRUE(Logged("the level order cannot be read"));
    Data::SetOrder_level_battle(R"({"order_level":["Level_3","Level_1"]})");
    EXPECT_EQ(Records::GetLevelReal(0), 2);

    struct Case {
        const char* text;
        int level;
        const char* difficulty;
    } cases[] = {{"", 0, "Normal"},
                 {"not json", 0, "Normal"},
                 {R"({"levelDifficults":[{"level_difficult":"Hard"}]})", 0, "Hard"},
                 {R"({"levelDifficults":[{"level_difficult":"Hard"}]})", 1, "Normal"},
                 {R"({"levelDifficults":[{"level_difficult":""}]})", 0, "Normal"},
                 {R"({"levelDifficults":[{"level_difficult":"Easy"},{"level_difficult":"Weird"}]})",
                  1, "Weird"}};
    for (const Case& c : cases) {
        Data::SetLevel_difficult(c.text);
        EXPECT_EQ(Records::Difficulty(c.level), c.difficulty) << c.text << " level " << c.level;
    }
}

TEST_F(RecordsTest, DamagedResultsReadFreshAndAreNeverWrittenOver) {
    // Three kinds of damage: broken syntax, a root that is not an object, and a list that is not
    // an array.
    for (const char* damaged : {"{broken", "[1,2]", R"({"statusLevels":"x"})"}) {
        SCOPED_TRACE(damaged);
        eng::PlayerPrefs::SetString("statusBtLevel", damaged);
        StatusBtLevel read = Records::ReadStatusBtLevel();
        EXPECT_EQ(read.statusLevels.size(), 40u);
        EXPECT_TRUE(Logged("the level results cannot be read"));
        // Reading gives a fresh list, but storing on top of it would wipe the player's old text
        // for good, so StoreWin refuses and the stored text stays byte for byte.
        EXPECT_FALSE(Records::StoreWin(4, true));
        EXPECT_EQ(eng::PlayerPrefs::GetString("statusBtLevel"), damaged);
    }
    // A missing key is not damage: the first win creates the record. It holds 40 entries, so index
    // 39 is the last and 40 is refused.
    eng::PlayerPrefs::DeleteKey("statusBtLevel");
    EXPECT_TRUE(Records::StoreWin(4, true));
    StatusBtLevel read = Records::ReadStatusBtLevel();
    ASSERT_EQ(read.statusLevels.size(), 40u);
    EXPECT_TRUE(read.statusLevels[4].win);
    EXPECT_FALSE(read.statusLevels[3].win);
    EXPECT_FALSE(Records::StoreWin(40, true));

    // A short list keeps its entries and is padded.
    eng::PlayerPrefs::SetString("statusBtLevel",
                                R"({"statusLevels":[{"win":true},{"win":false}]})");
    read = Records::ReadStatusBtLevel();
    ASSERT_EQ(read.statusLevels.size(), 40u);
    EXPECT_TRUE(read.statusLevels[0].win);
    // Index 10 lies beyond the two stored entries, so this works only because the list is padded
    // before the write. The entries already there must keep both their place and their value.
    Records::StoreWin(10, true);
    EXPECT_TRUE(Records::ReadStatusBtLevel().statusLevels[0].win);
    EXPECT_TRUE(Records::ReadStatusBtLevel().statusLevels[10].win);
    EXPECT_EQ(
        eng::PlayerPrefs::GetString("statusBtLevel").find("{\"statusLevels\":[{\"win\":true}"), 0u);
}

class LevelMapTest : public BattleStoryTest {
  protected:
    static ChooseCharBattleStory* MapScreen() {
        eng::GameObject* map = Map();
        return map ? map->GetComponent<ChooseCharBattleStory>() : nullptr;
    }
    // Null when there is no map or the position is off the list; the cast turns a negative
    // position into a huge one, so the same bound catches it.
    static BtSelectLevelBattleStory* Button(int position) {
        auto* map = MapScreen();
        return map && size_t(position) < map->listBtSelectLevel.size()
                   ? map->listBtSelectLevel[size_t(position)].get()
                   : nullptr;
    }
    // Anything missing on the way reads as an empty name, so a comparison with a sprite name fails
    // instead of crashing.
    static std::string Look(int position) {
        auto* bt = Button(position);
        return bt && bt->imgMe && bt->imgMe->sprite() ? bt->imgMe->sprite()->name() : "";
    }
    // The star's sprite, or "" when the star is hidden.
    static std::string Star(int position) {
        auto* bt = Button(position);
        // A missing button also reads as a hidden star, so a test that expects "" should check the
        // button by its look too. A star that is shown without a sprite gives "?" and cannot pass
        // for hidden.
        if (!bt || !bt->imgStar || !bt->imgStar->gameObject()->activeSelf()) return "";
        return bt->imgStar->sprite() ? bt->imgStar->sprite()->name() : "?";
    }
};

TEST_F(LevelMapTest, EnteredFromAnotherSceneTheMapShowsAndNoLevelIsBuilt) {
    EnterOnMap();
    EXPECT_TRUE(Active(Map()));
    EXPECT_EQ(Level(), nullptr);
    ASSERT_TRUE(MapScreen());
    EXPECT_EQ(MapScreen()->listBtSelectLevel.size(), 20u);
    // With nothing unlocked, position 0 is the current level and the other 19 are locked. The
    // current one has no star, since stars belong to passed positions.
    EXPECT_EQ(Look(0), "bt_level_current");
    for (int p = 1; p < 20; ++p) EXPECT_EQ(Look(p), "bt_level_locked") << p;
    EXPECT_EQ(Star(0), "");
    EXPECT_FALSE(Active(MapScreen()->btFreePk.get()));
}

TEST_F(LevelMapTest, PassedLevelsShowTheirStoredResultAndTheNextIsCurrent) {
    // The count is also the position of the current level: 2 makes 0 and 1 passed, 2 current and 3
    // locked. A lost level still counts as passed and differs only in its star.
    Data::SetLevelBattleStoryUnlock(2);
    StatusBtLevel results;
    results.statusLevels[0].win = false;
    results.statusLevels[1].win = true;
    Data::SetStatusBtLevelBattle(results);
    EnterOnMap();
    EXPECT_EQ(Look(0), "bt_level_passed");
    EXPECT_EQ(Star(0), "star_not_won");
    EXPECT_EQ(Look(1), "bt_level_passed");
    EXPECT_EQ(Star(1), "star_won");
    EXPECT_EQ(Look(2), "bt_level_current");
    EXPECT_EQ(Look(3), "bt_level_locked");
    EXPECT_TRUE(Button(2)->unlock);
    EXPECT_FALSE(Button(3)->unlock);
}

TEST_F(LevelMapTest, ALockedButtonDoesNothingAnOpenOnePlaysTheLevelOfTheRemoteOrder) {
    Data::SetLevelBattleStoryUnlock(1);
    Data::SetOrder_level_battle(R"({"order_level":["Level_3","Level_1"]})");
    EnterOnMap();
    // A value that neither button would set, so a locked tap that wrote an index would show.
    SeamlessData::instance->levelBattleStory = 9;
    Button(5)->OnTap();
    // Time enough for a scene change to happen, had the tap started one.
    Run(2);
    EXPECT_EQ(SeamlessData::instance->levelBattleStory, 9);
    EXPECT_TRUE(Active(Map()));

    Button(0)->OnTap();
    // The tap sets the index at once and the scene follows later. Position 0 plays Level_3 by the
    // remote order, which is index 2, not 0.
    EXPECT_EQ(SeamlessData::instance->levelBattleStory, 2);
    Run(2.5);
    EXPECT_EQ(ActiveScene(), "BattleStory");
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->name(), "Level_3");
    EXPECT_FALSE(Active(Map()));
    // The star of a passed position is the result of the level it plays.
    StatusBtLevel results;
    results.statusLevels[2].win = true;
    Data::SetStatusBtLevelBattle(results);
    EnterOnMap();
    EXPECT_EQ(Star(0), "star_won");
}

TEST_F(LevelMapTest, TheMapScrollsToTheMarkOfTheUnlockCount) {
    // Mark -1 means no scroll, with the background at height 0; the others index posFocus. 4 and 5
    // stand on either side of the first mark, 19 and 20 on either side of the last, where btFreePk
    // also appears.
    struct Case {
        int unlock, mark;
    } cases[] = {{4, -1}, {5, 0}, {12, 1}, {19, 2}, {20, 3}};
    for (const Case& c : cases) {
        Data::SetLevelBattleStoryUnlock(c.unlock);
        // The unlock count must be set before this, because each pass enters the scene again to
        // get a map that scrolls for the new count.
        EnterOnMap();
        auto* map = MapScreen();
        ASSERT_TRUE(map);
        const float y = map->listBg->transform().anchoredPosition().y;
        if (c.mark < 0)
            EXPECT_FLOAT_EQ(y, 0) << c.unlock;
        else
            EXPECT_FLOAT_EQ(y, map->posFocus[size_t(c.mark)]->transform().anchoredPosition().y)
                << c.unlock;
        EXPECT_EQ(Active(map->btFreePk.get()), c.unlock >= 20);
    }
}

TEST_F(LevelMapTest, TheBackButtonGoesHomeWithTheHomeMenu) {
    EnterOnMap();
    MapScreen()->BtBack();
    // The flag is raised by the tap itself, before the scene changes, so it is already set when
    // Start loads.
    EXPECT_TRUE(SeamlessData::instance->onPopupStart);
    Run(2.5);
    EXPECT_EQ(ActiveScene(), "Start");
}

class LevelLoadTest : public BattleStoryTest {};

// An index past either end still gives a playable level: 20 builds Level_20 and -2 builds Level_1.
// The level must come before its siblings under the host, which the GetChild(0) check holds in
// place.
TEST_F(LevelLoadTest, TheLevelOfTheIndexIsTheHostsFirstChildAndAnIndexOutsideIsClamped) {
    struct Case {
        int index;
        const char* name;
    } cases[] = {
        {0, "Level_1"}, {4, "Level_5"}, {19, "Level_20"}, {20, "Level_20"}, {-2, "Level_1"}};
    for (const Case& c : cases) {
        eng::GameObject* level = EnterLevel(c.index);
        ASSERT_TRUE(level) << c.index;
        EXPECT_EQ(level->name(), c.name);
        EXPECT_EQ(level->parent()->GetChild(0), level);
        EXPECT_FALSE(Active(Map()));
        EXPECT_FALSE(BattleStoryController::openMap);
    }
    // The log names the index that was asked for, 20, and not the 19 it was clamped to.
    EXPECT_TRUE(Logged("no level at index 20"));
}

}  // namespace
