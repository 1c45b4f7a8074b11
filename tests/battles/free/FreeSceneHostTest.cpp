// The free battle's scene: the router's popups (one of each, also through
// the scene-name dispatch), the start order of the main panel, the preload
// of the home scene, and the rival's look from the seeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/free/AvatarFake.h"
#include "foundation/Data.h"
#include "foundation/SceneUi.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Random.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// The tests read the host's work from the children of its main panel, where a popup's presence,
// number and place in the order can be seen, and feed the rival by writing seed lists to the
// store.
class FreeSceneHostTest : public FreeBattleTest {
  protected:
    static std::vector<std::string> MainChildren() {
        return ChildNames(UiBattleController::instance->panelMain.get());
    }
    static int CountOf(const std::string& name) {
        int n = 0;
        for (const auto& c : MainChildren()) n += c == name;
        return n;
    }
    // A seed list of one avatar per listed template, entry i wearing hat i.
    static void StoreSeeds(const std::vector<int>& templates) {
        DataLibrary library;
        for (size_t i = 0; i < templates.size(); ++i) {
            DataCharacter c;
            c.characterIndex = templates[i];
            // Apart from slot 0 and the hat in slot 23, the slots hold -1. The hat doubles as a
            // tag for the seed's place in the list: {1, 0, 1, 2, 1} gives the three seeds of
            // template 1 the hats 0, 2 and 4.
            c.indexSpritePart.fill(-1);
            c.indexSpritePart[0] = 0;
            c.indexSpritePart[23] = int(i);
            library.listCharacter.push_back(c);
        }
        Data::SetDataAvatarFake(eng::json::ToText(library));
    }
};

TEST_F(FreeSceneHostTest, ThePanelAndTheAvatarAreMadeUnderTheMatchPanelAndTheAvatarSeesThePanel) {
    EnterBattle();
    EXPECT_EQ(ActiveScene(), "Battle");
    // The order is compared as well as the names: a later child is drawn over an earlier one, so
    // the match panel lies above the dress-up panel, and that above the avatar.
    EXPECT_EQ(MainChildren(), (std::vector<std::string>{"AvatarBattle", "UiBattle", "PanelBattle"}));
    ASSERT_TRUE(AvatarBattle::instance);
    // The avatar handed its template's default look to the panel when it woke.
    auto look = AvatarBattle::DefaultLook(0);
    // The look is dereferenced in the next checks, so the test stops here if the template has
    // none.
    ASSERT_TRUE(look);
    EXPECT_EQ(Panel().defaultCharacter, *look);
    EXPECT_EQ(AvatarBattle::instance->indexPartSave[9], look->indexSpritePart[9]);
    EXPECT_EQ(AvatarBattle::instance->indexSaveColor[9], look->indexColorPart[9]);
    EXPECT_FALSE(AvatarBattle::instance->LayerShown(31)) << "no background over the room";
}

TEST_F(FreeSceneHostTest, EachPopupOpensOnceAndClosesAlsoByTheScenesName) {
    EnterBattle();
    UiBattleController& host = Host();
    // The cast turns the host into its SceneUi base, so that both sides of the comparison are
    // pointers of the same type to the same part of the object.
    EXPECT_EQ(SceneUi::ForScene("Battle"), static_cast<SceneUi*>(&host));
    // Member function pointers let one loop put popups with differently named methods through the
    // same steps.
    struct Case {
        void (UiBattleController::*open)();
        void (UiBattleController::*close)();
        const char* name;
    } cases[] = {
        {&UiBattleController::OpenPopupError, &UiBattleController::ClosePopupError, "PopupError"},
        {&UiBattleController::OpenPopupLoadingFake, &UiBattleController::ClosePopupLoadingFake,
         "PopupLoadingFake"},
        {&UiBattleController::OpenPopupLoadingAds, &UiBattleController::ClosePopupLoadingAds,
         "PopupLoadingAds"},
        {&UiBattleController::OpenScreenQuit, &UiBattleController::CloseScreenQuit, "ScreenQuitOld"},
        {&UiBattleController::OpenPopupRate, &UiBattleController::ClosePopupRate, "PopupRate"},
        {&UiBattleController::CreatePopupWin, &UiBattleController::ClosePopupWin, "PopupWin"},
        {&UiBattleController::OpenPopupRewardedKey, &UiBattleController::ClosePopupRewardedKey,
         "PopupRewardedKey"},
    };
    // The second open must not add another popup and the second close must do nothing. The frame
    // afterwards is needed because a closed popup leaves the list of children only when its
    // destruction has run.
    for (const Case& c : cases) {
        (host.*c.open)();
        (host.*c.open)();
        EXPECT_EQ(CountOf(c.name), 1) << c.name;
        EXPECT_EQ(MainChildren().back(), c.name) << "drawn above the battle";
        (host.*c.close)();
        (host.*c.close)();
        Frames(1);
        EXPECT_EQ(CountOf(c.name), 0) << c.name;
    }
    SceneUi* byName = SceneUi::ForActiveScene();
    ASSERT_EQ(byName, static_cast<SceneUi*>(&host));
    byName->OpenPopupRate();
    EXPECT_EQ(CountOf("PopupRate"), 1);
    byName->ClosePopupRate();
    Frames(1);
    EXPECT_EQ(CountOf("PopupRate"), 0);

    // The panel is switched off, not destroyed, so UiBattle::instance stays valid and the same
    // panel can be shown again.
    host.CloseUiBattle();
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    host.OnUiBattle();
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
}

