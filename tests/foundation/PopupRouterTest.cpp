/*
 * Checks the home and editor routers, the choice of router by active scene and the error popup, on
 * the game's real scenes. Two tables of open and close calls feed one shared checker for popups
 * that may exist only once; the other cases have a test of their own. Each fixture test goes
 * through StartToHome first, and Enter then moves on to the editor or a battle scene. A popup is
 * observed in two ways: through the router's field, which reads empty once the object is
 * destroyed, and through the names of the panel's live children.
 */
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "foundation/Data.h"
#include "foundation/PopupError.h"
#include "foundation/SceneUi.h"
#include "platform/Layout.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tests/foundation/GameSceneFixture.h"

using Strings = std::vector<std::string>;

namespace {

// One row of a router's table: how to open and close a popup, and what to expect on the panel
// afterwards.
struct Op {
    // Used only for the failure trace; it may differ from the object's name, as in "Quit", which
    // creates "ScreenQuitOld".
    const char* name;
    std::function<void()> open, close;
    const char* popup;  // the layout root's name
    // Whether opening must switch on a panel that was hidden. When false, the panel has to stay
    // hidden.
    bool opensPanel;
};

// Every single-instance popup of the home router.
std::vector<Op> StartOps() {
    // Looks the router up at each call instead of storing a pointer, so the table itself holds no
    // reference to a scene's objects. The closures below copy this small lambda.
    auto ui = [] { return UiControllerStart::instance.get(); };
    return {
        {"Function", [=] { ui()->OpenPopupFunction(); }, [=] { ui()->ClosePopupFunction(); },
         "PopupFunction", true},
        {"Start", [=] { ui()->OpenPopupStart(); }, [=] { ui()->ClosePopupStart(); }, "PopupStart",
         true},
        {"Setting", [=] { ui()->OpenPopupSetting(); }, [=] { ui()->ClosePopupSetting(); },
         "PopupSetting", false},
        {"Rate", [=] { ui()->OpenPopupRate(); }, [=] { ui()->ClosePopupRate(); }, "PopupRate",
         false},
        {"Daily", [=] { ui()->OpenPopupDaily(); }, [=] { ui()->ClosePopupDaily(); }, "PopupDaily",
         false},
        {"EditChar", [=] { ui()->OpenPopupEditChar(); }, [=] { ui()->ClosePopupEditChar(); },
         "PopupEditChar", false},
        {"Error", [=] { ui()->OpenPopupError(); }, [=] { ui()->ClosePopupError(); }, "PopupError",
         true},
        {"LoadingFake", [=] { ui()->OpenPopupLoadingFake(); },
         [=] { ui()->ClosePopupLoadingFake(); }, "PopupLoadingFake", false},
        {"LoadingAds", [=] { ui()->OpenPopupLoadingAds(); }, [=] { ui()->ClosePopupLoadingAds(); },
         "PopupLoadingAds", true},
        {"Rank", [=] { ui()->OpenPopupRank(); }, [=] { ui()->ClosePopupRank(); }, "PopupRank",
         true},
        {"BattleInvite", [=] { ui()->OpenPopupBattleInvite(); },
         [=] { ui()->ClosePopupBattleInvite(); }, "PopupBattleInvite", false},
        {"MysteyBox", [=] { ui()->OpenMysteyBox(); }, [=] { ui()->CloseMysteyBox(); },
         "PopupMysteyBox", false},
        {"Quit", [=] { ui()->OpenScreenQuit(); }, [=] { ui()->CloseScreenQuit(); }, "ScreenQuitOld",
         false},
        {"NotiSave", [=] { ui()->CreatePopupNoti(); }, [=] { ui()->DestroyNotiSave(); },
         "NotificationSave", false},
        {"NotiShare", [=] { ui()->CreatePopupNotiShare(); }, [=] { ui()->DestroyNotiShare(); },
         "NotificationShare", false},
    };
}

// Every single-instance popup of the editor router.
std::vector<Op> EditorOps() {
    // The same popup can have a different rule here: LoadingFake switches the editor's panel on
    // but leaves the home panel hidden.
    auto ui = [] { return UiController::instance.get(); };
    return {
        {"Error", [=] { ui()->OpenPopupError(); }, [=] { ui()->ClosePopupError(); }, "PopupError",
         true},
        {"LoadingFake", [=] { ui()->OpenPopupLoadingFake(); },
         [=] { ui()->ClosePopupLoadingFake(); }, "PopupLoadingFake", true},
        {"LoadingAds", [=] { ui()->OpenPopupLoadingAds(); }, [=] { ui()->ClosePopupLoadingAds(); },
         "PopupLoadingAds", true},
        {"Exit", [=] { ui()->OpenPopupExit(); }, [=] { ui()->ClosePopupExit(); }, "PopupExit",
         false},
        {"BattleInvite", [=] { ui()->OpenPopupBattleInvite(); },
         [=] { ui()->ClosePopupBattleInvite(); }, "PopupBattleInvite", false},
        {"Rate", [=] { ui()->OpenPopupRate(); }, [=] { ui()->ClosePopupRate(); }, "PopupRate",
         false},
        {"Quit", [=] { ui()->OpenScreenQuit(); }, [=] { ui()->CloseScreenQuit(); }, "ScreenQuitOld",
         false},
        {"NotiSave", [=] { ui()->CreatePopupNoti(); }, [=] { ui()->DestroyNotiSave(); },
         "NotificationSave", false},
        {"NotiShare", [=] { ui()->CreatePopupNotiShare(); }, [=] { ui()->DestroyNotiShare(); },
         "NotificationShare", false},
        {"NotiNotSaved", [=] { ui()->CreatePopupNotiNotSaved(); },
         [=] { ui()->DestroyNotiNotSaved(); }, "NotificationNotSaved", false},
    };
}

// Exact matches only, so "ScreenQuit" does not count a "ScreenQuitOld".
int Count(const Strings& names, const std::string& name) {
    int n = 0;
    for (auto& s : names) n += s == name;
    return n;
}

// Runs the open-twice / close / reopen checks of one router's table.
void CheckOneInstance(const std::vector<Op>& ops, eng::GameObject* panel,
                      const std::function<void()>& closePanel,
                      const std::function<Strings()>& popups) {
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        // Hidden before each row, so that an active panel afterwards can only be the work of
        // open().
        closePanel();
        op.open();
        // The second call must find the first popup still there and add nothing.
        op.open();
        EXPECT_EQ(Count(popups(), op.popup), 1);
        EXPECT_EQ(panel->activeSelf(), op.opensPanel);
        // Rows that leave the panel hidden get it back here, so closing and reopening run under
        // the same conditions for every row.
        panel->SetActive(true);
        op.close();
        // Gives the destruction a frame to finish before the popup is counted and opened again.
        eng::Engine::Get().RunFrames(1);
        EXPECT_EQ(Count(popups(), op.popup), 0);
        op.close();  // nothing to close: nothing happens
        // Works only if closing left the router's field empty; a field still counted as filled
        // would block the new popup.
        op.open();
        EXPECT_EQ(Count(popups(), op.popup), 1);
        op.close();
        // Leaves no popup of this row behind for the next one.
        eng::Engine::Get().RunFrames(1);
    }
}

}  // namespace

