/*
 * Runs the heart leaderboard from its opening to what it leaves in the store. A screen compares
 * the heart balance with the one stored at the last show: a gain plays a burst, draws a rank step
 * and counts a floating row up to the new rank, while equal balances show the stored rank at once.
 * The tests therefore set hearts, old hearts and old rank before opening, then let simulated time
 * pass and read screen and store. Other tests cover the rewarded video, number limits, the single
 * live instance, the value tween, the name list and the screen outside the home scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxTestSupport.h"
#include "foundation/Data.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "rewards/Counter.h"
#include "rewards/Leaderboard.h"
#include "rewards/TwAnimation.h"

using rewardstest::HomeTest;

namespace {

class LeaderboardTest : public HomeTest {
  protected:
    Leaderboard* Open() {
        router->OpenPopupRank();
        Frames(1);
        return router->_popupRank ? router->_popupRank->GetComponent<Leaderboard>() : nullptr;
    }
    // The step the next rank draw gives with the asset's bounds.
    static int NextStep(const Leaderboard& lb, uint64_t seed) {
        eng::Random::Seed(seed);
        return eng::Random::Range(lb.data.minRankDecrement, lb.data.maxRankDecrement);
    }
    // A row without a counter or label gives an empty text, so a comparison fails cleanly instead
    // of crashing.
    static std::string RankText(const ItemRank& row) {
        return row.placeCounter && row.placeCounter->label ? row.placeCounter->label->text() : "";
    }
    // The whole block around the heart number is switched on or off, so the parent's state is read
    // and not that of the text itself.
    static bool HeartsShown(const ItemRank& row) {
        return row.placeCounter->textAchievement->gameObject()->parent()->activeSelf();
    }
};

TEST_F(LeaderboardTest, NewHeartsMoveTheRankUpWithTheCountAndTheHeartLabel) {
    // With nothing else stored, the old balance counts as 0 and the old rank as 19006, so the
    // whole 300 is the gain.
    Data::SetCountHeart(300);
    Leaderboard* lb = Open();
    ASSERT_NE(lb, nullptr);
    ASSERT_TRUE(lb->leaderBoardPopup);
    EXPECT_FALSE(lb->BottomButtons->activeSelf());
    EXPECT_TRUE(lb->HeartStart->activeSelf());
    Popup& list = *lb->leaderBoardPopup;
    ASSERT_GE(list.allLeaders.size(), 3u);

    // The burst plays first; the draw of the step comes when it ends.
    Run(2.0);
    ASSERT_EQ(lb->txtHeartStart->text(), "+300");
    Run(0.9);
    // The step is drawn from a range whose upper end is excluded, hence "less than" for the
    // maximum and "at least" for the minimum.
    const int rank = lb->newRank();
    EXPECT_LT(rank, 19006);
    EXPECT_GE(19006 - rank, lb->data.minRankDecrement);
    EXPECT_LT(19006 - rank, lb->data.maxRankDecrement);
    // The floating row started at the old rank and counts toward the new one.
    Counter& counter = *list.playerRankCounter;
    // GetCount is the target and already holds the new rank, while animatedValue is the number on
    // screen and still on its way down from 19006.
    EXPECT_EQ(counter.GetCount(), rank);
    EXPECT_GT(counter.animatedValue(), rank);
    EXPECT_LE(counter.animatedValue(), 19006);
    EXPECT_TRUE(list.playerItemContainer->activeSelf());
    EXPECT_FALSE(list.allLeaders[2]->content->activeSelf()) << "the player's row waits";

    Run(lb->data.rankCounterAnimationDuration + 1);
    EXPECT_EQ(counter.animatedValue(), rank);
    EXPECT_EQ(RankText(*list.playerItem), "#" + std::to_string(rank));
    // When the count ends, the floating row gives way to the player's own row in the list. Just
    // one of the two shows at a time, or the player would appear twice.
    EXPECT_FALSE(list.playerItemContainer->activeSelf());
    EXPECT_TRUE(list.allLeaders[2]->content->activeSelf());
    EXPECT_FLOAT_EQ(list.scrollView->verticalNormalizedPosition(), 1.f);
    EXPECT_TRUE(lb->BottomButtons->activeSelf());
    EXPECT_FALSE(lb->HeartStart->activeSelf());
    // Rank and balance are stored together at the end of a show, so the next visit finds no gain
    // and does not move the rank again.
    EXPECT_EQ(Data::oldRank(), rank);
    EXPECT_EQ(Data::OldHeart(), 300);

    // Rows around the player: ranks in order, 100 hearts a row apart, and only
    // the rows holding the player's balance show hearts.
    for (size_t i = 0; i < list.allLeaders.size(); i++) {
        const ItemRank& row = *list.allLeaders[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(RankText(row), "#" + std::to_string(rank - 2 + int(i)));
        // The player is on row 2 here, so 300 hearts give 500, 400, 300, 200, 100 and then 0 for
        // the rows in order. The floor keeps further rows from going negative.
        const int64_t hearts = std::max<int64_t>(0, 300 + (2 - int64_t(i)) * 100);
        EXPECT_EQ(row.placeCounter->GetAchivement(), hearts);
        EXPECT_EQ(HeartsShown(row), hearts == 300);
    }
    EXPECT_EQ(list.allLeaders[2]->username->text(), lb->data.playerName);
    EXPECT_NE(list.allLeaders[0]->username->text(), "");
}

TEST_F(LeaderboardTest, AVisitWithoutNewHeartsShowsTheStoredRankAtOnce) {
    Data::SetCountHeart(50);
    // Equal balances mean no gain, so no step is drawn and the rank must stay exactly 1234.
    Data::SetOldHeart(50);
    Data::SetoldRank(1234);
    Leaderboard* lb = Open();
    ASSERT_NE(lb, nullptr);
    EXPECT_FALSE(lb->btnBattle->interactable());
    Run(0.1);
    EXPECT_TRUE(lb->btnBattle->interactable());
    Popup& list = *lb->leaderBoardPopup;
    Run(0.2);  // the frame wait and the 0.05 s delays only
    EXPECT_EQ(lb->newRank(), 1234);
    EXPECT_EQ(list.playerRankCounter->animatedValue(), 1234);
    EXPECT_FALSE(list.playerItemContainer->activeSelf());
    EXPECT_FLOAT_EQ(list.popup->transform().localScale().x, 1.f);
    EXPECT_EQ(Data::oldRank(), 1234);
}

TEST_F(LeaderboardTest, TopRanksPutThePlayerOnTheTopRows) {
    struct Case {
        int stored, expectRank, expectRow;
    };
    // From rank 3 a step would pass the top, so the result is held at 1. The stored -7 is no valid
    // rank; its outcome depends on the draw and is checked as a range below.
    for (Case c : {Case{3, 1, 0}, Case{-7, 0, 0}}) {
        SCOPED_TRACE(c.stored);
        Data::SetCountHeart(100);
        // The first round's show stored 100 as the old balance. Without this reset the second
        // round would have no gain and draw no step.
        Data::SetOldHeart(0);
        Data::SetoldRank(c.stored);
        Leaderboard* lb = Open();
        ASSERT_NE(lb, nullptr);
        Run(4);
        if (c.stored > 0) {
            EXPECT_EQ(lb->newRank(), c.expectRank) << "a step past the top gives rank 1";
            EXPECT_EQ(lb->leaderBoardPopup->playerRow(), c.expectRow);
        } else {
            // A damaged stored rank starts over from the default one.
            EXPECT_GT(lb->newRank(), 19006 - lb->data.maxRankDecrement);
            // A rank strictly between these bounds is one step up from 19006, which shows that the
            // default was used and then moved once.
            EXPECT_LT(lb->newRank(), 19006);
        }
        router->ClosePopupRank();
        Frames(1);
    }
    // Rank 2 puts the player on the second row.
    Data::SetOldHeart(Data::CountHeart());
    // Balances are equal at this point, so the rank stays at 2 and the player's row follows
    // directly from it: row 1, below "#1".
    Data::SetoldRank(2);
    Leaderboard* lb = Open();
    Run(1);
    EXPECT_EQ(lb->leaderBoardPopup->playerRow(), 1);
    EXPECT_EQ(RankText(*lb->leaderBoardPopup->allLeaders[0]), "#1");
}

TEST_F(LeaderboardTest, RowsBelowAPoorPlayerHoldNoHeartsAndShowThem) {
    Data::SetOldHeart(0);
    Data::SetCountHeart(0);
    Leaderboard* lb = Open();
    Run(1);
    for (const auto& row : lb->leaderBoardPopup->allLeaders) {
        // With a balance of 0, the rows below are held at 0 as well. They equal the player's
        // balance and so show their hearts, following the same rule as for 300.
        const int64_t h = row->placeCounter->GetAchivement();
        EXPECT_GE(h, 0);
        EXPECT_EQ(HeartsShown(*row), h == 0);
    }
    EXPECT_TRUE(HeartsShown(*lb->leaderBoardPopup->allLeaders.back()));
}

TEST_F(LeaderboardTest, TheVideoAddsAHundredHeartsAndMovesTheRank) {
    Data::SetCountHeart(40);
    Data::SetOldHeart(40);
    Data::SetoldRank(500);
    Leaderboard* lb = Open();
    Run(1);
    lb->btnMoreHeart->onClick();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "reward_more_heart_popup_rank");
    EXPECT_EQ(host->videos[0].rewardType, "heart");
    EXPECT_EQ(Data::CountHeart(), 40) << "nothing without the reward";
    // The reward starts the same show as a visit with new hearts, now from 40 to 140, which is why
    // the gain reads "+100" and the rank leaves 500.
    host->Reward();
    EXPECT_EQ(Data::CountHeart(), 140);
    EXPECT_FALSE(lb->btnClose->interactable()) << "the list's buttons wait for the show";
    Run(0.1);
    EXPECT_EQ(lb->txtHeartStart->text(), "+100");
    Run(4);
    EXPECT_LT(Data::oldRank(), 500);
    EXPECT_EQ(Data::oldRank(), lb->newRank());
    EXPECT_EQ(Data::OldHeart(), 140);
    EXPECT_TRUE(lb->btnClose->interactable());
}

// At the stored type's limits nothing wraps: the video's hearts stop at the
// largest balance and ranks at the largest rank.
TEST_F(LeaderboardTest, HeartsAndRanksAtTheTypesLimitsDoNotWrap) {
    // This balance is 30 below the largest 32-bit value, so adding 100 would overflow. The video
    // may add only the 30 that fit.
    Data::SetCountHeart(2147483647 - 30);
    Data::SetOldHeart(0);
    Data::SetoldRank(2147483647);
    Leaderboard* lb = Open();
    // The first show has to finish before the video is asked for, so that the second one starts
    // from a stored rank and balance.
    Run(5);
    // A rank that wrapped round would be negative, so a lower bound of 1 is enough to notice it.
    EXPECT_GE(Data::oldRank(), 1);
    lb->btnMoreHeart->onClick();
    host->Reward();
    EXPECT_EQ(Data::CountHeart(), 2147483647);
    Run(5);
    EXPECT_EQ(Data::OldHeart(), 2147483647);
    EXPECT_GE(Data::oldRank(), 1);
}

TEST_F(LeaderboardTest, OneLiveInstanceAndTheCloseButtonEndsIt) {
    Leaderboard* lb = Open();
    ASSERT_NE(lb, nullptr);
    // The reference turns false once its object is destroyed, which lets the test ask afterwards
    // whether the second screen still exists. A plain pointer could not tell.
    eng::Ref<eng::GameObject> second(
        eng::Layouts::Instantiate("UI/Battle/PopupRank", router->panelMain.get()));
    ASSERT_TRUE(second);
    Frames(1);
    EXPECT_FALSE(second) << "the second screen destroyed itself";
    EXPECT_EQ(Leaderboard::Instance.get(), lb);
    lb->btnClose->onClick();
    Frames(1);
    EXPECT_FALSE(router->_popupRank);
    EXPECT_FALSE(Leaderboard::Instance);
}

// A tween owner for the value tween's own rules.
class Owner : public eng::Behaviour {};

TEST_F(LeaderboardTest, ValueTweensRunPerOwnerAndANewOneStopsTheOld) {
    eng::GameObject* g = eng::GameObject::Create("Owner");
    Owner* owner = g->AddComponent<Owner>();
    std::vector<float> seen;
    int firstDone = 0, secondDone = 0;
    TwAnimation::Value(owner, 0, 10, [&](float v) { seen.push_back(v); }, 1.f, 0.05f,
                       [&] { firstDone++; });
    // After half of its one second the tween should be near the middle of 0 to 10. The wide bounds
    // of 2 and 8 leave room for the shape of the curve.
    Run(0.5);
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back(), 2.f);
    EXPECT_LT(seen.back(), 8.f);
    TwAnimation::Value(owner, 100, 200, [&](float v) { seen.push_back(v); }, 0.f, 0.05f,
                       [&] { secondDone++; });
    // This is longer than the first tween had left, so its completion would have been counted if
    // it were still running.
    Run(1.5);
    EXPECT_EQ(firstDone, 0) << "a stopped tween never completes";
    EXPECT_EQ(secondDone, 1);
    EXPECT_FLOAT_EQ(seen.back(), 200.f);

    // A completion that starts the next tween of the owner leaves it stoppable.
    int chainedDone = 0;
    // The inner tween starts inside the completion of the outer one. Ending the outer tween must
    // not wipe the owner's entry for the inner one, or nothing could stop it later.
    TwAnimation::Value(owner, 0, 1, nullptr, 0.1f, 0, [&] {
        TwAnimation::Value(owner, 0, 1, nullptr, 1.f, 0, [&] { chainedDone++; });
    });
    // The outer tween of 0.1 s is over by now and the inner one of 1 s is still running.
    Run(0.3);
    EXPECT_TRUE(TwAnimation::Running(owner));
    // Replaces the chained tween with one of no length. The next 1.5 s would have been enough for
    // the chained one to complete.
    TwAnimation::Value(owner, 0, 1, nullptr, 0, 0);
    Run(1.5);
    EXPECT_EQ(chainedDone, 0);
    EXPECT_FALSE(TwAnimation::Running(owner));
}

TEST_F(LeaderboardTest, NamesTextDropsLineEndsAndEmptyListsLeaveTextsEmpty) {
    LeaderBoardData d;
    // Covers both kinds of line end and a blank line, which must not become an empty name.
    d.InitializeUsernames("Ana\r\nBea\n\r\nCleo");
    EXPECT_EQ(d._usernames, (std::vector<std::string>{"Ana", "Bea", "Cleo"}));
    LeaderBoardData empty;
    EXPECT_EQ(empty.RandomName(), "");
    EXPECT_EQ(empty.RandomFlag(), nullptr);
    EXPECT_EQ(empty.CreatePlayerInfo().Username, "");
}

}  // namespace

namespace {

// Over a battle-story result there is no home router: close goes back to the
// home menu and battle goes on with the next level, never past the last.
TEST_F(LeaderboardTest, OutsideTheHomeSceneCloseAndBattleChangeScene) {
    eng::GameObject* canvas = router->gameObject();
    // This local host is only the parent object of the screens and hides the fixture's video host
    // of the same name.
    eng::GameObject* host = eng::GameObject::Create("ResultPanel");
    // The router sits on this canvas and goes with it at once, so the fixture's router pointer
    // must not be used from here on.
    eng::DestroyImmediate(canvas);
    ASSERT_FALSE(UiControllerStart::instance);
    SeamlessData& sd = *SeamlessData::instance;
    // After level 4 comes level 5, while 19 is the last one and stays 19.
    for (auto [played, next] : {std::pair{4, 5}, std::pair{19, 19}}) {
        SCOPED_TRACE(played);
        eng::GameObject* screen = eng::Layouts::Instantiate("UI/Battle/PopupRank", host);
        ASSERT_NE(screen, nullptr);
        Frames(1);
        Leaderboard* lb = screen->GetComponent<Leaderboard>();
        sd.levelBattleStory = played;
        lb->btnBattle->onClick();
        EXPECT_EQ(sd.levelBattleStory, next);
        EXPECT_TRUE(screen->destroyPending());
        Frames(1);
    }
    eng::GameObject* screen = eng::Layouts::Instantiate("UI/Battle/PopupRank", host);
    Frames(1);
    sd.onPopupStart = false;
    screen->GetComponent<Leaderboard>()->btnClose->onClick();
    EXPECT_TRUE(sd.onPopupStart);
    EXPECT_FALSE(screen->destroyPending()) << "left behind by the scene load";
}

}  // namespace
