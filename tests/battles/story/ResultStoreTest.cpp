// A battle-story result is one store transaction: aborted or killed at any
// of its writes, the store holds the whole result or none of it.
#include <gtest/gtest.h>

#include <string>

#include "battles/story/BattleStoryResult.h"
#include "battles/story/BattleStoryRecords.h"
#include "foundation/Data.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TestBase.h"

namespace {

class ResultStoreTest : public testsupport::TestBase {
  protected:
    // The result of the newest level 5 won for the first time, with two
    // reward items and a video's hearts.
    static BattleStoryResult FirstWinOfLevelFive() {
        BattleStoryResult r;
        r.levelIndex = 4;
        r.win = true;
        r.opensNext = true;
        r.indexChar = 1;
        r.items = {{16, 3}, {23, 5}};
        r.hearts = 300 + 100;
        r.firstWin = true;
        return r;
    }
    static void Seed() {
        eng::PlayerPrefs::DeleteAll();
        Data::SetLevelBattleStoryUnlock(4);
        Data::SetCountHeart(20);
    }
    static bool Whole() {
        return Data::LevelBattleStoryUnlock() == 5 && Data::CountHeart() == 420 &&
               Data::FirstSavePicture() && Data::GetStatusItemPartBS(1, 16, 3) == 1 &&
               Data::GetStatusItemPartBS(1, 23, 5) == 1 &&
               BattleStoryRecords::ReadStatusBtLevel().statusLevels[4].win;
    }
    static bool Absent() {
        return Data::LevelBattleStoryUnlock() == 4 && Data::CountHeart() == 20 &&
               !Data::FirstSavePicture() && Data::GetStatusItemPartBS(1, 16, 3) == -1 &&
               Data::GetStatusItemPartBS(1, 23, 5) == -1 &&
               !eng::PlayerPrefs::HasKey("statusBtLevel");
    }
    static void Store() { FirstWinOfLevelFive().Store(); }
    static std::string StoreFile() { return eng::Paths::DataDir() + "/prefs.db"; }
};

TEST_F(ResultStoreTest, AbortedOrKilledAtAnyWriteTheResultIsWholeOrAbsent) {
    const std::string file = StoreFile();
    auto check = [&](int) {
        // As after a restart: the store read back from its file.
        eng::PlayerPrefs::Close();
        ASSERT_TRUE(eng::PlayerPrefs::Open(file));
        EXPECT_TRUE(Absent()) << "a stopped result leaves nothing behind";
    };
    const int aborted = testsupport::ForEachWrite(
        [&](int n) {
            Seed();
            return testsupport::AbortAtWrite(n, Store);
        },
        check);
    const int killed = testsupport::ForEachWrite(
        [&](int n) {
            Seed();
            return testsupport::RunKilledAtWrite(file, n, Store);
        },
        [&](int) { EXPECT_TRUE(Absent()); });
    // The star, the next level, two items, the first-win mark and the hearts.
    EXPECT_EQ(aborted, 6);
    EXPECT_EQ(killed, 6);
    EXPECT_TRUE(Whole()) << "the run that is not stopped stores it all";
    eng::PlayerPrefs::Close();
    ASSERT_TRUE(eng::PlayerPrefs::Open(file));
    EXPECT_TRUE(Whole());
}

TEST_F(ResultStoreTest, ADamagedHeartBalanceIsKeptAndTheRestOfTheResultStored) {
    Seed();
    eng::PlayerPrefs::SetString("countHeart", "lots");
    EXPECT_EQ(FirstWinOfLevelFive().Store(), BattleStoryResult::Outcome::StoredWithoutHearts);
    EXPECT_EQ(eng::PlayerPrefs::GetString("countHeart"), "lots");
    EXPECT_EQ(Data::LevelBattleStoryUnlock(), 5);
    EXPECT_EQ(Data::GetStatusItemPartBS(1, 23, 5), 1);
}

}  // namespace
