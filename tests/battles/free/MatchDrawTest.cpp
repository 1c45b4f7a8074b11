// The free battle's draw: the remote win chance by battle count and the two
// scores drawn around the result.
#include <gtest/gtest.h>

#include <string>

#include "battles/free/PanelBattle.h"
#include "foundation/Data.h"
#include "platform/Random.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// The first test asks for chances straight from a battle number and a stored JSON text; the
// fixture tests open the match panel and draw from it. The table shows that battles 1, 2 and 5
// share percent_1 while 3 and 4 share percent_2, that missing keys give 70 and 50, and that
// numbers are clamped to 0 to 100. Text that isn't an object holding numbers gives 65 for each
// battle.
TEST(FreeBattleWinChance, FollowsTheBattleCountAndTheStoredChances) {
    eng::Log::SetQuiet(true);
    struct Case {
        const char* stored;
        int chances[5];  // battles 1 to 5
    } cases[] = {
        {"", {70, 70, 50, 50, 70}},
        {"  ", {70, 70, 50, 50, 70}},
        {R"({"percent_1":0,"percent_2":100})", {0, 0, 100, 100, 0}},
        {R"({"percent_1":80})", {80, 80, 50, 50, 80}},
        {R"({"percent_1":150,"percent_2":-20})", {100, 100, 0, 0, 100}},
        {"not json", {65, 65, 65, 65, 65}},
        {R"({"percent_1":"high"})", {65, 65, 65, 65, 65}},
        {"[70, 50]", {65, 65, 65, 65, 65}},
    };
    for (const Case& c : cases)
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(PanelBattle::ChanceFor(n, c.stored), c.chances[n - 1])
                << "battle " << n << " with \"" << c.stored << "\"";
    eng::Log::SetQuiet(false);
}

class MatchDrawTest : public FreeBattleTest {};

TEST_F(MatchDrawTest, EachPreviewCountsABattleAndTakesItsChance) {
    Data::SetUser_win_percentage(R"({"percent_1":10,"percent_2":90})");
    EnterBattle();
    PanelBattle& match = OpenMatch();
    EXPECT_EQ(Data::CountBattle(), 1);
    EXPECT_EQ(match.percentUserWin, 10);
    match.BtBackPreview();
    // The panel is reopened twice because battle 3 is the first to use percent_2; battle 2 would
    // still give 10.
    OpenMatch();
    match.BtBackPreview();
    OpenMatch();
    EXPECT_EQ(Data::CountBattle(), 3);
    EXPECT_EQ(match.percentUserWin, 90);
}

TEST_F(MatchDrawTest, TheWinnerScoresFortyFiveToNinetyEightAndTheLoserFiveToFourteenLess) {
    EnterBattle();
    PanelBattle& match = OpenMatch();
    for (int chance : {0, 50, 100}) {
        SCOPED_TRACE("chance " + std::to_string(chance));
        match.percentUserWin = chance;
        int wins = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            // A fixed seed per round makes the 300 draws repeatable, so the win counts below can't
            // change from run to run.
            eng::Random::Seed(seed);
            match.SetWinBattle();
            const int winner = match.userWin ? match.pointAvatar : match.pointAvatarFake;
            const int loser = match.userWin ? match.pointAvatarFake : match.pointAvatar;
            ASSERT_GE(winner, 45);
            ASSERT_LE(winner, 98);
            ASSERT_GE(winner - loser, 5);
            ASSERT_LE(winner - loser, 14);
            wins += match.userWin;
        }
        if (chance == 100) EXPECT_EQ(wins, 300);
        // A chance of 0 doesn't rule out a win, so the bound allows up to 14 wins in 300, just
        // under 5 percent.
        if (chance == 0) EXPECT_LT(wins, 15) << "only a draw of 0 wins";
        if (chance == 50) EXPECT_GT(wins, 100);
    }
}

}  // namespace
