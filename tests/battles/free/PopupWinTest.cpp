// The free battle's result popup: hearts by result, tripled by a video, paid
// once whichever way the popup closes, and the count-up's steps.
#include <gtest/gtest.h>

#include "battles/free/PopupWin.h"
#include "foundation/Data.h"
#include "foundation/PopupError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// Opens the result popup over a match with a chosen result and follows the hearts from the buttons
// to the stored balance. OpenResult sets the balance before the battle and the result before the
// popup, because the amounts shown depend on the result. The payout tests then close the popup by
// collecting, by video or through the error popup, let its timers run out, and check that the
// balance rose just once.
class PopupWinTest : public FreeBattleTest {
  protected:
    PopupWin* OpenResult(bool userWin, int hearts = 40) {
        Data::SetCountHeart(hearts);
        EnterBattle();
        OpenMatch().userWin = userWin;
        Host().CreatePopupWin();
        Frames(1);
        return PopupWin::instance.get();
    }
    static bool Interactable(const eng::Ref<eng::Button>& b) { return b && b->interactable(); }
    static bool Closed() { return !UiBattleController::instance->_popupWin; }
    static bool EndShown() {
        return PanelBattle::instance->uiEnd && PanelBattle::instance->uiEnd->activeSelf();
    }
};

TEST_F(PopupWinTest, CollectingPaysTheResultsHeartsOnceAndLeadsToTheEndScreen) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        PopupWin* popup = OpenResult(win);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textHeartBonus->text(), win ? "100" : "10");
        EXPECT_EQ(popup->textHeartBonus1->text(), win ? "300" : "30");
        popup->BtGetCoin();
        EXPECT_FALSE(Interactable(popup->btGetCoin));
        EXPECT_FALSE(Interactable(popup->btBonusCoin));
        // A second tap and the no-ads route both arrive while the popup is waiting to close.
        // Neither may pay again, so a win ends at 40 + 100 = 140 and a loss at 40 + 10 = 50.
        popup->BtGetCoin();
        popup->GetCoinWhenNoAds();
        Run(PopupWin::kCloseAfterCollect + 0.1);
        EXPECT_EQ(Data::CountHeart(), 40 + (win ? 100 : 10));
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(EndShown());
        // The next round needs a new battle and popup, as this one has been paid and closed.
        Restart();
    }
}

TEST_F(PopupWinTest, TheVideoTriplesTheHeartsAndAVideoWithoutItsRewardPaysThePlainOnes) {
    PopupWin* popup = OpenResult(true);
    popup->BtBonusCoin();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "battle");
    EXPECT_EQ(host->videos[0].rewardType, "coin");
    popup->BtBonusCoin();
    EXPECT_EQ(host->videos.size(), 1u) << "one request at a time";
    host->Reward();
    Run(PopupWin::kCountAfter + 0.1);
    EXPECT_EQ(Data::CountHeart(), 40 + 300) << "raised at once when the count-up starts";
    // The plain route after a tripled payout must add nothing: the balance stays at 340 and
    // doesn't become 440.
    popup->GetCoinWhenNoAds();
    Run(PopupWin::kCloseAfterCount + 0.1);
    EXPECT_EQ(Data::CountHeart(), 340);
    EXPECT_TRUE(Closed());

    Restart();
    popup = OpenResult(true);
    popup->BtBonusCoin();
    popup->OnVideoClosed();  // closed before the reward came
    // A video's close can arrive before its reward, so the popup waits out the grace time before
    // it settles for the plain 100 hearts, giving 140.
    Run(PopupWin::kRewardGrace + 0.05);
    EXPECT_TRUE(popup->paid());
    host->Reward();  // a reward after that changes nothing
    Run(PopupWin::kCloseAfterCollect + 0.1);
    EXPECT_EQ(Data::CountHeart(), 140);
    EXPECT_TRUE(Closed());
}

TEST_F(PopupWinTest, TheErrorPopupPaysThePlainRewardWhenNoVideoWasReady) {
    PopupWin* popup = OpenResult(false);
    popup->BtBonusCoin();
    PopupError::OnCloseInBattle();
    // The repeated close must not pay twice: 40 + 10 is 50, where a second payment would make 60.
    PopupError::OnCloseInBattle();
    Run(PopupWin::kCloseAfterCollect + 0.1);
    EXPECT_EQ(Data::CountHeart(), 50);
    EXPECT_TRUE(Closed());
    PopupError::OnCloseInBattle();  // with no popup left, nothing more
    EXPECT_EQ(Data::CountHeart(), 50);
}

TEST(PopupWinCountUp, StepsByTheSizeOfTheCount) {
    struct Case {
        int coin, step;
        float seconds;
    } cases[] = {{10, 5, 0.01f},  {100, 5, 0.01f},       {200, 5, 0.01f},
                 {300, 5, 0.005f}, {700, 5, 0.005f},     {900, 10, 1.f / 300.f}};
    for (const Case& c : cases) {
        const PopupWin::CountUpStep s = PopupWin::StepFor(c.coin);
        EXPECT_EQ(s.step, c.step) << c.coin;
        EXPECT_FLOAT_EQ(s.seconds, c.seconds) << c.coin;
    }
}

TEST_F(PopupWinTest, TheCountUpShowsTheRunningBalanceAndEndsOnTheNewOne) {
    PopupWin* popup = OpenResult(true, 7);
    bool done = false;
    popup->StartCoroutine(popup->waitUpdateHeart(30, [&] { done = true; }));
    // The stored balance is already 7 + 30 = 37 before a frame has run; only the text counts up.
    EXPECT_EQ(Data::CountHeart(), 37);
    Frames(1);
    // The first step adds 5 to the old balance of 7. The remaining 25 hearts need five more steps,
    // which fit easily into the 0.2 s below.
    EXPECT_EQ(popup->textHeart->text(), "12");
    Run(0.2);
    EXPECT_EQ(popup->textHeart->text(), "37");
    EXPECT_FALSE(done) << "a second's pause after the count";
    Run(1.0);
    EXPECT_TRUE(done);
}

}  // namespace