using RouterTest = GameSceneTest;
using DispatchTest = GameSceneTest;
using ErrorPopupTest = GameSceneTest;

TEST_F(RouterTest, HomeRouterKeepsOneLiveInstancePerPopup) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    // StartToHome leaves the menu open, and the "Start" row should begin without one.
    ui->ClosePopupStart();
    Frames(1);
    CheckOneInstance(
        StartOps(), ui->panelMain.get(), [ui] { ui->ClosePanelMain(); }, StartPopups);
}

TEST_F(RouterTest, EditorRouterKeepsOneLiveInstancePerPopup) {
    StartToHome();
    Enter(SceneType::GamePlay);
    // The editor makes its panels shortly after the scene starts, somewhere between 0.05 and 0.2
    // s, so this waits until they are there.
    Run(0.2);
    auto* ui = UiController::instance.get();
    ASSERT_TRUE(ui);
    // Here the panel is hidden directly, where the home test goes through the router's
    // ClosePanelMain.
    CheckOneInstance(
        EditorOps(), ui->panelMain.get(), [ui] { ui->panelMain->SetActive(false); }, EditorPopups);
}

TEST_F(RouterTest, APopupThatDestroyedItselfCanOpenAgain) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->OpenPopupSetting();
    // Destroyed without telling the router, as a popup that removes itself would be. The field has
    // to notice on its own, or the popup could never open again.
    eng::Destroy(ui->_popupSetting.get());
    Frames(1);
    EXPECT_FALSE(ui->_popupSetting);
    ui->OpenPopupSetting();
    EXPECT_EQ(Count(StartPopups(), "PopupSetting"), 1);
}

