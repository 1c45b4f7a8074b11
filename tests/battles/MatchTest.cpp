// The battle-story match: the rival bot's difficulty ranges and elective
// picks, both score formulas, the winner (a tie goes to the rival), hearts
// and level progression, the paid rename, where Next leads, and the result
// panel's heart burst, coin box, end-of-battle card, rank and battle buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battles/ViewScore.h"
#include "battles/story/AvatarBS.h"
#include "battles/story/AvatarFakeStory.h"
#include "battles/story/BattleStoryRecords.h"
#include "battles/story/LevelBattleControll.h"
#include "battles/story/PanelBattleStory.h"
#include "battles/story/PopupGetRewardBattleStory.h"
#include "battles/story/UiBattleS.h"
#include "foundation/CoinFX.h"
#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "foundation/FxCoin.h"
#include "foundation/SeamlessData.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "rewards/Leaderboard.h"
#include "tests/battles/BattleStoryTestSupport.h"

namespace {

// RangeOf compares the whole text and its case, so "hard" is not "Hard" and gets Normal's 3 to 5,
// as do an empty text and a name that is no difficulty.
TEST(BotRangeTest, EachDifficultyGivesItsElectiveRangeAndAnyOtherTextNormal) {
    struct Case {
        const char* text;
        int min, max;
    } cases[] = {{"Easy", 0, 3}, {"Normal", 3, 5}, {"Hard", 5, 7},
                 {"hard", 3, 5}, {"", 3, 5},       {"Boss", 3, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(AvatarFakeStory::RangeOf(c.text), std::make_pair(c.min, c.max)) << c.text;
}

TEST(ScoreFormulaTest, HundredPlusFourPerEditedSlotPlusThreePerUnlockedItem) {
    // Worked through, 5 edits and 2 unlocks give 100 + 5 * 4 + 2 * 3 = 126, and 3 edits with 4
    // unlocks give 100 + 12 + 12 = 124. The single-step rows catch the two weights being swapped.
    struct Case {
        int edits, unlocks, score;
    } cases[] = {{0, 0, 100}, {1, 0, 104}, {0, 1, 103}, {5, 2, 126}, {3, 4, 124}};
    for (const Case& c : cases) EXPECT_EQ(PanelBattleStory::SetPoint(c.edits, c.unlocks), c.score);
}

class MatchTest : public BattleStoryTest {
  protected:
    // The pointer is read from the static instance at each call. Tests that open another level ask
    // again afterwards rather than carry the earlier pointer over.
    static PanelBattleStory* Panel() { return PanelBattleStory::instance.get(); }
    static AvatarFakeStory* Bot() { return AvatarFakeStory::instance.get(); }
    // Enters the level, switches its PanelBattle on without playing the rival chat, and runs one
    // frame so that the panel is live. A missing panel is not reported here, so callers assert on
    // Panel() before they use it.
    eng::GameObject* OpenLevel(int index) {
        eng::GameObject* level = EnterLevel(index);
        if (eng::GameObject* panel = InLevel("PanelBattle")) panel->SetActive(true);
        Frames(1);
        return level;
    }
};

TEST_F(MatchTest, TheBotPicksOneElectiveSlotMoreThanItDrewWhileTheListLasts) {
    OpenLevel(0);
    // The rival's object is switched on before its instance is read, as the pointer is asserted
    // right after.
    if (eng::GameObject* g = InLevel("AvatarFake")) g->SetActive(true);
    AvatarFakeStory* bot = Bot();
    ASSERT_TRUE(bot);
    const auto electives = bot->listPartElective;
    // With at least four slots in the list, the draw of 2 can give its three picks without the
    // list running out first.
    ASSERT_GE(electives.size(), 4u);
    struct Case {
        int drawn;
        // A draw of 0 still picks one slot and a draw of 2 picks three. A draw of 100 is far past
        // the list, so the search must end with every slot picked rather than look for a 101st.
        size_t picked;
    } cases[] = {{0, 1}, {2, 3}, {100, electives.size()}};
    for (const Case& c : cases) {
        // The search works on the bot's own list, picks and counter. All three are put back for
        // each case, so that no count depends on what the case before left behind.
        bot->listPartElective = electives;
        bot->indexPartElective.clear();
        bot->countSearchElective = 0;
        bot->maxItemElective = c.drawn;
        bot->SearchPartElective();
        EXPECT_EQ(bot->indexPartElective.size(), c.picked) << "drawn " << c.drawn;
        // Picks are slot numbers, not positions in the list. They are looked up in the copy taken
        // at the start, which stays whole whatever the search does to the bot's own list.
        for (int slot : bot->indexPartElective)
            EXPECT_NE(std::find(electives.begin(), electives.end(), slot), electives.end());
    }
}

TEST_F(MatchTest, EachLevelsRivalHasItsOwnFrontHairNeverThePlayersAndMatchingPupils) {
    std::vector<std::string> hairs;
    for (int index = 0; index < 3; ++index) {
        OpenLevel(index);
        if (eng::GameObject* g = InLevel("AvatarFake")) g->SetActive(true);
        AvatarFakeStory* bot = Bot();
        ASSERT_TRUE(bot && AvatarBS::instance);
        // The rival is given the player's sprite configuration, template and level before
        // CreateChar, so both are built from the same data and their hair numbers can be compared.
        bot->ConfigSprite = AvatarBS::instance->ConfigSprite;
        bot->indexChar = AvatarBS::instance->indexChar;
        bot->level = AvatarBS::instance->level;
        bot->CreateChar();
        // Gives the sprite name a slot shows, or an empty string when the layer is hidden or has
        // no sprite, so one emptiness check covers both.
        auto sprite = [&](int slot) {
            const auto& s = bot->LayerShown(slot) ? bot->LayerImage(slot).sprite() : nullptr;
            return s ? s->name() : std::string();
        };
        // An empty name has no underscore, and substr from npos throws, so the name is checked
        // before it is cut.
        ASSERT_FALSE(sprite(3).empty());
        // Left and right pupils are one pair (their names differ by the side only).
        EXPECT_EQ(sprite(3).substr(sprite(3).find_last_of('_')),
                  sprite(4).substr(sprite(4).find_last_of('_'))) << sprite(3) << " " << sprite(4);
        // The player's hair is saved as a number, while the rival's is known by its sprite name.
        // The text after the last underscore is compared with that number, so a name ending in
        // "_12" clashes with a saved 12.
        const int playerHair = AvatarBS::instance->indexPartSave[9];
        const std::string hair = sprite(9);
        ASSERT_FALSE(hair.empty());
        EXPECT_NE(hair.substr(hair.find_last_of('_') + 1), std::to_string(playerHair))
            << "level " << index + 1 << " rival wears the player's hair";
        hairs.push_back(hair);
    }
    // Each level is compared with the one before it, so a player who moves on meets a rival with
    // different hair.
    EXPECT_NE(hairs[0], hairs[1]);
    EXPECT_NE(hairs[1], hairs[2]);
}

TEST_F(MatchTest, ATieGoesToTheRival) {
    OpenLevel(2);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel && panel->viewPoint_1 && panel->viewPoint_2);
    struct Case {
        int mine, theirs;
        // One point either way decides it: 121 against 120 wins, while 120 against 120 and 119
        // against 120 both lose. The win therefore needs a strictly higher score.
        bool win;
    } cases[] = {{120, 120, false}, {121, 120, true}, {119, 120, false}};
    for (const Case& c : cases) {
        // The scores are written straight into the two views, where SetUserWin reads them, so no
        // dress-up has to be played to reach a given result.
        panel->viewPoint_1->countPoint = c.mine;
        panel->viewPoint_2->countPoint = c.theirs;
        panel->SetUserWin();
        EXPECT_EQ(panel->userWin, c.win) << c.mine << " vs " << c.theirs;
    }
}

// The notice is looked for among the panel's siblings, the direct children of its parent, and not
// inside the panel. Each match adds one, so a notice shown twice would be counted as 2.
int ResultNotices(PanelBattleStory* panel) {
    int n = 0;
    for (auto& child : panel->transform().parent()->gameObject()->children())
        n += child->name() == "NotificationResultNotSaved";
    return n;
}

TEST_F(MatchTest, TheResultIsStoredOnceForItsLevelAndDamagedResultsAreKept) {
    struct Case {
        bool win;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        // StoreResult works once per panel, so each case enters the level again. The loss then
        // also has to replace the win that the first case stored in the same record.
        OpenLevel(2);
        PanelBattleStory* panel = Panel();
        ASSERT_TRUE(panel);
        panel->userWin = c.win;
        EXPECT_TRUE(panel->StoreResult(0));
        EXPECT_FALSE(panel->StoreResult(0)) << "once";
        // Records are indexed like levels, from 0, so the level opened with index 2 is read back
        // from entry 2.
        EXPECT_EQ(BattleStoryRecords::ReadStatusBtLevel().statusLevels[2].win, c.win);
        EXPECT_EQ(ResultNotices(panel), 0);
    }
    // Damaged stored results are kept and the player is told; the hearts are paid.
    OpenLevel(2);
    // The text is broken only once the level is open, so it is StoreResult itself that meets it.
    // The call must still return true and pay, yet leave the stored text exactly as it was.
    eng::PlayerPrefs::SetString("statusBtLevel", "{broken");
    Panel()->userWin = true;
    const int before = Data::CountHeart();
    EXPECT_TRUE(Panel()->StoreResult(0));
    EXPECT_EQ(eng::PlayerPrefs::GetString("statusBtLevel"), "{broken");
    EXPECT_EQ(Data::CountHeart(), before + 100);
    EXPECT_EQ(ResultNotices(Panel()), 1);
}

TEST_F(MatchTest, TheNewestLevelOpensTheNextWonOrLostAndOlderLevelsChangeNothing) {
    struct Case {
        // Only the newest level moves the count: at unlock 3, playing index 3 gives 4 while
        // replaying index 1 leaves 3. The last level, index 19, still raises the count to 20, one
        // past the highest index.
        int unlock, index, after;
    } cases[] = {{0, 0, 1}, {3, 3, 4}, {3, 1, 3}, {19, 19, 20}};
    for (const Case& c : cases) {
        Data::SetLevelBattleStoryUnlock(c.unlock);
        OpenLevel(c.index);
        ASSERT_TRUE(LevelBattleControll::instance);
        // The result is set to a loss on purpose, to show that opening the next level does not
        // depend on winning.
        Panel()->userWin = false;
        // UnlockNewLevel must not move the count by itself here. The count moves with StoreResult,
        // so a level is opened together with its stored result and not before it.
        LevelBattleControll::instance->UnlockNewLevel();
        EXPECT_EQ(Data::LevelBattleStoryUnlock(), c.unlock) << "opened with the stored result";
        Panel()->StoreResult(0);
        EXPECT_EQ(Data::LevelBattleStoryUnlock(), c.after) << "level index " << c.index;
    }
}

TEST_F(MatchTest, AWinPaysItsHeartsOnceAndAskForARatingOnlyTheFirstTime) {
    OpenLevel(0);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel);
    panel->userWin = true;
    // The second call stands for the result being shown again: the hearts must stay at 100, not
    // become 200.
    panel->ShowUiEnd();
    panel->ShowUiEnd();
    EXPECT_EQ(Data::CountHeart(), 100);
    EXPECT_TRUE(panel->showRate);
    EXPECT_TRUE(Data::FirstSavePicture());
    EXPECT_TRUE(Active(panel->uiEnd.get()));
    EXPECT_TRUE(Active(panel->contentWin.get()));
    EXPECT_FALSE(Active(panel->contentLose.get()));

    // A fresh panel pays its own 100 hearts, which makes 200 in all. The flag read through
    // FirstSavePicture is kept in Data and not in the panel, so it is still set here and the
    // rating is not asked for again.
    OpenLevel(0);
    Panel()->userWin = true;
    Panel()->ShowUiEnd();
    EXPECT_EQ(Data::CountHeart(), 200);
    EXPECT_FALSE(Panel()->showRate) << "only the first win ever asks";
}

TEST_F(MatchTest, ARenameForCoinsIsChargedOncePerSubmittedNameAndNeedsFiftyCoins) {
    OpenLevel(0);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel && panel->editName && panel->confirmEditName);
    // With 40 coins the price of 50 cannot be met: nothing is taken and the field stays locked.
    // The balance must not drop to -10 or be emptied.
    Data::SetCountCoin(40);
    panel->BtEditNameBuyCoin();
    EXPECT_EQ(Data::CountCoin(), 40);
    EXPECT_FALSE(panel->editName->interactable());
    Data::SetCountCoin(200);
    panel->BtEditNameBuyCoin();
    EXPECT_EQ(Data::CountCoin(), 150);
    EXPECT_TRUE(panel->editName->interactable());
    EXPECT_FALSE(panel->confirmEditName->activeSelf()) << "the offer hides while the field is open";
    // The name field is already open, so these two taps are part of the rename that was paid for.
    // Charging them would leave 50 coins instead of 150.
    panel->BtEditNameBuyCoin();
    panel->BtEditNameBuyCoin();
    EXPECT_EQ(Data::CountCoin(), 150) << "further taps charge nothing";
    panel->editName->SetText("Lulu");
    // Submitting locks the field and brings the offer back, which ends the paid rename. The next
    // tap is therefore charged again, from 150 to 100.
    panel->ActionSubmitText();
    EXPECT_FALSE(panel->editName->interactable());
    EXPECT_TRUE(panel->confirmEditName->activeSelf());
    EXPECT_EQ(Data::CountCoin(), 150);
    panel->BtEditNameBuyCoin();
    EXPECT_EQ(Data::CountCoin(), 100) << "a second name is a second rename";
}

