/*
 * Drives the home menu, the settings popup and the rate popup through a real router in a bare
 * "Start" scene built in code, and checks what they store, log, play and open. SetUp registers its
 * own scene builders, swaps in a recording analytics sink, loads "Start" and runs one frame, so a
 * test begins with a live router_. Tests open a popup through the router, call the buttons'
 * onClick directly, and run at least a frame before they look for a popup that should be gone.
 * Results are read back from the router's popup fields, the stored data, the recorded analytics
 * lines and the list of played sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/foundation/GameSceneFixture.h"
#include "ads/AdsController.h"
#include "ads/OrvoAdsController.h"
#include "foundation/Data.h"
#include "foundation/GameAnalytics.h"
#include "foundation/LoadingController.h"
#include "foundation/PopupRate.h"
#include "foundation/PopupSetting.h"
#include "foundation/PopupStart.h"
#include "foundation/SceneUi.h"
#include "foundation/SeamlessData.h"
#include "foundation/SoundController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/DeviceProfile.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using eng::GameObject;

namespace {

// SetUp registers these numbers after GameSceneTest::SetUp has registered the game's own scenes.
// The "Start" builder given here must be the one that runs, because nothing else sets router_.
enum SceneIndex { kStart = 0, kGamePlay = 1, kBattleStory = 2 };

// Switches the object off before adding the component, so the caller can fill in the component's
// fields before it wakes. The object is left inactive: the caller has to end with SetActive(true).
template <class T>
T* AddAsleep(GameObject* g) {
    g->SetActive(false);
    return g->AddComponent<T>();
}

// What the analytics sink was handed, one line per event.
struct Recorded {
    // Kept in the order the events arrive, so comparing the whole vector also catches an extra,
    // missing or reordered event.
    std::vector<std::string> lines;
    // The callbacks capture this, so the Recorded must stay at the same address and outlive the
    // sink's use. The fixture holds it as a member and takes the sink out again in TearDown.
    GameAnalytics::Sink Sink() {
        GameAnalytics::Sink s;
        // Name, parameter and value become one line: "event_home", "event" and "shop" are stored
        // as "event_home event=shop".
        s.logEvent = [this](const std::string& n, const std::string& p, const std::string& v) {
            lines.push_back(n + " " + p + "=" + v);
        };
        s.settingMusic = [this](int v) { lines.push_back("setting_music " + std::to_string(v)); };
        s.settingSound = [this](int v) { lines.push_back("setting_sound " + std::to_string(v)); };
        s.rateSubmit = [this](int v) { lines.push_back("rate_submit " + std::to_string(v)); };
        return s;
    }
};

// The "Start" scene's run-long objects and its router, made in code.
class HomeMenuTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Comes before the scene is built, because MakeCanvas forces a canvas update and should
        // find the phone's size. It also seeds the random generator, which makes the random
        // choices below repeatable.
        UsePhoneScreen();
        // Swapped before the scene loads, so events sent while it is being built would be recorded
        // too.
        previousSink_ = GameAnalytics::SetSink(analytics_.Sink());
        // The builder captures this and stores the new router in router_; loading "Start" again
        // would build a second set of objects and replace the pointer.
        eng::SceneManager::Register(kStart, "Start", [this](eng::Scene&) { BuildStart(); });
        eng::SceneManager::Register(kGamePlay, "GamePlay", [](eng::Scene&) {});
        eng::SceneManager::Register(kBattleStory, "BattleStory", [](eng::Scene&) {});
        eng::SceneManager::LoadScene(kStart);
        Frames(1);
        // Still null if BuildStart did not run, in which case no test could do anything useful.
        ASSERT_NE(router_, nullptr);
    }
    void TearDown() override {
        // The sink in use points into analytics_, which dies with this fixture, so the earlier
        // sink has to be back before that.
        GameAnalytics::SetSink(previousSink_);
        GameSceneTest::TearDown();
    }

    // The order inside matters for the sound controller and the router: each is added asleep,
    // given its references, and only then activated.
    void BuildStart() {
        GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        GameObject* s = GameObject::Create("SoundController");
        auto* sound = AddAsleep<SoundController>(s);
        sound->soundMusic = GameObject::Create("SoundMusic", s)->AddComponent<eng::AudioSource>();
        sound->soundGame = GameObject::Create("SoundGame", s)->AddComponent<eng::AudioSource>();
        // Clicks() looks for this clip by the same name, so the two strings have to stay equal.
        sound->soundClick = eng::Audio::LoadClip("Sounds/click");
        s->SetActive(true);
        GameObject::Create("AdsController")->AddComponent<AdsController>();
        GameObject::Create("LoadingController")->AddComponent<LoadingController>();
        GameObject* canvas = MakeCanvas();
        GameObject* panel = GameObject::Create("PanelMain", canvas);
        // Anchors from corner to corner with a zero size delta stretch the panel over the whole
        // canvas.
        panel->transform().SetAnchors({0, 0}, {1, 1});
        panel->transform().SetSizeDelta({0, 0});
        // This puts the whole canvas to sleep, panel included, until both router fields are set.
        router_ = AddAsleep<UiControllerStart>(canvas);
        router_->panelMain = panel;
        router_->canvasMain = canvas->GetComponent<eng::Canvas>();
        canvas->SetActive(true);
    }

    // Returns null when the router's field is empty after the call. The pointer is good only until
    // the popup is closed, so a test that reopens the menu must fetch it again.
    PopupStart* OpenHome() {
        router_->OpenPopupStart();
        return router_->_popupStart ? router_->_popupStart->GetComponent<PopupStart>() : nullptr;
    }
    PopupSetting* OpenSetting() {
        router_->OpenPopupSetting();
        return router_->_popupSetting ? router_->_popupSetting->GetComponent<PopupSetting>()
                                      : nullptr;
    }
    PopupRate* OpenRate() {
        router_->OpenPopupRate();
        return router_->_popupRate ? router_->_popupRate->GetComponent<PopupRate>() : nullptr;
    }

    // Runs the handler directly, with no pointer input and no check that the button is visible, so
    // buttons of a hidden layout can be tapped too. A failed ASSERT leaves only this helper; the
    // test goes on with the failure recorded.
    static void Tap(const std::vector<eng::Ref<eng::Button>>& buttons, size_t i = 0) {
        ASSERT_LT(i, buttons.size());
        ASSERT_TRUE(buttons[i]);
        buttons[i]->onClick();
    }
    static void Tap(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick();
    }

    // Counts one-shot plays of the click since the list was last cleared. Volume is not looked at,
    // so a muted click counts as well.
    int Clicks() const {
        int n = 0;
        for (auto& p : eng::Audio::played()) n += p.oneShot && p.clip == "Sounds/click";
        return n;
    }

    // Belongs to the scene's canvas object, not to the fixture.
    UiControllerStart* router_ = nullptr;
    Recorded analytics_;
    // Whatever sink was in place before SetUp, kept only to be put back.
    GameAnalytics::Sink previousSink_;
};

// ---- home menu ----

TEST_F(HomeMenuTest, OpeningResumesTheGameClockAndShowsTheStoredButtonLayout) {
    for (bool withBox : {true, false}) {
        SCOPED_TRACE(withBox ? "with the mystery box" : "without the mystery box");
        Data::SetShow_mystery_box(withBox);
        // Halting the clock first makes the check for 1 below prove that opening the menu started
        // it again.
        eng::Time::SetTimeScale(0);
        PopupStart* home = OpenHome();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(eng::Time::timeScale(), 1);

        // At least three entries are needed, or the rule for index 2 and up would never be
        // exercised.
        ASSERT_GE(home->listBt.size(), 3u);
        ASSERT_FALSE(home->listBt2.empty());
        // With the box every entry is shown. Without it the first two stay and the rest are
        // hidden: index 1 is active, index 2 is not.
        for (size_t i = 0; i < home->listBt.size(); i++)
            EXPECT_EQ(home->listBt[i]->activeSelf(), withBox || i < 2) << "listBt " << i;
        for (auto& bt : home->listBt2) EXPECT_EQ(bt->activeSelf(), !withBox);
        EXPECT_EQ(home->objMysteyBox->activeSelf(), withBox);

        // The router reuses a menu that is still open, so this one has to go before the second
        // round can show the other stored value.
        router_->ClosePopupStart();
        Frames(1);
    }
}

TEST_F(HomeMenuTest, DailyRewardOpensWithTheMenuOnlyWhenDue) {
    OpenHome();
    EXPECT_FALSE(router_->_popupDaily);
    router_->ClosePopupStart();
    Frames(1);

    // A one-time request: opening the menu shows the daily popup and puts the flag back to false,
    // as checked below.
    SeamlessData::instance->showPopupDaily = true;
    OpenHome();
    EXPECT_TRUE(router_->_popupDaily);
    EXPECT_FALSE(SeamlessData::instance->showPopupDaily);
    // Drawn above the menu.
    EXPECT_GT(router_->_popupDaily->GetSiblingIndex(), router_->_popupStart->GetSiblingIndex());
}

// The buttons that grow in one pulse, in order.
std::vector<GameObject*> PulsedButtons(float seconds,
                                       const std::vector<eng::Ref<GameObject>>& watch) {
    // Filled on the upward crossing only, so a button appears once for each time it grows.
    std::vector<GameObject*> order;
    std::vector<bool> big(watch.size(), false);
    // Steps the engine at 60 frames a second; 10 seconds are 600 frames.
    for (int f = 0; f < int(seconds * 60); f++) {
        eng::Engine::Get().Step(1.f / 60);
        for (size_t i = 0; i < watch.size(); i++) {
            // 1.05 lies halfway between the resting scale of 1 and the peak of 1.1. A button that
            // has been destroyed reads as not grown.
            bool now = watch[i] && watch[i]->transform().localScale().x > 1.05f;
            // big holds the state of the frame before. Scales of 1.04, 1.06, 1.08 and 1.04 in four
            // frames add a single entry.
            if (now && !big[i]) order.push_back(watch[i].get());
            big[i] = now;
        }
    }
    return order;
}

TEST_F(HomeMenuTest, PulseVisitsTheShownLayoutNeverTheSameButtonTwiceInARow) {
    for (bool withBox : {true, false}) {
        SCOPED_TRACE(withBox ? "with the mystery box" : "without the mystery box");
        Data::SetShow_mystery_box(withBox);
        PopupStart* home = OpenHome();
        ASSERT_NE(home, nullptr);
        // Both layouts are watched, so a pulse on a button of the hidden one would be seen and
        // fail the check further down.
        std::vector<eng::Ref<GameObject>> all = home->listBt;
        all.insert(all.end(), home->listBt2.begin(), home->listBt2.end());
        const auto& shown = withBox ? home->listBt : home->listBt2;

        // One pulse takes 0.8 + 0.5 s and waits 0.5 s: about 22 in 40 s.
        auto order = PulsedButtons(40, all);
        // 40 s divided by 1.8 s gives 22 pulses; the limit of 18 leaves some slack while still
        // failing if the chain stops early.
        EXPECT_GE(order.size(), 18u);
        std::set<GameObject*> visited(order.begin(), order.end());
        for (auto& bt : shown) EXPECT_TRUE(visited.count(bt.get())) << bt->name();
        for (GameObject* g : visited)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [g](auto& r) { return r == g; }))
                << g->Path() << " is not in the shown layout";
        // A button is recorded again only after it has shrunk below 1.05, so pulsing the same one
        // twice running would show up as two equal neighbours.
        for (size_t i = 1; i < order.size(); i++) EXPECT_NE(order[i], order[i - 1]) << i;
        // A pulse goes up to 1.1 and back to 1.
        for (auto& bt : all) EXPECT_LE(bt->transform().localScale().x, 1.1f + 1e-4f);

        router_->ClosePopupStart();
        Frames(1);
    }
}

// A menu of its own with the given buttons in the layout without the box.
PopupStart* MenuWith(GameObject* parent, int buttons, std::vector<GameObject*>& made) {
    // Stored before the menu is activated, so that it wakes with the layout whose list is filled
    // in below.
    Data::SetShow_mystery_box(false);
    GameObject* g = GameObject::Create("Menu", parent);
    auto* home = AddAsleep<PopupStart>(g);
    for (int i = 0; i < buttons; i++) {
        made.push_back(GameObject::Create("Bt" + std::to_string(i), g));
        // Only this list is filled. The menu is not opened by the router either, so the router's
        // _popupStart knows nothing of it.
        home->listBt2.emplace_back(made.back());
    }
    // The menu wakes here, with its buttons already in place, and starts pulsing.
    g->SetActive(true);
    return home;
}

// The rule against repeating a button cannot hold with a single one, so it must give way there
// instead of ending the chain.
TEST_F(HomeMenuTest, PulseWithOneButtonKeepsPulsingItAndWithNoneStops) {
    std::vector<GameObject*> one;
    MenuWith(router_->panelMain.get(), 1, one);
    std::vector<eng::Ref<GameObject>> watch{one[0]};
    auto order = PulsedButtons(10, watch);
    // 10 s at 1.8 s a pulse leaves room for five, and four are asked for.
    EXPECT_GE(order.size(), 4u);

    std::vector<GameObject*> none;
    PopupStart* empty = MenuWith(router_->panelMain.get(), 0, none);
    Frames(2);
    // Asked of the empty menu alone, since the first menu is still alive and still pulsing.
    EXPECT_FALSE(empty->IsInvoking());
}

TEST_F(HomeMenuTest, PulseStopsWithEveryButtonBackAtScaleOneWhenAButtonIsGone) {
    std::vector<GameObject*> made;
    PopupStart* home = MenuWith(router_->panelMain.get(), 2, made);
    // Stops inside the first pulse, which lasts 1.3 s, so one button is larger than 1 and the next
    // pulse has not been started.
    Run(0.4);
    // The next pulse must go to the other button, which is gone by then.
    size_t growing = made[0]->transform().localScale().x > 1 ? 0 : 1;
    // The line above picks index 1 whenever button 0 is not growing; this makes sure that button 1
    // really is.
    ASSERT_GT(made[growing]->transform().localScale().x, 1);
    // Removed at once, without waiting for the end of a frame, while the menu's own list still has
    // its entry.
    eng::DestroyImmediate(made[1 - growing]);
    // The vector holds plain pointers, so the destroyed button has to leave it before the loop
    // below reads the scales.
    made.erase(made.begin() + long(1 - growing));
    // Long enough for the 0.9 s left of the pulse, the 0.5 s wait and the attempt at the next one.
    Run(3);
    EXPECT_FALSE(home->IsInvoking());
    for (GameObject* g : made) EXPECT_FLOAT_EQ(g->transform().localScale().x, 1) << g->name();
    // A tween left running would go on changing a scale after the menu has given up.
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
}

TEST_F(HomeMenuTest, StartAndShopOpenTheHubOnTheirTabAndCloseTheMenu) {
    struct Case {
        const char* name;
        // A pointer to member, so that one loop can tap a different button list of PopupStart for
        // each row.
        std::vector<eng::Ref<eng::Button>> PopupStart::*button;
        const char* view;  // the hub's view shown; the hub takes the shop request at once
        const char* event;
    } cases[] = {{"start", &PopupStart::btStart, "Views/ViewCreate", "avatar"},
                 {"shop", &PopupStart::btShop, "Views/ViewShop", "shop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics_.lines.clear();
        eng::Audio::ClearPlayed();
        // A value neither button leaves behind, so finding create afterwards proves that the tap
        // changed it.
        SeamlessData::instance->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
        PopupStart* home = OpenHome();
        ASSERT_NE(home, nullptr);
        Tap(home->*c.button);
        Frames(1);
        // Holds for the shop row too: the hub has already taken that request by the end of the
        // frame and set the option back.
        EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::create);
        ASSERT_TRUE(router_->_popupFunction);
        eng::GameObject* view = router_->_popupFunction->FindChild(c.view);
        EXPECT_TRUE(view && view->activeSelf());
        EXPECT_FALSE(router_->_popupStart);
        // Exactly one event per tap. The start button is logged as "avatar", not under its own
        // name.
        EXPECT_EQ(analytics_.lines,
                  std::vector<std::string>{std::string("event_home event=") + c.event});
        EXPECT_EQ(Clicks(), 1);
        router_->ClosePopupFunction();
        Frames(1);
    }
}

TEST_F(HomeMenuTest, RankLogsAndOpensTheRankingOverTheMenu) {
    PopupStart* home = OpenHome();
    Tap(home->btRank);
    Frames(1);
    EXPECT_EQ(analytics_.lines, std::vector<std::string>{"event_home event=rank"});
    EXPECT_EQ(Clicks(), 1);
    // Unlike start and shop, the ranking leaves the menu open beneath it.
    EXPECT_TRUE(router_->_popupStart);
    // The expectation follows the content: the popup has to exist exactly when its layout can be
    // loaded.
    EXPECT_EQ(bool(router_->_popupRank), bool(eng::Layouts::Load("UI/Battle/PopupRank")));
}

TEST_F(HomeMenuTest, SmallButtonsOpenTheirScreensInBothLayoutsWithAClick) {
    using Slot = eng::Ref<GameObject> UiControllerStart::*;
    struct Case {
        const char* name;
        std::vector<eng::Ref<eng::Button>> PopupStart::*button;
        Slot opened;
        // The lambdas in the table capture nothing, which is what lets them convert to a plain
        // function pointer.
        void (*close)(UiControllerStart&);
    } cases[] = {
        {"daily", &PopupStart::btDaily, &UiControllerStart::_popupDaily,
         [](UiControllerStart& u) { u.ClosePopupDaily(); }},
        {"store", &PopupStart::btStore, &UiControllerStart::_screenStore,
         [](UiControllerStart& u) { u.CloseScreenStore(); }},
        {"setting", &PopupStart::btSetting, &UiControllerStart::_popupSetting,
         [](UiControllerStart& u) { u.ClosePopupSetting(); }},
        {"box", &PopupStart::btMysteryBox, &UiControllerStart::_mysteyBox,
         [](UiControllerStart& u) { u.CloseMysteyBox(); }},
    };
    PopupStart* home = OpenHome();
    ASSERT_NE(home, nullptr);
    for (const Case& c : cases) {
        // Goes through every entry of the list, so the button of each layout is tapped whichever
        // layout is showing.
        for (size_t i = 0; i < (home->*c.button).size(); i++) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(i));
            eng::Audio::ClearPlayed();
            Tap(home->*c.button, i);
            Frames(1);
            EXPECT_TRUE(router_->*c.opened);
            EXPECT_EQ(Clicks(), 1);
            EXPECT_TRUE(router_->_popupStart);
            // Emptied before the next round, so that a filled slot can only come from that round's
            // own tap.
            c.close(*router_);
            Frames(1);
        }
    }
    // None of these buttons sends an analytics event.
    EXPECT_TRUE(analytics_.lines.empty());
}

TEST_F(HomeMenuTest, BattleStartsLevelOneUntilALevelIsUnlockedThenAnyOfTheTwenty) {
    // Set to true beforehand, so that finding it false below shows the battle button clears it.
    Data::SetUnActiveBtBack(true);
    PopupStart* home = OpenHome();
    for (int i = 0; i < 30; i++) {
        // A level other than 0 before each tap, so that the 0 must have been written by BtBattle.
        // Repeating it 30 times rules out a random choice that happens to give 0.
        SeamlessData::instance->levelBattleStory = 9;
        home->BtBattle();
        EXPECT_EQ(SeamlessData::instance->levelBattleStory, 0);
    }
    EXPECT_FALSE(Data::UnActiveBtBack());
    EXPECT_TRUE(analytics_.lines.empty());

    Data::SetLevelBattleStoryUnlock(3);
    std::set<int> levels;
    // With 20 equally likely levels, 400 draws miss a given one with a chance of 0.95 to the power
    // 400, about one in a billion.
    for (int i = 0; i < 400; i++) {
        home->BtBattle();
        levels.insert(SeamlessData::instance->levelBattleStory);
    }
    // The set is sorted: lowest 0, highest 19 and 20 entries together mean that each level from 0
    // to 19 came up.
    EXPECT_EQ(*levels.begin(), 0);
    EXPECT_EQ(*levels.rbegin(), 19);
    EXPECT_EQ(levels.size(), 20u);

    // The first tap already started the load; the later ones were ignored.
    Run(2);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "BattleStory");
}

// Of the three addresses only the https one may reach the device; the file and javascript ones
// must leave no trace in the list.
TEST_F(HomeMenuTest, OpenURLGoesToTheWebOnlyForWebAddresses) {
    PopupStart* home = OpenHome();
    home->BtOpenURL("https://www.example.com/dollivo");
    home->BtOpenURL("file:///etc/passwd");
    home->BtOpenURL("javascript:alert(1)");
    EXPECT_EQ(eng::DeviceProfile::OpenedUrls(),
              std::vector<std::string>{"https://www.example.com/dollivo"});
}

// ---- settings ----

TEST_F(HomeMenuTest, SettingsShowTheStoredSwitches) {
    for (auto [music, sound] :
         {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        // Two digits, music first: "10" is music on and sound off.
        SCOPED_TRACE(std::to_string(music) + std::to_string(sound));
        Data::SetStatusMusic(music);
        Data::SetStatusSound(sound);
        PopupSetting* setting = OpenSetting();
        ASSERT_NE(setting, nullptr);
        // The indices used below run up to 3.
        ASSERT_EQ(setting->listSpriteIcon.size(), 4u);
        // Icons come in pairs, off before on: 0 and 1 for music, 2 and 3 for sound. Music on with
        // sound off expects icons 1 and 2.
        EXPECT_EQ(setting->imgBtMusic->sprite(), setting->listSpriteIcon[music ? 1 : 0]);
        EXPECT_EQ(setting->imgBtSound->sprite(), setting->listSpriteIcon[sound ? 3 : 2]);
        router_->ClosePopupSetting();
        Frames(1);
    }
}

TEST_F(HomeMenuTest, SwitchesStoreMuteLogAndClick) {
    PopupSetting* setting = OpenSetting();
    ASSERT_NE(setting, nullptr);
    SoundController* sound = SoundController::instance.get();
    ASSERT_NE(sound, nullptr);
    // Each tap flips the stored value, so the expectations below depend on music being on at the
    // start.
    ASSERT_TRUE(Data::StatusMusic());

    Tap(setting->btMusic);
    EXPECT_FALSE(Data::StatusMusic());
    EXPECT_TRUE(sound->soundMusic->mute());
    // The two switches are independent: muting the music must leave the effects' source alone.
    EXPECT_FALSE(sound->soundGame->mute());
    EXPECT_EQ(setting->imgBtMusic->sprite(), setting->listSpriteIcon[PopupSetting::kMusicOff]);
    Tap(setting->btMusic);
    EXPECT_TRUE(Data::StatusMusic());
    EXPECT_FALSE(sound->soundMusic->mute());
    EXPECT_EQ(setting->imgBtMusic->sprite(), setting->listSpriteIcon[PopupSetting::kMusicOn]);

    Tap(setting->btSound);
    EXPECT_FALSE(Data::StatusSound());
    EXPECT_TRUE(sound->soundGame->mute());
    EXPECT_EQ(setting->imgBtSound->sprite(), setting->listSpriteIcon[PopupSetting::kSoundOff]);
    // The click of a switch that mutes the effects is itself silent.
    ASSERT_FALSE(eng::Audio::played().empty());
    // The sound is still entered in the list, at volume 0, which is why the four taps below add up
    // to four clicks.
    EXPECT_EQ(eng::Audio::played().back().volume, 0);
    Tap(setting->btSound);
    EXPECT_TRUE(Data::StatusSound());
    EXPECT_FALSE(sound->soundGame->mute());

    EXPECT_EQ(analytics_.lines, (std::vector<std::string>{"setting_music 0", "setting_music 1",
                                                          "setting_sound 0", "setting_sound 1"}));
    EXPECT_EQ(Clicks(), 4);

    // The stored values are what the next opening shows.
    Tap(setting->btMusic);
    router_->ClosePopupSetting();
    Frames(1);
    // The closed popup's pointer is dead, so it has to be fetched again.
    setting = OpenSetting();
    EXPECT_EQ(setting->imgBtMusic->sprite(), setting->listSpriteIcon[PopupSetting::kMusicOff]);
    EXPECT_EQ(setting->imgBtSound->sprite(), setting->listSpriteIcon[PopupSetting::kSoundOn]);
}

TEST_F(HomeMenuTest, OkClosesAtOnceWithoutAnInterstitialAndAfterItOtherwise) {
    Data::SetShowInter(false);
    PopupSetting* setting = OpenSetting();
    Tap(setting->btOk);
    Frames(1);
    EXPECT_FALSE(router_->_popupSetting);
    // The router's close plays a click of its own, so this way out gives two, while leaving for
    // the rate popup gives one.
    EXPECT_EQ(Clicks(), 2);  // OK, then the close

    // The first OK asked for no interstitial.
    EXPECT_EQ(AdsController::instance->ads->positionIT, "start_game");

    Data::SetShowInter(true);
    // The two clicks of the first round would otherwise be counted again.
    eng::Audio::ClearPlayed();
    setting = OpenSetting();
    Tap(setting->btOk);
    // The interstitial is asked for; none is ready here, so the popup closes
    // in its continuation, at once.
    EXPECT_EQ(AdsController::instance->ads->positionIT, "popup_setting");
    Frames(3);
    EXPECT_FALSE(router_->_popupSetting);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(HomeMenuTest, RateFromSettingsSwapsThePopups) {
    PopupSetting* setting = OpenSetting();
    Tap(setting->btRate);
    Frames(1);
    EXPECT_FALSE(router_->_popupSetting);
    EXPECT_TRUE(router_->_popupRate);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(HomeMenuTest, SettingsLinksOpenTheirAddressesAndOnlyTheAndroidOnesShow) {
    PopupSetting* setting = OpenSetting();
    ASSERT_FALSE(setting->listBtLinkAndroid.empty());
    for (auto& g : setting->listBtLinkAndroid) EXPECT_TRUE(g->activeInHierarchy());
    for (auto& g : setting->listBtLinkIOS) EXPECT_FALSE(g->activeInHierarchy());
    // Tapped in list order, so the opened addresses must match the popup's list in number and in
    // order.
    for (auto& g : setting->listBtLinkAndroid) g->GetComponent<eng::Button>()->onClick();
    EXPECT_EQ(eng::DeviceProfile::OpenedUrls(), setting->listUrlLinkAndroid);
}

// ---- rate ----

TEST_F(HomeMenuTest, StarsLightUpToTheTappedOneAndTheCharacterReacts) {
    PopupRate* rate = OpenRate();
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->listRateButtons.size(), 5u);
    ASSERT_NE(rate->skeletonGraphic.get(), nullptr);
    // Indexed by the tapped star from 0: the first three share a reaction, the last two have their
    // own.
    const char* expected[] = {"rate123", "rate123", "rate123", "rate4", "rate5"};
    // The order goes down as well as up. Going from 3 to 0 requires stars 1 to 3 to turn dark
    // again.
    for (int tapped : {3, 0, 4, 1, 2}) {
        SCOPED_TRACE(tapped);
        eng::Audio::ClearPlayed();
        Tap(rate->listRateButtons, size_t(tapped));
        // Stored from 0, so a tap on the third star gives 2.
        EXPECT_EQ(rate->star, tapped);
        for (int i = 0; i < PopupRate::kStars; i++)
            EXPECT_EQ(rate->listRateButtons[size_t(i)]->GetComponent<eng::Image>()->sprite(),
                      i <= tapped ? rate->ratedStar : rate->defaultStar)
                << "star " << i;
        auto entry = rate->skeletonGraphic->AnimationState().GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->animationName(), expected[tapped]);
        EXPECT_FALSE(entry->loop());
        EXPECT_EQ(Clicks(), 1);
    }
}

TEST_F(HomeMenuTest, SubmitWithoutATapRatesOneAndSubmitAfterATapRatesThatStar) {
    // -1 stands for submitting without touching a star.
    for (int tapped : {-1, 4, 2}) {
        SCOPED_TRACE(tapped);
        analytics_.lines.clear();
        // The round before left this true, which would hide a submit that failed to set it.
        Data::SetIsRated(false);
        PopupRate* rate = OpenRate();
        ASSERT_NE(rate, nullptr);
        if (tapped >= 0) Tap(rate->listRateButtons, size_t(tapped));
        Tap(rate->btSubmit);
        Frames(1);
        EXPECT_TRUE(Data::IsRated());
        // The number sent counts from 1: no tap sends 1, index 4 sends 5 and index 2 sends 3.
        EXPECT_EQ(
            analytics_.lines,
            std::vector<std::string>{"rate_submit " + std::to_string(tapped < 0 ? 1 : tapped + 1)});
        EXPECT_FALSE(router_->_popupRate);
        // No address is opened after submitting, not even for five stars.
        EXPECT_TRUE(eng::DeviceProfile::OpenedUrls().empty());
    }
}

TEST_F(HomeMenuTest, CloseShowsTheInterstitialFirstAndLeavesTheGameUnrated) {
    PopupRate* rate = OpenRate();
    Tap(rate->btClose);
    EXPECT_EQ(Clicks(), 1);
    // The popup closes in the interstitial's continuation (at once: none is ready).
    EXPECT_EQ(AdsController::instance->ads->positionIT, "popup_rate");
    Frames(3);
    EXPECT_FALSE(router_->_popupRate);
    // Closing is not an answer: nothing is stored and nothing is sent.
    EXPECT_FALSE(Data::IsRated());
    EXPECT_TRUE(analytics_.lines.empty());
}

// A router that writes down when it is asked to close the rate popup.
class CloseRecorder : public eng::Behaviour, public SceneUi {
  public:
    CloseRecorder(std::string scene, std::vector<std::string>* order)
        : scene_(std::move(scene)), order_(order) {}
    // Enters the recorder under its scene's name, which is how the popup gets to call it.
    void Awake() override { SceneUi::Register(scene_, this); }
    void OpenPopupError() override {}
    void ClosePopupError() override {}
    void OpenScreenQuit() override {}
    void CloseScreenQuit() override {}
    void OpenPopupRate() override {}
    // The only call that is recorded; the other overrides exist because the interface demands
    // them.
    void ClosePopupRate() override { order_->push_back(scene_); }

  private:
    std::string scene_;
    // Borrowed from the test and shared by all recorders, so that the calls of different routers
    // land in one sequence.
    std::vector<std::string>* order_;
};

TEST_F(HomeMenuTest, RateClosesThroughEveryLiveRouterInItsOrder) {
    std::vector<std::string> order;
    std::vector<GameObject*> routers;
    // Created in an order that differs from the expected one, so the result cannot come from the
    // order of creation.
    for (const char* scene : {"Battle", "GamePlay", "Start", "BattleStory"})
        routers.push_back(GameObject::Create(std::string("Router") + scene));
    for (size_t i = 0; i < routers.size(); i++)
        routers[i]->AddComponent<CloseRecorder>(
            std::vector<std::string>{"Battle", "GamePlay", "Start", "BattleStory"}[i], &order);
    // Made directly, without a router opening it, because only its way of closing is under test.
    GameObject* g = GameObject::Create("PopupRate");
    auto* rate = g->AddComponent<PopupRate>();

    rate->ActionClose();
    EXPECT_EQ(order, (std::vector<std::string>{"Start", "BattleStory", "GamePlay", "Battle"}));

    order.clear();
    eng::DestroyImmediate(routers[2]);  // "Start"
    eng::DestroyImmediate(routers[1]);  // "GamePlay"
    rate->ActionClose();
    // Destroyed routers are skipped and the remaining two keep their relative order.
    EXPECT_EQ(order, (std::vector<std::string>{"BattleStory", "Battle"}));
}

}  // namespace