TEST_F(RouterTest, TheBackKeysScreensStayAbovePopupsOpenedAfterThem) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    eng::GameObject* panel = ui->panelMain.get();
    // The last child is drawn on top, so this is the topmost popup.
    auto last = [panel] { return panel->GetChild(panel->childCount() - 1); };
    ui->OpenScreenQuit();
    ui->OpenPopupDaily();
    ui->OpenScreenStore();
    // Two popups were opened after the quit screen, yet it is still the last child.
    EXPECT_EQ(last(), ui->_screenQuit.get());
    ui->CloseScreenQuit();
    Frames(1);
    ui->OpenPopupRate();
    ui->OpenPopupBattleInvite();
    // The rate popup gets the same treatment as the quit screen: the invitation opened after it
    // goes beneath.
    EXPECT_EQ(last(), ui->_popupRate.get());
    ui->ClosePopupRate();
    Frames(1);
    // Without them, the newest popup is on top.
    ui->OpenPopupSetting();
    EXPECT_EQ(last(), ui->_popupSetting.get());
}

// The store differs from the popups in the tables: each opening adds another screen, and the field
// follows the newest only.
TEST_F(RouterTest, StoreScreenIsMadeAnewAndCloseTakesTheNewest) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->OpenScreenStore();
    eng::GameObject* first = ui->_screenStore.get();
    ui->OpenScreenStore();
    eng::GameObject* second = ui->_screenStore.get();
    EXPECT_NE(first, second);
    EXPECT_EQ(Count(StartPopups(), "ScreenStore"), 2);
    ui->CloseScreenStore();
    Frames(1);
    EXPECT_EQ(Count(StartPopups(), "ScreenStore"), 1);
    // The second screen was the one destroyed, which leaves the first as the topmost child.
    EXPECT_EQ(ui->panelMain->GetChild(ui->panelMain->childCount() - 1), first);
    ui->CloseScreenStore();  // the field is empty now; the older screen stays
    Frames(1);
    EXPECT_EQ(Count(StartPopups(), "ScreenStore"), 1);
}

TEST_F(RouterTest, SavePictureIsMadeAnewAndMovesTheAvatarCanvas) {
    StartToHome();
    Enter(SceneType::GamePlay);
    Run(0.2);
    auto* ui = UiController::instance.get();
    ASSERT_TRUE(ui->_panelCharacter);
    ui->OpenPopupSavePicture();
    ui->OpenPopupSavePicture();
    EXPECT_EQ(Count(EditorPopups(), "PopupSavePicture"), 2);
    // The offset is set, not added up: opening twice still gives -140 and not -280.
    EXPECT_EQ(ui->_panelCharacter->transform().anchoredPosition(), eng::Vec2(0, -140));
    ui->ClosePopupSavePicture();
    Frames(1);
    EXPECT_EQ(Count(EditorPopups(), "PopupSavePicture"), 1);
    // One close puts the avatar back to 0 although the older save popup is still open.
    EXPECT_EQ(ui->_panelCharacter->transform().anchoredPosition(), eng::Vec2(0, 0));
}

TEST_F(RouterTest, EditorMakesItsPanelsOnceWithTheAvatarBeneath) {
    StartToHome();
    Enter(SceneType::GamePlay);
    // Too early for the panels, which makes the empty list below meaningful.
    Run(0.05);
    EXPECT_EQ(EditorPopups(), Strings{});
    // The collapsible banner is asked for with the main panel; with no
    // banner network known the mediator falls back to a plain banner cycle.
    EXPECT_FALSE(Logged("Force Load - Show Banner"));
    Run(0.1);
    // The avatar panel comes first among the siblings, so the controls are drawn over it.
    EXPECT_EQ(EditorPopups(), (Strings{"PanelCharacter", "PanelUI"}));
    EXPECT_TRUE(Logged("Force Load - Show Banner"));
    auto* ui = UiController::instance.get();
    // Both panels exist by now, so these calls must not add a second pair.
    ui->CreatePanelUI();
    ui->CreatePanelCharacter();
    EXPECT_EQ(EditorPopups(), (Strings{"PanelCharacter", "PanelUI"}));
    ui->ClosePopupUi();
    // Closing only hides this panel; the object survives and is shown again by the call below.
    EXPECT_FALSE(ui->_panelUI->activeSelf());
    ui->OnPopupUi();
    EXPECT_TRUE(ui->_panelUI->activeSelf());
}