TEST_F(MatchTest, NextPlaysTheFollowingLevelAndAfterTheLastOneShowsTheMap) {
    OpenLevel(4);
    Panel()->ActionNext();
    // The index is moved on at once, before the scene changes. Indexes start at 0 and level names
    // at 1, so index 5 loads Level_6.
    EXPECT_EQ(SeamlessData::instance->levelBattleStory, 5);
    Run(2.5);
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->name(), "Level_6");

    // Index 19 is the last level. No index 20 may be loaded, so Next ends on the map with no level
    // built.
    OpenLevel(19);
    Panel()->ActionNext();
    Run(2.5);
    EXPECT_EQ(ActiveScene(), "BattleStory");
    EXPECT_TRUE(Active(Map()));
    EXPECT_EQ(Level(), nullptr);
}

}  // namespace

namespace {

// Builds on MatchTest for its helpers only. Tests belong to the fixture they name, so those of
// MatchTest are not run again for this class.
class HeartPopupTest : public MatchTest {
  protected:
    // The result has to be set before ShowResult, since the popup takes its reward, title and
    // buttons from it. The extra frame lets the popup start. It returns null when the panel or its
    // popup is missing, which callers assert against.
    PopupGetRewardBattleStory* OpenPopup(bool win, int index = 0) {
        OpenLevel(index);
        if (!Panel() || !Panel()->popupGetReward) return nullptr;
        Panel()->userWin = win;
        Panel()->ShowResult();
        Frames(1);
        return Panel()->popupGetReward->GetComponent<PopupGetRewardBattleStory>();
    }
    // A missing button counts as not interactable, so expecting true also checks that the button
    // is there.
    static bool Interactable(const eng::Ref<eng::Button>& bt) { return bt && bt->interactable(); }
};

TEST_F(HeartPopupTest, ThePointerRunsToAndFroOverTheNodesAndTheVideoButtonFixesTheReward) {
    PopupGetRewardBattleStory* popup = OpenPopup(true);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->scoreNodes.size(), 5u);
    EXPECT_EQ(popup->heartBonus, 100);
    const float x0 = popup->PointerX();
    Run(1);
    EXPECT_GT(popup->PointerX(), x0) << "it moved right";
    Run(3);
    // It turns at the ends, at most one step past them.
    const float step = 0.02f * 80 * PopupGetRewardBattleStory::kWorldUnit * 0.1f + 1;
    EXPECT_GE(popup->PointerX(), popup->scoreNodes.front().Left() - step);
    EXPECT_LE(popup->PointerX(), popup->scoreNodes.back().Right() + step);

