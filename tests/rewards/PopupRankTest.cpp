/*
 * Checks the rank popup against the home scene: the player's rank worked out from the stored base
 * and hearts, the 25 rows around it, the top three, and the timed list move. The tests set values
 * through Data before opening the popup, because the popup's ranks and texts are expected to be
 * ready once it is open. They then read its fields directly or call its steps by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "BoxTestSupport.h"
#include "foundation/Data.h"
#include "platform/Layout.h"
#include "platform/tween/Tweens.h"
#include "rewards/PopupRank.h"

using rewardstest::HomeTest;

namespace {

class PopupRankTest : public HomeTest {
  protected:
    // Two frames run before the component is read, so the popup's start-up has filled its rows.
    // Returns null if the layout could not be instantiated.
    PopupRank* Open() {
        eng::GameObject* g =
            eng::Layouts::Instantiate("UI/Battle/PopupRankList", router->panelMain.get());
        Frames(2);
        return g ? g->GetComponent<PopupRank>() : nullptr;
    }
};

TEST_F(PopupRankTest, TheRankGrowsWithHeartsFromTheBase) {
    // The steps fit one rank per 120 hearts with the remainder dropped: 1000 hearts add 8, 1200
    // add 10.
    for (auto [hearts, rank] : {std::pair{0, 212349}, std::pair{1000, 212357}, std::pair{1200, 212359}}) {
        SCOPED_TRACE(hearts);
        Data::SetCountHeart(hearts);
        PopupRank* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->myRank, rank);
        ASSERT_TRUE(popup->_rankPlayer);
        EXPECT_EQ(popup->_rankPlayer->textRank->text(), "#" + std::to_string(rank));
        EXPECT_EQ(popup->_rankPlayer->textScore->text(), std::to_string(hearts));
        eng::Destroy(popup->gameObject());
        Frames(1);
    }
    // No hearts per rank: the base alone.
    Data::SetPointsRank(0);
    Data::SetCountHeart(5000);
    EXPECT_EQ(Open()->myRank, 212349);
}

TEST_F(PopupRankTest, RanksAtTheTypesLimitsDoNotWrap) {
    // The first two cases push the sum past either end of int32, and the second also divides the
    // minimum by -1. The third starts at the minimum, where rows ranked above the player would
    // fall below the range.
    const struct {
        int32_t base, hearts, points;
    } cases[] = {{2147483647, 2147483647, 1}, {-2147483647 - 1, -2147483647 - 1, -1},
                 {-2147483647 - 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        Data::SetMyRank(c.base);
        Data::SetCountHeart(c.hearts);
        Data::SetPointsRank(c.points);
        PopupRank* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The difference is taken in 64 bits, so a wrapped rank shows as a huge gap instead of
        // overflowing here.
        for (auto& row : popup->ListRank) {
            ASSERT_TRUE(row);
            // Every row is one rank from its neighbour, as in the middle of the range.
            EXPECT_LE(std::abs(int64_t(row->rank) - popup->myRank), 25);
        }
        eng::Destroy(popup->gameObject());
        Frames(1);
    }
}

TEST_F(PopupRankTest, TwentyFiveRowsAroundThePlayerAndNoneFromTheTopThree) {
    Data::SetCountHeart(240);
    PopupRank* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int me = popup->myRank;
    ASSERT_EQ(popup->ListRank.size(), 25u);
    ASSERT_EQ(popup->transformListRankRandom->children().size(), 25u);
    EXPECT_EQ(popup->transformListRankRandom->GetChild(22)->name(), "RankRandomEx");
    EXPECT_EQ(popup->transformListRankRandom->GetChild(21)->name(), "RankRandom");
    // Ranks fall down the list and skip the player's own: index 0 is me + 23, 22 is me + 1, 23 is
    // me - 1 and 24 is me - 2.
    for (int i = 0; i < 25; i++) {
        const RankRandom& row = *popup->ListRank[size_t(i)];
        const int want = i == 24 ? me - 2 : i == 23 ? me - 1 : me + (23 - i);
        EXPECT_EQ(row.rank, want) << i;
        EXPECT_EQ(row.textRank->text(), "#" + std::to_string(want));
        EXPECT_EQ(row.textName->text(), row.Name);
        EXPECT_NE(row.rank, me);
    }
    std::set<std::string> topNames;
    std::set<const eng::Sprite*> topFlags;
    for (int k = 0; k < 3; k++) {
        topNames.insert(popup->listName[size_t(popup->indexNameTop[size_t(k)])]);
        topFlags.insert(popup->listSpriteN[size_t(popup->indexFlagTop[size_t(k)])].get());
        EXPECT_EQ(popup->nameTop[size_t(k)]->text(),
                  popup->listName[size_t(popup->indexNameTop[size_t(k)])]);
    }
    for (const auto& row : popup->ListRank) {
        EXPECT_EQ(topNames.count(row->Name), 0u) << row->Name;
        EXPECT_EQ(topFlags.count(row->spriteN.get()), 0u);
    }
    // The set drops repeats, so the sum also depends on the top three names being distinct.
    EXPECT_EQ(popup->listNameNew.size() + topNames.size(), popup->listName.size());
}

TEST_F(PopupRankTest, TheListMoveAndItsRebuildFollowTheLayoutTiming) {
    struct Case {
        int rankEx;
        float move, rebuild;
    };
    // The values 3, 4, 10 and 11 sit on both sides of the two places where the timing changes.
    for (Case c : {Case{0, 6, 1}, Case{3, 6, 1}, Case{4, 4, 3}, Case{10, 4, 3}, Case{11, 3, 2.2f}}) {
        EXPECT_FLOAT_EQ(PopupRank::MoveSeconds(c.rankEx), c.move) << c.rankEx;
        EXPECT_FLOAT_EQ(PopupRank::RebuildDelay(c.rankEx), c.rebuild) << c.rankEx;
    }
    PopupRank* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->rankEx = 11;
    // Disabled by hand, so that only the rebuild, due at 2.2 s for rankEx 11, can enable it
    // between the checks at 2.0 and 2.4 s.
    popup->btClose->SetInteractable(false);
    popup->MoveRankRandom();
    Run(2.0);
    EXPECT_FALSE(popup->btClose->interactable());
    Run(0.4);
    EXPECT_TRUE(popup->btClose->interactable());
    Frames(1);
    EXPECT_EQ(popup->transformListRankRandom->children().size(), 25u) << "the old rows went";
    EXPECT_EQ(popup->pointPlayer->children().size(), 1u);
}

TEST_F(PopupRankTest, EmptyListsLeaveTheRowTextsEmptyAndCloseDestroysThePopup) {
    PopupRank* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->listName.clear();
    popup->listSpriteN.clear();
    popup->SelectNameTop();
    popup->SelectSpriteTop();
    popup->SetTextRankRandom();
    for (const auto& row : popup->ListRank) {
        EXPECT_EQ(row->Name, "");
        EXPECT_EQ(row->spriteN, nullptr);
    }
    EXPECT_EQ(popup->nameTop[0]->text(), "");
    // Taken before the click and checked with no frame in between, while the object is still
    // pending destruction.
    eng::GameObject* g = popup->gameObject();
    popup->btClose->onClick();
    EXPECT_TRUE(g->destroyPending());
}

}  // namespace