TEST_F(RouterTest, QuitScreenLayoutFollowsNativeExit) {
    struct Case {
        const char* value;
        // When false, the key is deleted, so the row tests what happens with no stored value at
        // all.
        bool stored;
        const char* popup;
    };
    // Only the exact text "new" selects the new layout. "New" with a capital falls back to the old
    // one, as does a missing key.
    const Case cases[] = {{"new", true, "ScreenQuit"},
                          {"old", true, "ScreenQuitOld"},
                          {"New", true, "ScreenQuitOld"},
                          {"", false, "ScreenQuitOld"}};
    StartToHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.stored)
            Data::SetNative_exit(c.value);
        else
            eng::PlayerPrefs::DeleteKey("native_exit");
        for (SceneType scene : {SceneType::Start, SceneType::GamePlay}) {
            // Loads the scene afresh for each combination, so no quit screen of the round before
            // is counted.
            Enter(scene);
            // Asked for through the interface by active scene, so the same lines test both
            // routers.
            SceneUi* ui = SceneUi::ForActiveScene();
            ASSERT_NE(ui, nullptr);
            ui->OpenScreenQuit();
            Strings popups = scene == SceneType::Start ? StartPopups() : EditorPopups();
            EXPECT_EQ(Count(popups, c.popup), 1);
            ui->CloseScreenQuit();
        }
    }
}

TEST_F(RouterTest, NoticesAreMadeAtTheWorldOriginExceptTheEditorsSaveNotice) {
    StartToHome();
    auto check = [](eng::GameObject* panel, eng::Canvas* canvas, eng::GameObject* save,
                    eng::GameObject* share, bool saveAtPanel) {
        ASSERT_TRUE(save && share);
        const eng::Vec2 origin = canvas->transform().position();
        const eng::Vec2 atPanel = panel->transform().position();
        // The two possible places have to be clearly apart, or the half-unit comparisons below
        // could pass for either one.
        ASSERT_GT((origin - atPanel).Length(), 50.f);
        // saveAtPanel picks the expected place for the save notice; the share notice belongs at
        // the origin in both scenes.
        EXPECT_LT(((saveAtPanel ? atPanel : origin) - save->transform().position()).Length(), 0.5f);
        EXPECT_LT((origin - share->transform().position()).Length(), 0.5f);
    };
    {
        auto* ui = UiControllerStart::instance.get();
        // Moves the panel off the canvas centre by about 323 units, the length of (120, 300), so
        // that the two places differ.
        ui->panelMain->transform().SetAnchoredPosition({120, 300});
        ui->CreatePopupNoti();
        ui->CreatePopupNotiShare();
        check(ui->panelMain.get(), ui->canvasMain.get(), ui->_notificationSave.get(),
              ui->_notificationShare.get(), false);
    }
    Enter(SceneType::GamePlay);
    {
        auto* ui = UiController::instance.get();
        ui->panelMain->transform().SetAnchoredPosition({120, 300});
        ui->CreatePopupNoti();
        ui->CreatePopupNotiShare();
        check(ui->panelMain.get(), ui->canvasMain.get(), ui->_notificationSave.get(),
              ui->_notificationShare.get(), true);
    }
}

TEST_F(RouterTest, NoticeRisesAndIsGoneAfterThreeSeconds) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->CreatePopupNotiShare();
    // A second reference to the same object, which shows by itself when the notice is destroyed.
    eng::Ref<eng::GameObject> notice = ui->_notificationShare;
    const float y0 = notice->transform().localPosition().y;
    Frames(1);
    Run(1.75);
    // Halfway between the starting height and 20 at this moment: a start at -100 would give -40.
    EXPECT_NEAR(notice->transform().localPosition().y, y0 + (20 - y0) / 2, 1.f);
    // Brings the total to 2.95 s, just before the end; the next step passes 3 s.
    Run(1.2);
    EXPECT_TRUE(notice);
    Run(0.1);
    EXPECT_FALSE(notice);
    ui->CreatePopupNotiShare();  // the field reads empty again
    EXPECT_TRUE(ui->_notificationShare);
}