    // Read before the tap, as the tap stops the pointer and fixes the reward at the node it is
    // over.
    const int multiplier = popup->Multiplier();
    popup->OnAdTapped();
    EXPECT_FALSE(popup->startMoving);
    EXPECT_EQ(popup->heartBonus, 100 * multiplier);
    // No video is ready here: the error popup opened and the buttons work again.
    EXPECT_TRUE(Interactable(popup->btWatchAds));
    // A reward multiplied onto itself would show here: with a multiplier of 3, the second tap has
    // to give 300 again and not 900.
    popup->OnAdTapped();
    EXPECT_EQ(popup->heartBonus, 100 * multiplier)
        << "computed from the base each time";
}

TEST_F(HeartPopupTest, AWinUpToLevelNineteenShowsTheWinSetAndEverythingElseTheLossSet) {
    struct Case {
        int index;
        // Index 18 is level 19, the last one with the win buttons. Index 19 is level 20: even a
        // win there gets the loss buttons.
        bool win, winSet;
    } cases[] = {{0, true, true}, {0, false, false}, {18, true, true}, {19, true, false}};
    for (const Case& c : cases) {
        PopupGetRewardBattleStory* popup = OpenPopup(c.win, c.index);
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->btUiEnd_Win.size(), 2u);
        ASSERT_EQ(popup->btUiEnd_Lose.size(), 2u);
        for (const auto& g : popup->btUiEnd_Win) EXPECT_EQ(g && g->activeSelf(), c.winSet) << c.index;
        for (const auto& g : popup->btUiEnd_Lose) EXPECT_EQ(g && g->activeSelf(), !c.winSet) << c.index;
        ASSERT_TRUE(popup->titleUiEnd && popup->titleUiEnd->sprite());
        // The title follows the result alone, unlike the buttons, so a won level 20 shows
        // title_win above the loss set.
        EXPECT_EQ(popup->titleUiEnd->sprite()->name(), c.win ? "title_win" : "title_lose");
    }
}

