// The rival chat before a level: the first-visit intro typed word by word,
// the lines in turn with the start button after the limit line, the skip on
// a replay; and the invitation's two buttons.
#include <gtest/gtest.h>

#include <string>

#include "battles/story/PopupBattleInvite.h"
#include "battles/story/ViewConversation.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "foundation/UiControllerStart.h"
#include "platform/ui/Text.h"
#include "tests/battles/BattleStoryTestSupport.h"

namespace {

class RivalChatTest : public BattleStoryTest {
  protected:
    // Null when the level has no conversation object, so tests assert on it first.
    static ViewConversation* Chat() {
        eng::GameObject* g = InLevel("Conversation");
        return g ? g->GetComponent<ViewConversation>() : nullptr;
    }
    static std::string Said(bool rival) {
        ViewConversation* chat = Chat();
        eng::Text* label = chat ? (rival ? chat->textZerra : chat->textMe).get() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Plays the chat's lines until the start button shows; returns the lines seen.
    static int LinesUntilStart(ViewConversation& chat) {
        // Starts at 1 because the first line is already playing when the count begins. With a
        // limit of 2, Continue is pressed after lines one and two, and start shows on the third,
        // so 3 is returned.
        int lines = 1;
        // The guard ends the loop after six rounds, so a chat that never offers its start button
        // gives -1 and a failed test instead of an endless one.
        for (int guard = 0; guard < 6; ++guard) {
            Run(2.5);
            if (Active(chat.objBtStart.get())) return lines;
            // Until start shows, a finished line has to offer Continue, or the player would be
            // stuck.
            EXPECT_TRUE(Active(chat.objBtContinue.get()));
            chat.BtContinue();
            lines++;
        }
        return -1;
    }
};

TEST_F(RivalChatTest, TheFirstVisitTypesTheIntroWordByWordAndWaitsForNext) {
    EnterLevel(0);
    ViewConversation* chat = Chat();
    ASSERT_TRUE(chat && chat->IntroLabel());
    ASSERT_EQ(chat->stringFirst.size(), 2u);
    const auto first = ViewConversation::Words(chat->stringFirst[0]);
    EXPECT_EQ(chat->IntroLabel()->text(), first[0]);
    // The extra millisecond carries the clock just past the first interval, so exactly one more
    // word is due.
    Run(ViewConversation::kIntroWordSeconds + 0.001);
    EXPECT_EQ(chat->IntroLabel()->text(), first[0] + " " + first[1]);
    // Ten seconds are enough for both intro texts, joined by one space. The chat must not move on
    // by itself: the intro still shows and the lower view stays hidden until Next.
    Run(10);
    EXPECT_EQ(chat->IntroLabel()->text(), chat->stringFirst[0] + " " + chat->stringFirst[1]);
    EXPECT_TRUE(Active(chat->listFirst.get()));
    EXPECT_FALSE(Active(chat->viewBelow.get()));
    EXPECT_FALSE(Active(InLevel("UiBattle")));
}

TEST_F(RivalChatTest, ThreeLinesInTurnThenStartOpensTheDressUpPanel) {
    EnterLevel(0);
    ViewConversation* chat = Chat();
    ASSERT_TRUE(chat);
    chat->BtNext();
    EXPECT_FALSE(Active(chat->listFirst.get()));
    EXPECT_TRUE(Active(chat->viewBelow.get()));
    // The bubble slides in and the line is typed over time, so the text, position and button are
    // checked only after 2.5 seconds.
    Run(2.5);
    EXPECT_EQ(Said(true), chat->listString[0]);
    EXPECT_TRUE(Active(chat->objBtContinue.get()));
    EXPECT_FALSE(Active(chat->objBtStart.get()));
    // The bubble came in to the centre.
    EXPECT_NEAR(chat->viewTextZerra->transform().position().x,
                chat->posCenter->transform().position().x, 0.5f);

    chat->BtContinue();
    // Continue hides as soon as it is pressed and returns when the next line is done, so a second
    // tap cannot skip a line.
    EXPECT_FALSE(Active(chat->objBtContinue.get()));
    Run(2.5);
    EXPECT_EQ(Said(false), chat->listString[1]);
    EXPECT_NEAR(chat->viewTextZerra->transform().position().x,
                chat->posLeft->transform().position().x, 0.5f)
        << "the rival's bubble went out to the left";
    chat->BtContinue();
    Run(2.5);
    EXPECT_EQ(Said(true), chat->listString[2]);
    EXPECT_TRUE(Active(chat->objBtStart.get()));
    EXPECT_FALSE(Active(chat->objBtContinue.get()));

    chat->BtStart();
    EXPECT_FALSE(Active(InLevel("Conversation")));
    EXPECT_TRUE(Active(InLevel("UiBattle")));
    EXPECT_FALSE(Active(InLevel("BgLevel")));
}

TEST_F(RivalChatTest, TheLimitLineDecidesWhenStartShowsAndNeverPassesTheLastLine) {
    // With one level already opened the intro is left out, so the count begins directly with the
    // chat's first line.
    Data::SetLevelBattleStoryUnlock(1);
    struct Case {
        // Start shows on the line whose index equals the limit, so a limit of 2 takes three lines.
        // A limit of 9 lies past the end and stops at the fourth line, the same as a limit of 3.
        int limit, lines;
    } cases[] = {{0, 1}, {2, 3}, {3, 4}, {9, 4}};
    for (const Case& c : cases) {
        EnterLevel(1);
        ViewConversation* chat = Chat();
        ASSERT_TRUE(chat);
        // The limit is replaced right after entry, before the first line has finished and the
        // choice of button is made.
        chat->limitCountText = c.limit;
        EXPECT_EQ(LinesUntilStart(*chat), c.lines) << "limit " << c.limit;
    }
}

TEST_F(RivalChatTest, WithALevelOpenedTheChatSkipsTheIntroAndAReplaySkipsTheChat) {
    Data::SetLevelBattleStoryUnlock(3);
    EnterLevel(2);
    ViewConversation* chat = Chat();
    ASSERT_TRUE(chat);
    EXPECT_FALSE(Active(chat->listFirst.get()));
    EXPECT_TRUE(Active(chat->viewBelow.get()));

    // The request to skip the chat holds for one entry: entering the level clears it, so a later
    // visit is not silently affected.
    SeamlessData::instance->dontShowChatBattle = true;
    EnterLevel(2);
    EXPECT_FALSE(SeamlessData::instance->dontShowChatBattle);
    EXPECT_FALSE(Active(InLevel("Conversation")));
    EXPECT_TRUE(Active(InLevel("UiBattle")));
}

class InviteTest : public BattleStoryTest {
  protected:
    static PopupBattleInvite* HomeInvite() {
        auto* ui = UiControllerStart::instance.get();
        eng::GameObject* g = ui ? ui->_popupBattleInvite.get() : nullptr;
        return g ? g->GetComponent<PopupBattleInvite>() : nullptr;
    }
    // Shared by the tests below. A failed ASSERT leaves only this helper, so nothing that depends
    // on it should follow the call.
    void ExpectYesPlays(int unlocked, int index, const char* level);
};

TEST_F(InviteTest, NoClosesOnlyTheInvitationOnTheHomeAndInTheEditor) {
    StartToHome();
    // The popups are listed before the invitation opens and compared after No, so closing one too
    // many fails as well as leaving the invitation behind.
    const auto before = StartPopups();
    SeamlessData::instance->showBattleInvite = true;
    UiControllerStart::instance->OpenPopupBattleInvite();
    ASSERT_TRUE(HomeInvite());
    EXPECT_FALSE(SeamlessData::instance->showBattleInvite);
    HomeInvite()->BtNo();
    // Two frames pass before the comparison, which gives the closed popup time to leave the scene.
    Frames(2);
    EXPECT_EQ(StartPopups(), before);
    EXPECT_EQ(ActiveScene(), "Start");

    // The editor has its own controller and its own invitation, so the same No is checked there
    // against the editor's popups.
    Enter(SceneType::GamePlay);
    Run(0.5);
    const auto editor = EditorPopups();
    UiController::instance->OpenPopupBattleInvite();
    eng::GameObject* invite = UiController::instance->_popupBattleInvite.get();
    ASSERT_TRUE(invite);
    invite->GetComponent<PopupBattleInvite>()->BtNo();
    Frames(2);
    EXPECT_FALSE(UiController::instance->_popupBattleInvite);
    EXPECT_EQ(EditorPopups(), editor);
}

// Yes with this many levels open: the level it plays, never the map.
void InviteTest::ExpectYesPlays(int unlocked, int index, const char* level) {
    Data::SetLevelBattleStoryUnlock(unlocked);
    StartToHome();
    UiControllerStart::instance->OpenPopupBattleInvite();
    ASSERT_TRUE(HomeInvite());
    HomeInvite()->BtYes();
    // Yes chooses the level at once, so the index is checked before the 2.5 seconds in which the
    // scene changes.
    EXPECT_EQ(SeamlessData::instance->levelBattleStory, index);
    Run(2.5);
    EXPECT_EQ(ActiveScene(), "BattleStory");
    EXPECT_FALSE(Active(Map()));
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->name(), level);
}

TEST_F(InviteTest, YesOnAFreshInstallPlaysLevelOne) {
    ExpectYesPlays(0, 0, "Level_1");
}

TEST_F(InviteTest, YesWithEveryLevelOpenPlaysTheLastOne) {
    // Twenty opened levels would point at index 20, which does not exist, so the choice is held at
    // 19, the last level.
    ExpectYesPlays(20, 19, "Level_20");
}

}  // namespace