TEST_F(RouterTest, MissingLayoutsLeaveTheFieldsEmpty) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    std::string empty = Root() + "/no-content";
    std::filesystem::create_directories(empty);
    // A copy of the real folders, needed to put them back below.
    const auto dirs = eng::Paths::ContentDirs();
    eng::Paths::SetContentDirs({empty});
    // Layouts loaded earlier would otherwise still come from the cache, and the empty folder would
    // change nothing.
    eng::Resources::ClearCache();
    ui->OpenPopupRank();
    ui->OpenPopupLoadingAds();
    ui->OpenPopupSetting();
    ui->OpenScreenStore();
    // Restored before the checks, so that a failing one cannot leave the empty folder in place.
    eng::Paths::SetContentDirs(dirs);
    eng::Resources::ClearCache();
    EXPECT_FALSE(ui->_popupRank);
    EXPECT_FALSE(ui->_popupLoadingAds);
    EXPECT_FALSE(ui->_popupSetting);
    EXPECT_FALSE(ui->_screenStore);
    EXPECT_EQ(StartPopups(), (Strings{"PopupStart", "PopupDaily"}));  // due on the first day
    // An opening that failed must not block a later one once the layout can be found.
    ui->OpenPopupRank();
    EXPECT_TRUE(ui->_popupRank);
}

// ---- dispatch by scene name ----

TEST_F(DispatchTest, RewardedRequestOpensTheErrorPopupOfTheActiveScene) {
    StartToHome();
    int rewards = 0;
    // No video is ready here, so the request ends in the error popup and the reward callback must
    // not run.
    AdsController::instance->ShowVideo([&] { rewards++; }, "gameplay", "unlock_item");
    EXPECT_TRUE(UiControllerStart::instance->_popupError);
    EXPECT_EQ(SceneUi::ForActiveScene(), static_cast<SceneUi*>(UiControllerStart::instance.get()));

    Enter(SceneType::GamePlay);
    AdsController::instance->ShowVideo([&] { rewards++; }, "gameplay", "unlock_item");
    EXPECT_TRUE(UiController::instance->_popupError);
    EXPECT_EQ(SceneUi::ForActiveScene(), static_cast<SceneUi*>(UiController::instance.get()));

    Enter(SceneType::BattleStory);
    AdsController::instance->ShowVideo([&] { rewards++; }, "battle", "coin");
    // The interface has no access to the game object, so this casts across to the behaviour the
    // same router derives from.
    auto* battleUi = dynamic_cast<eng::Behaviour*>(SceneUi::ForActiveScene());
    ASSERT_TRUE(battleUi);
    // The battle router is checked through its own object's children, where the popup has to be
    // the last.
    EXPECT_EQ(ChildNames(battleUi->gameObject()).back(), "PopupError");
    // Well past the error popup's full run of about 3 s, in case a reward were given when it
    // closes.
    Run(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Logged("name scence = BattleStory"));
}

TEST_F(DispatchTest, InterstitialContinuationRunsAtOnceWhenNoAdIsReady) {
    StartToHome();
    int closed = 0;
    AdsController::instance->ShowInter([&] { closed++; }, "popup_setting");
    // Already 1 when ShowInter returns, before any frame has run.
    EXPECT_EQ(closed, 1);
    Frames(1);
    EXPECT_EQ(closed, 1);
    Frames(5);
    // Later frames must not run the continuation a second time.
    EXPECT_EQ(closed, 1);
}

// ---- the error popup's two clocks ----