TEST_F(HeartPopupTest, NoPaysTheBaseRewardOnceAndLeadsToTheResult) {
    PopupGetRewardBattleStory* popup = OpenPopup(false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->heartBonus, 50);
    // Two taps and a direct close all reach for the same reward. A loss pays 50, so anything other
    // than 50 means that one of them paid again.
    popup->OnNoTapped();
    popup->OnNoTapped();
    popup->ActionClose();
    EXPECT_EQ(Data::CountHeart(), 50);
    EXPECT_FALSE(Interactable(popup->btNoAds));
    // The popup stays for a moment after the tap, so the test waits just over three seconds before
    // it expects the result panel in its place.
    Run(3.1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(Active(Panel()->uiEnd.get()));
    EXPECT_EQ(Data::CountHeart(), 50)
        << "a loss adds nothing more";
}

}  // namespace

namespace {

class ResultPanelTest : public HeartPopupTest {
  protected:
    // Counts the direct children that carry a CoinFX, which are the hearts in the air at this
    // moment and not the number started so far.
    static size_t HeartsFlying(eng::GameObject* under) {
        size_t n = 0;
        for (int i = 0; i < under->childCount(); ++i)
            if (under->GetChild(i)->GetComponent<CoinFX>()) ++n;
        return n;
    }
};

TEST_F(ResultPanelTest, PayingTheHeartRewardBurstsHeartsOnceWhicheverWayItCloses) {
    PopupGetRewardBattleStory* popup = OpenPopup(true);
    ASSERT_TRUE(popup && popup->fxHeart);
    Run(0.5);  // the burst's path is ready
    EXPECT_EQ(HeartsFlying(popup->gameObject()), 0u);
    // The three ways of closing are run one after another, with no frame between them, so the
    // first has to mark the reward as paid straight away.
    popup->OnNoTapped();
    popup->ActionClose();
    popup->ActionAfterVideo();
    // Hearts land while later ones start: one burst never has more than its nine in the air.
    size_t most = 0;
    // The number in the air changes from frame to frame, so it is sampled on each of the 90 and
    // the peak is kept. A single look could fall before the first heart or after the last.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        most = std::max(most, HeartsFlying(popup->gameObject()));
    }
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, 9u);
    EXPECT_EQ(Data::CountHeart(), 200) << "the popup's 100 with the win's 100, in one go";
}

