// The key popup: three keys open three chests, each paying the reward it
// shows with a coin count-up, and the popup closing to the end screen after
// the last; the flying key; the heart counter label and the stand-alone name
// editor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "battles/free/CoinFly.h"
#include "battles/free/PopupRewardKey.h"
#include "battles/free/ViewCoin.h"
#include "battles/free/ViewEditName.h"
#include "foundation/Data.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// Opens the key popup over a running battle and follows each key from the tap through its flight,
// the unlock, the flying coins and the count-up to the close. The balance in Data is the shared
// state: it rises at once when a count-up starts, while the label climbs after it frame by frame.
// Waits are built from the chest's own timing constants plus a small margin, so the checks keep
// step when those change. A second fixture tests the flying key, the heart label and the name
// editor on a bare canvas without the battle scene.
const std::string kPopup = "Canvas/PanelMain/PopupRewardedKey";

class KeyPopupTest : public FreeBattleTest {
  protected:
    // Coins are stored before the scene loads, so the popup opens on that balance. Without a
    // match, PanelBattle::instance stays null. The result may be null, and it must not be used
    // once the popup has closed.
    PopupRewardKey* OpenKeys(int coins, bool withMatch = true) {
        Data::SetCountCoin(coins);
        EnterBattle();
        if (withMatch) OpenMatch();
        Host().OpenPopupRewardedKey();
        Frames(1);
        return PopupRewardKey::instance.get();
    }
    // The chests come in hierarchy order, so entry 0 is taken to be the chest that ChestPath(0)
    // taps.
    static std::vector<BtGetRewardedKey*> Chests(const PopupRewardKey* popup) {
        std::vector<BtGetRewardedKey*> out;
        popup->gameObject()->GetComponentsInChildren(out);
        return out;
    }
    static int CoinsFlying(const PopupRewardKey* popup) {
        std::vector<CoinFly*> out;
        popup->gameObject()->GetComponentsInChildren(out);
        return int(out.size());
    }
    static bool Closed() { return !UiBattleController::instance->_popupRewardedKey; }
    static bool EndShown() {
        PanelBattle* panel = PanelBattle::instance.get();
        return panel && panel->uiEnd && panel->uiEnd->activeSelf();
    }
    static std::string Label(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    // Runner commands through the real event system.
    static void Script(const std::vector<std::string>& lines) {
        // The runner's output is kept to explain a command that fails. An ASSERT in here ends only
        // this helper; the calling test goes on.
        std::ostringstream out;
        app::Runner runner(out);
        for (const auto& line : lines)
            ASSERT_TRUE(runner.Execute(line)) << line << ": " << out.str();
    }
    static std::string ChestPath(int i) {
        return kPopup + "/Panel/Chests/Chest" + std::to_string(i);
    }
    // Key flight, unlock, coins, count-up, the chest's call back and the close check.
    static constexpr double kChestFlow =
        BtGetRewardedKey::kKeySeconds + BtGetRewardedKey::kCoinsAfterUnlock +
        BtGetRewardedKey::kCountAfter + 0.5 + 1 + BtGetRewardedKey::kCloseAfter + 0.2;
};

TEST_F(KeyPopupTest, ThreeKeysOpenThreeChestsThatPayWhatTheyShowAndThePopupClosesToTheEnd) {
    PopupRewardKey* popup = OpenKeys(100);
    ASSERT_NE(popup, nullptr);
    const std::vector<BtGetRewardedKey*> chests = Chests(popup);
    ASSERT_EQ(chests.size(), 3u);
    ASSERT_EQ(popup->key.size(), 3u);
    EXPECT_EQ(Label(popup->textCoin), "100");
    EXPECT_EQ(CreateCoinFly::instance.get(), popup->createCoinFly.get());
    for (BtGetRewardedKey* c : chests) {
        EXPECT_EQ(Label(c->textCoin), "?");
        EXPECT_TRUE(c->viewLock->activeSelf());
    }
    Script({"reachable " + kPopup});

    Script({"tap " + ChestPath(0)});
    // The key is used up by the tap itself and not when it lands, and the button is off from the
    // same moment.
    EXPECT_EQ(popup->countKey, 1);
    EXPECT_FALSE(chests[0]->btMe->interactable());
    Run(BtGetRewardedKey::kKeySeconds + 0.05);
    EXPECT_FALSE(popup->key[0]->activeSelf()) << "the key stays in the lock";
    EXPECT_TRUE(popup->key[1]->activeSelf());
    EXPECT_FALSE(chests[0]->viewLock->activeSelf());
    // The reward is drawn by the unlock; until then the chest shows "?". The range is 10 to 54.
    const int first = chests[0]->coinBonus;
    EXPECT_GE(first, 10);
    EXPECT_LT(first, 55);
    EXPECT_EQ(Label(chests[0]->textCoin), std::to_string(first));
    EXPECT_EQ(Data::CountCoin(), 100) << "paid when the count-up starts";
    // Runs on from the unlock: first nine coins fly, then after kCountAfter the count-up starts
    // and pays the whole reward in one step.
    Run(BtGetRewardedKey::kCoinsAfterUnlock);
    EXPECT_EQ(CoinsFlying(popup), 9);
    Run(BtGetRewardedKey::kCountAfter);
    EXPECT_EQ(Data::CountCoin(), 100 + first) << "raised at once";
    Run(kChestFlow);
    EXPECT_FALSE(Closed()) << "two keys are left";
    EXPECT_EQ(CoinsFlying(popup), 0);
    EXPECT_EQ(Label(popup->textCoin), std::to_string(100 + first));

    // Tapped back to back, so two keys are in flight together and the popup has to wait for both
    // payouts before it closes.
    Script({"tap " + ChestPath(1), "tap " + ChestPath(2)});
    EXPECT_EQ(popup->countKey, 3);
    // A fourth tap, on an opened chest, uses nothing and pays nothing.
    Script({"tap " + ChestPath(0)});
    // A direct call gets past the disabled button, so the chest's own handler has to refuse a
    // second use.
    chests[1]->OnTap();
    EXPECT_EQ(popup->countKey, 3);
    Run(BtGetRewardedKey::kKeySeconds + 0.05);
    // Read once both rewards are drawn but before the popup closes, because the chests go away
    // with it.
    const int total = first + chests[1]->coinBonus + chests[2]->coinBonus;
    Run(kChestFlow);
    EXPECT_EQ(Data::CountCoin(), 100 + total);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(EndShown());
    EXPECT_EQ(PopupRewardKey::instance.get(), nullptr);
}

TEST_F(KeyPopupTest, TheCountUpStartsFiveBelowStepsByFiveAndAFreshOneStopsTheRunningOne) {
    PopupRewardKey* popup = OpenKeys(100);
    ASSERT_NE(popup, nullptr);
    int calls = 0;
    popup->UpdateCoin(30, [&] { ++calls; });
    EXPECT_EQ(Data::CountCoin(), 130);
    std::vector<std::string> shown{Label(popup->textCoin)};
    // Takes one label per frame. The cap of 50 ends the loop if the count never reaches 130.
    while (shown.back() != "130" && shown.size() < 50) {
        Frames(1);
        shown.push_back(Label(popup->textCoin));
    }
    std::vector<std::string> expected;
    // From 100 with 30 added, the label shows 95, 100, 105 and so on up to 130: eight values, one
    // for each frame.
    for (int v = 95; v <= 130; v += 5) expected.push_back(std::to_string(v));
    EXPECT_EQ(shown, expected);
    Run(1.1);
    EXPECT_EQ(calls, 1) << "a second after the count";

    popup->UpdateCoin(40, [&] { calls += 10; });
    Frames(2);
    // Replaces the count-up of 40 after two frames. Both amounts are in the balance, 130 + 40 + 20
    // = 190, but only the last callback survives: 1 + 100 = 101, where the stopped one would have
    // added 10.
    popup->UpdateCoin(20, [&] { calls += 100; });
    EXPECT_EQ(Data::CountCoin(), 190) << "a stopped count-up has already paid";
    Run(2);
    EXPECT_EQ(calls, 101) << "only the last count-up calls back";
    EXPECT_EQ(Label(popup->textCoin), "190");
}

TEST_F(KeyPopupTest, AChestNeverPaysARewardItDoesNotShow) {
    PopupRewardKey* popup = OpenKeys(0);
    ASSERT_NE(popup, nullptr);
    BtGetRewardedKey* chest = Chests(popup)[1];
    // Coins asked for before any unlock draw the reward first.
    chest->CreateCoinFly();
    // The early call has already fixed the reward, and the label must show that same number before
    // anything is paid.
    const int bonus = chest->coinBonus;
    EXPECT_GE(bonus, 10);
    EXPECT_EQ(Label(chest->textCoin), std::to_string(bonus));
    Run(BtGetRewardedKey::kCountAfter + 0.6);
    EXPECT_EQ(Data::CountCoin(), bonus);
    // A second unlock shows and pays the same reward again, never a new draw.
    chest->Unlock();
    // Paying twice is expected here: Unlock() itself does not ask whether the chest was opened
    // before, so the balance ends at two equal rewards.
    Run(BtGetRewardedKey::kCoinsAfterUnlock + BtGetRewardedKey::kCountAfter + 0.6);
    EXPECT_EQ(chest->coinBonus, bonus);
    EXPECT_EQ(Data::CountCoin(), 2 * bonus);

    std::set<int> draws;
    // There are 45 possible values, so 2000 even draws give each about 44 times, and both ends of
    // the range are practically certain to turn up.
    for (int i = 0; i < 2000; ++i) draws.insert(BtGetRewardedKey::RandomCoin());
    EXPECT_EQ(*draws.begin(), 10);
    EXPECT_EQ(*draws.rbegin(), 54);
}

TEST_F(KeyPopupTest, OpenedBeforeAnyMatchThePopupStillClosesAfterTheLastKey) {
    PopupRewardKey* popup = OpenKeys(5, false);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(PanelBattle::instance.get(), nullptr);
    // All three keys are used within one frame, with no end screen for the popup to hand over to.
    for (BtGetRewardedKey* c : Chests(popup)) c->OnTap();
    Run(kChestFlow);
    EXPECT_TRUE(Closed());
    // Each chest pays at least 10, so the balance reaches 35 or more; the bound is 32.
    EXPECT_GT(Data::CountCoin(), 5 + 3 * 9);
}

TEST_F(KeyPopupTest, ClosedWhileAKeyFliesNothingMoreHappens) {
    PopupRewardKey* popup = OpenKeys(100);
    ASSERT_NE(popup, nullptr);
    Chests(popup)[0]->OnTap();
    // Stops in mid-flight, before the unlock. Closing now must also cancel the waiting unlock,
    // payout and close check, so the balance stays at 100 and no end screen appears.
    Run(0.3);
    Host().ClosePopupRewardedKey();
    Run(kChestFlow);
    EXPECT_EQ(Data::CountCoin(), 100);
    EXPECT_EQ(PopupRewardKey::instance.get(), nullptr);
    EXPECT_FALSE(EndShown());
}

TEST_F(KeyPopupTest, TheHostShowsTheMainPanelFirst) {
    EnterBattle();
    // The popup is a child of the main panel and would stay invisible if the host left its parent
    // off.
    Host().panelMain->SetActive(false);
    Host().OpenPopupRewardedKey();
    EXPECT_TRUE(Host().panelMain->activeSelf());
    EXPECT_TRUE(Host()._popupRewardedKey);
}

// Pictures of the popup closed and with a chest opened go to $DOLLIVO_SHOTS
// when it is set.
TEST_F(KeyPopupTest, Pictures) {
    ASSERT_TRUE(eng::Renderer::Get().Init(true, 540, 960));
    const char* dir = std::getenv("DOLLIVO_SHOTS");
    // An unset or empty variable falls back to the test's own data folder.
    const std::string shots = dir && *dir ? dir : DataDir();
    PopupRewardKey* popup = OpenKeys(120);
    ASSERT_NE(popup, nullptr);
    Run(0.2);
    // Every chest takes a tap at its centre.
    Script({"reachable " + kPopup, "screenshot " + shots + "/free_keys.png"});
    // The back key opens the quit screen over the popup, which stays.
    Script({"key back", "wait 0.5", "expect Canvas/PanelMain/ScreenQuitOld active",
            "screenshot " + shots + "/free_keys_quit.png",
            "tap Canvas/PanelMain/ScreenQuitOld/Panel/BtCancel", "wait 0.5",
            "expect Canvas/PanelMain/ScreenQuitOld inactive", "expect " + kPopup + " active"});
    // The waits add up to 3.8 s after the tap, which covers the flight, the coins and the
    // count-up, so the payout can be checked below.
    Script({"tap " + ChestPath(0), "wait 0.5", "screenshot " + shots + "/free_keys_flying.png",
            "wait 1.3", "screenshot " + shots + "/free_keys_coins.png", "wait 2",
            "screenshot " + shots + "/free_keys_paid.png"});
    EXPECT_EQ(Data::CountCoin(), 120 + Chests(popup)[0]->coinBonus);
}

class FreeBattlePiecesTest : public GameSceneTest {};

TEST_F(FreeBattlePiecesTest, AKeyFliesStraightToItsEndInThreeQuartersOfASecondAndIsGone) {
    UsePhoneScreen();
    eng::GameObject* canvas = MakeCanvas();
    eng::GameObject* g = eng::GameObject::Create("Key", canvas);
    // Kept inactive until the start and end are set, so the key does not begin its flight towards
    // a default target.
    g->SetActive(false);
    auto* fly = g->AddComponent<KeyFly>();
    g->transform().SetPosition({100, 100});
    fly->posEnd = {400, 700};
    eng::Ref<eng::GameObject> key(g);
    g->SetActive(true);
    Frames(1);
    Run(KeyFly::kSeconds / 2);
    const eng::Vec2 half = g->transform().position();
    // Halfway from (100, 100) to (400, 700) is (250, 400). The tolerances of 20 and 40 are both a
    // fifteenth of the way on their axis and allow for whole frames.
    EXPECT_NEAR(half.x, 250, 20);
    EXPECT_NEAR(half.y, 400, 40);
    Run(KeyFly::kSeconds / 2 + 0.05);
    // The key destroys itself on arrival. Only the reference may be asked here, as the plain
    // pointer no longer leads to an object.
    EXPECT_FALSE(key);
}

TEST_F(FreeBattlePiecesTest, TheHeartCounterShowsTheStoredBalanceWhenItFirstRuns) {
    UsePhoneScreen();
    Data::SetCountHeart(42);
    eng::GameObject* canvas = MakeCanvas();
    eng::GameObject* g = eng::GameObject::Create("ViewCoin", canvas);
    auto* text = g->AddComponent<eng::Text>();
    auto* view = g->AddComponent<ViewCoin>();
    // The instance is set while the component is added, before any frame has run.
    EXPECT_EQ(ViewCoin::instance.get(), view);
    Frames(1);
    EXPECT_EQ(text->text(), "42");
    // Changing the balance does not reach the label by itself; whoever changes it has to call
    // UpdateCoin().
    Data::SetCountHeart(50);
    Frames(1);
    EXPECT_EQ(text->text(), "42") << "read once";
    view->UpdateCoin();
    EXPECT_EQ(text->text(), "50");
}

TEST_F(FreeBattlePiecesTest,
       TheNameEditorIsClosedUntilStartedKeepsTenCharactersAndWritesBothLabels) {
    UsePhoneScreen();
    eng::GameObject* canvas = MakeCanvas();
    eng::GameObject* g = eng::GameObject::Create("ViewEditName", canvas);
    // The object stays off until the field and both labels are wired, so the view finds them all
    // when it starts.
    g->SetActive(false);
    auto* field = g->AddComponent<eng::InputField>();
    auto label = [&](const char* name) {
        return eng::GameObject::Create(name, g)->AddComponent<eng::Text>();
    };
    eng::Text* shown = label("Text");
    field->SetTextComponent(shown);
    eng::Text* name = label("Name");
    eng::Text* shadow = label("Shadow");
    auto* view = g->AddComponent<ViewEditName>();
    view->editName = field;
    view->textName = name;
    view->textNameShadow = shadow;
    g->SetActive(true);
    Frames(1);
    EXPECT_FALSE(field->interactable());
    EXPECT_EQ(field->characterLimit(), 10);

    view->BtStartEditName();
    EXPECT_TRUE(field->interactable());
    EXPECT_TRUE(field->isFocused());
    eng::Input::InjectText("Ånnabelle Rose");
    Frames(1);
    // Ten characters are kept: nine letters and the space. The first letter takes two bytes in
    // UTF-8, so the limit has to count characters and not bytes.
    EXPECT_EQ(field->text(), "Ånnabelle ");
    // Ending the edit locks the field again and copies the text to both labels at once, with no
    // frame in between.
    field->DeactivateInputField();
    EXPECT_FALSE(field->interactable());
    EXPECT_EQ(name->text(), "Ånnabelle ");
    EXPECT_EQ(shadow->text(), "Ånnabelle ");
}

}  // namespace