TEST_F(ErrorPopupTest, TextWaitsInGameTimeAndClosingInRealTime) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->OpenPopupError();
    eng::Ref<eng::GameObject> popup = ui->_popupError;
    auto* text = popup->GetComponent<PopupError>()->txtError.get();
    ASSERT_NE(text, nullptr);
    const std::string layoutText = text->text();
    // The layout's own text has to differ from the message, or the checks on when it changes would
    // prove nothing.
    EXPECT_NE(layoutText, "Reward is not ready Try again");

    eng::Time::SetTimeScale(0);  // game time halted: the text waits
    // At 1/60 s a frame this is 4 s of real time. The popup outlives it because the closing wait
    // begins only after the text has been set.
    Frames(240);
    EXPECT_EQ(text->text(), layoutText);
    eng::Time::SetTimeScale(1);
    // The text changes between 1.4 and 1.55 s of game time, counted without the halted frames.
    Run(1.4);
    EXPECT_EQ(text->text(), layoutText);
    Run(0.15);
    EXPECT_EQ(text->text(), "Reward is not ready Try again");

    eng::Time::SetTimeScale(0);  // the close wait runs on real time regardless
    // At 1/60 s a frame, 80 frames are 1.33 s and 95 are 1.58 s, so the closing wait has to end
    // between these two, with the game clock at a standstill.
    Frames(80);
    EXPECT_TRUE(popup);
    Frames(15);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(ui->_popupError);
}

TEST_F(ErrorPopupTest, InTheBattleSceneTheResultPopupIsToldFirst) {
    StartToHome();
    // A stand-in controller for "Battle", whose own router comes with the battles.
    struct BattleUi : eng::Behaviour, SceneUi {
        // Registered under the name of the scene added below, which makes it the router that the
        // video request finds.
        void Awake() override { SceneUi::Register("Battle", this); }
        void OpenPopupError() override {
            popup = eng::Layouts::Instantiate("UI/Edit/PopupError", gameObject());
        }
        void ClosePopupError() override {
            // Notes at the moment of closing whether the callback had already run; this is how the
            // order of the two is tested.
            closedAfterReward = rewarded;
            if (popup) eng::Destroy(popup.get());
        }
        void OpenScreenQuit() override {}
        void CloseScreenQuit() override {}
        void OpenPopupRate() override {}
        void ClosePopupRate() override {}
        eng::Ref<eng::GameObject> popup;
        bool rewarded = false, closedAfterReward = false;
    };
    // The builder only creates the object; the test finds it again by its name.
    eng::SceneManager::Register(3, "Battle", [](eng::Scene&) {
        eng::GameObject::Create("UiBattleController")->AddComponent<BattleUi>();
    });
    Enter(SceneType(3));
    auto* battle = eng::SceneManager::GetActiveScene()
                       ->FindRoot("UiBattleController")
                       ->GetComponent<BattleUi>();
    int told = 0;
    // The test itself serves as the key under which the handler is removed again.
    PopupError::OnCloseInBattle.Add(
        [&] {
            told++;
            battle->rewarded = true;
        },
        this);
    AdsController::instance->ShowVideo([] {}, "battle", "coin");
    // Covers both waits of the error popup, the one before the text and the one before closing.
    Run(3.1);
    // The handler refers to local variables of this test, so it must be gone before they are.
    PopupError::OnCloseInBattle.Remove(this);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(battle->closedAfterReward);
    EXPECT_FALSE(battle->popup);
}

// Needs no scene or router: it reads the layouts from the content and has each one checked.
TEST(PopupLayouts, EveryLayoutTheRoutersOpenValidates) {
    // Written out by hand, so a layout that a router starts to open needs an entry here to be
    // covered.
    const char* paths[] = {
        "UI/Edit/PopupFunction",   "UI/Edit/PopupStart",       "UI/Edit/PopupSetting",
        "UI/Edit/PopupRate",       "UI/Edit/PopupDaily",       "UI/Edit/PopupEditChar",
        "UI/Edit/PopupError",      "UI/Edit/PopupLoadingFake", "UI/Edit/PopupLoadScence",
        "UI/Edit/PopupLoadingAds", "UI/Battle/PopupRank",      "UI/Edit/PopupBattleInvite",
        "UI/Edit/ScreenStore",     "UI/Edit/PopupMysteyBox",   "UI/Edit/ScreenQuit",
        "UI/Edit/ScreenQuitOld",   "UI/Edit/NotificationSave", "UI/Edit/NotificationShare",
        "UI/Edit/PanelUI",         "UI/Edit/PanelCharacter",   "UI/Edit/PopupSavePicture",
        "UI/Edit/PopupExit"};
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(eng::Layouts::Load(p));
        // Validate returns a list of complaints, and an empty one means that the layout passed.
        EXPECT_EQ(eng::Layouts::Validate(p), Strings{});
    }
}