TEST_F(FreeSceneHostTest, HomeIsPreloadedASecondInAndLeavingEarlierGoesThroughTheLoadingOverlay) {
    EnterBattle();
    BattleController* battle = BattleController::instance.get();
    ASSERT_TRUE(battle);
    EXPECT_FALSE(battle->asyncOperation) << "no preload yet";
    // Leaving before the preload has begun means that the home scene still has to be loaded, hence
    // the overlay and the long limit of 900. With the preload done, the second half of the test
    // allows only 120.
    battle->ForceStartGame();
    EXPECT_TRUE(OverlayShown());
    RunUntil([] { return ActiveScene() == "Start"; }, 900);
    EXPECT_EQ(ActiveScene(), "Start");

    EnterBattle();
    // Entering again loads the scene afresh with a new controller, so the pointer from the first
    // visit must not be used any more.
    battle = BattleController::instance.get();
    Run(BattleController::kPreloadDelay + 0.1);
    ASSERT_TRUE(battle->asyncOperation);
    // With activation disallowed the home scene loads in the background without taking over. The
    // extra second below would reveal a switch that came by itself.
    EXPECT_FALSE(battle->asyncOperation->allowSceneActivation);
    Run(1);
    EXPECT_EQ(ActiveScene(), "Battle") << "held until the player leaves";
    battle->ForceStartGame();
    RunUntil([] { return ActiveScene() == "Start"; }, 120);
    EXPECT_EQ(ActiveScene(), "Start");
}

TEST_F(FreeSceneHostTest, TheRivalWearsARandomSeedOfTheTemplateOrKeepsItsLookWithoutOne) {
    // The start copies the game's own seeds into the store: ours come after it.
    StartGame();
    StoreSeeds({1, 0, 1, 2, 1});
    std::vector<DataCharacter> seeds = AvatarFake::SeedsOf(1);
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_EQ(seeds[0].indexSpritePart[23], 0);
    EXPECT_EQ(seeds[1].indexSpritePart[23], 2);
    EXPECT_EQ(seeds[2].indexSpritePart[23], 4);

    EnterBattle(1);
    OpenMatch();
    AvatarFake* rival = AvatarFake::instance.get();
    ASSERT_TRUE(rival);
    rival->Show();
    Run(AvatarFake::kShowDelay + 0.05);
    ASSERT_TRUE(rival->dressed);
    // The seed is drawn at random, so any of the three hats of template 1 will do; hats 1 and 3
    // belong to templates 0 and 2 and would mean that the filter failed.
    const int hat = rival->dataCharacter.indexSpritePart[23];
    EXPECT_TRUE(hat == 0 || hat == 2 || hat == 4) << hat;
    EXPECT_EQ(rival->dataCharacter.characterIndex, 1);

    Restart();
    // The game is started explicitly so that its own seeds are copied before ours replace them.
    // EnterBattle then finds SeamlessData in place and doesn't start the game a second time.
    StartGame();
    StoreSeeds({0, 1});
    EnterBattle(4);
    OpenMatch();
    rival = AvatarFake::instance.get();
    rival->Show();
    Run(AvatarFake::kShowDelay + 0.05);
    EXPECT_FALSE(rival->dressed);
    EXPECT_FALSE(rival->LayerShown(23));
    EXPECT_TRUE(Logged("no rival seed for template 4"));

    // SeedsOf parses the stored text when it is called, so the damage shows without entering the
    // scene again. It ends in an empty list and a log line.
    Data::SetDataAvatarFake("{broken");
    EXPECT_TRUE(AvatarFake::SeedsOf(0).empty());
    EXPECT_TRUE(Logged("the rival seeds cannot be read"));
}

}  // namespace