TEST_F(ResultPanelTest, TheCoinBoxShowsThroughThePreviewAndHidesOnSubmit) {
    // The coins are set before the level opens, so the label has to show the stored amount by
    // itself, with no change of coins to refresh it.
    Data::SetCountCoin(75);
    OpenLevel(0);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel && panel->boxCoin);
    panel->ActionPreview();
    Frames(1);
    EXPECT_TRUE(Active(panel->boxCoin.get()));
    auto* label = panel->boxCoin->GetComponentInChildren<CountCoin>();
    ASSERT_TRUE(label && label->textCoin);
    EXPECT_EQ(label->textCoin->text(), "75");
    panel->BtSubmit();
    EXPECT_FALSE(Active(panel->boxCoin.get()));
    EXPECT_FALSE(Active(panel->btSubmit.get()));
}

TEST_F(ResultPanelTest, TheEndOfBattleCardKeepsBothFinalScoresUntilClosed) {
    OpenLevel(0);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel && panel->popupEndBattle && panel->textPointEnd_1 && panel->textPointEnd_2);
    panel->viewPoint_1->countPoint = 131;
    panel->viewPoint_2->countPoint = 117;
    panel->SetUserWin();
    // The live score views are switched off before the card is checked, so its two texts must hold
    // the final 131 and 117 on their own.
    panel->OffViewScore();
    panel->ShowUiEnd();
    EXPECT_TRUE(Active(panel->popupEndBattle.get()));
    EXPECT_EQ(panel->textPointEnd_1->text(), "131");
    EXPECT_EQ(panel->textPointEnd_2->text(), "117");
    ASSERT_TRUE(panel->btClosePopupEndBattle);
    // Calling onClick directly runs the button's own handler, which also proves that the handler
    // is connected.
    panel->btClosePopupEndBattle->onClick();
    EXPECT_FALSE(Active(panel->popupEndBattle.get()));
    EXPECT_TRUE(Active(panel->uiEnd.get())) << "the result stays";
}

