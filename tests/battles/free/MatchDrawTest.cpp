// The free battle's draw: the remote win chance by battle count and the two
// scores drawn around the result.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battles/free/AvatarFake.h"
#include "battles/free/PanelBattle.h"
#include "editor/PartChar.h"
#include "foundation/Data.h"
#include "foundation/records/DataLibrary.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// The chance depends on the battle count and the stored text together. Battles 1, 2 and 5 take
// percent_1 and battles 3 and 4 take percent_2. Blank text gives 70 and 50, and a missing key
// keeps its own default, so {"percent_1":80} still gives 50 for battle 3. Numbers outside 0 to 100
// are clamped: 150 becomes 100 and -20 becomes 0. Text that does not parse, is not an object or
// holds a word for a number gives 65 for all five battles.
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
    // Battles 1 and 2 share percent_1, so it takes a third preview to see the chance move from 10
    // to 90. The chances are stored before the battle is entered.
    Data::SetUser_win_percentage(R"({"percent_1":10,"percent_2":90})");
    EnterBattle();
    PanelBattle& match = OpenMatch();
    EXPECT_EQ(Data::CountBattle(), 1);
    EXPECT_EQ(match.percentUserWin, 10);
    match.BtBackPreview();
    OpenMatch();
    match.BtBackPreview();
    OpenMatch();
    EXPECT_EQ(Data::CountBattle(), 3);
    EXPECT_EQ(match.percentUserWin, 90);
}

TEST_F(MatchDrawTest, TheWinnerScoresFortyFiveToNinetyEightAndTheLoserFiveToFourteenLess) {
    EnterBattle();
    PanelBattle& match = OpenMatch();
    // The chance is written straight into the panel, so the stored chances and the battle count
    // play no part in these draws.
    for (int chance : {0, 50, 100}) {
        SCOPED_TRACE("chance " + std::to_string(chance));
        match.percentUserWin = chance;
        int wins = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            // A fixed seed for each draw makes the 300 results the same on every run, so the win
            // counts below cannot vary by luck.
            eng::Random::Seed(seed);
            match.SetWinBattle();
            const int winner = match.userWin ? match.pointAvatar : match.pointAvatarFake;
            const int loser = match.userWin ? match.pointAvatarFake : match.pointAvatar;
            ASSERT_GE(winner, 45);
            ASSERT_LE(winner, 98);
            // A winner's 45 to 98 with a gap of 5 to 14 puts the loser between 31 and 93, so the
            // two scores can't tie.
            ASSERT_GE(winner - loser, 5);
            ASSERT_LE(winner - loser, 14);
            wins += match.userWin;
        }
        if (chance == 100) EXPECT_EQ(wins, 300);
        // Chance 0 is not a sure loss, because a draw of 0 still wins. The bound allows that up to
        // 14 times in 300.
        if (chance == 0) EXPECT_LT(wins, 15) << "only a draw of 0 wins";
        if (chance == 50) EXPECT_GT(wins, 100);
    }
}

class RoomsTest : public FreeBattleTest {
  protected:
    // An empty reference counts as hidden. Only the layer's own switch is read, not whether its
    // parents are active.
    static bool Shown(const std::vector<eng::Ref<PartChar>>& layers, int slot) {
        const auto& part = layers[size_t(slot)];
        return part && part->gameObject()->activeSelf();
    }
    // The world x range of an avatar's room (the mask its layers are drawn in).
    static std::pair<float, float> RoomX(eng::GameObject* avatar) {
        eng::GameObject* room = avatar->FindChild("Body/Room");
        if (!room) room = avatar->FindChild("Room");
        if (!room) return {0, 0};
        // Corners 0 and 2 are diagonal opposites, so their x values are the left and right edges.
        // A missing room gives an empty range, which fails the later check that the player's left
        // edge lies below the right.
        eng::Vec2 c[4];
        room->transform().GetWorldCorners(c);
        return {c[0].x, c[2].x};
    }
};

TEST_F(RoomsTest, BothLooksDressTheirRoomsAndEachRoomStaysInItsOwnHalf) {
    StartGame();
    // One rival seed of template 0 that dresses every background slot.
    DataCharacter seed;
    seed.characterIndex = 0;
    // Every slot starts at -1, which means no part, so the rival wears only what the next lines
    // set.
    seed.indexSpritePart.fill(-1);
    seed.indexSpritePart[0] = 0;
    for (int slot = 27; slot <= 33; ++slot) seed.indexSpritePart[size_t(slot)] = 0;
    seed.indexColorPart.fill(-1);
    seed.indexSpritePart[13] = 0;  // a braid in the seed's colour 5
    seed.indexColorPart[13] = 5;
    DataLibrary seeds;
    seeds.listCharacter.push_back(seed);
    // The seed goes through JSON text, the form in which the rival data is stored, and must be in
    // place before the battle is entered.
    Data::SetDataAvatarFake(eng::json::ToJson(seeds).dump());
    EnterBattle(0);
    AvatarBattle* player = AvatarBattle::instance.get();
    ASSERT_TRUE(player);
    EXPECT_TRUE(Shown(player->listPart, 29)) << "template 0's look has its decor background";
    EXPECT_EQ(player->indexPartSave[29], 0);

    PanelBattle& match = OpenMatch();
    // The result is fixed here instead of being left to the draw.
    match.userWin = true;
    player->MoveAvatarFirst();
    ASSERT_TRUE(AvatarFake::instance);
    AvatarFake::instance->Show();
    Run(1.5);
    for (int slot : {27, 29, 30, 31, 32}) EXPECT_TRUE(Shown(AvatarFake::instance->listPart, slot)) << slot;
    // Stops the test before index 5 is read from a list that is too short.
    ASSERT_GT(SeamlessData::instance->listColor.size(), 5u);
    EXPECT_EQ(AvatarFake::instance->LayerImage(13).color(), SeamlessData::instance->listColor[5])
        << "the braid wears the seed's hair colour";

    eng::Vec2 panel[4];
    match.transform().GetWorldCorners(panel);
    // The panel's centre is the divider. The half unit allowed on either side of it below absorbs
    // rounding in the world corners.
    const float middle = (panel[0].x + panel[2].x) / 2;
    const auto [playerLeft, playerRight] = RoomX(player->gameObject());
    const auto [rivalLeft, rivalRight] = RoomX(AvatarFake::instance->gameObject());
    EXPECT_LT(playerLeft, playerRight);
    EXPECT_LE(playerRight, middle + 0.5f) << "the player's room ends at the divider";
    EXPECT_GE(playerLeft, panel[0].x);
    EXPECT_GE(rivalLeft, middle - 0.5f) << "the rival's room starts at the divider";
    EXPECT_LE(rivalRight, panel[2].x);
}

}  // namespace