TEST_F(ResultPanelTest, TheRankButtonOpensOneLeaderboardOverTheLevel) {
    OpenLevel(0);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel && panel->btRank && UiBattleS::instance);
    panel->ShowUiEnd();
    panel->btRank->onClick();
    panel->btRank->onClick();
    Frames(1);
    ASSERT_TRUE(panel->_popupRank);
    // Under the scene host, drawn after the level and so over its avatars.
    EXPECT_EQ(panel->_popupRank->parent(), UiBattleS::instance->gameObject());
    EXPECT_TRUE(panel->_popupRank->GetComponent<Leaderboard>());
    // _popupRank holds one object and could not reveal a second board left beside it, so the
    // host's children are counted as well.
    int open = 0;
    eng::GameObject* host = UiBattleS::instance->gameObject();
    for (int i = 0; i < host->childCount(); ++i)
        if (host->GetChild(i)->GetComponent<Leaderboard>()) ++open;
    EXPECT_EQ(open, 1);
    EXPECT_FALSE(Active(panel->contentWin.get()));
    EXPECT_FALSE(Active(panel->contentLose.get()));
}

TEST_F(ResultPanelTest, TheBattleButtonBuildsTheLevelAnewWithARandomTemplate) {
    OpenLevel(3);
    PanelBattleStory* panel = Panel();
    ASSERT_TRUE(panel && panel->btGotoBattle);
    panel->btGotoBattle->onClick();
    // Read before the scene change has run. The template is random, so only its range is checked,
    // 0 to 3, while the level has to stay the same: index 3 is Level_4 again.
    const int indexChar = SeamlessData::instance->indexCharBattle;
    EXPECT_GE(indexChar, 0);
    EXPECT_LT(indexChar, 4);
    Run(2.5);
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->name(), "Level_4");
}

}  // namespace
