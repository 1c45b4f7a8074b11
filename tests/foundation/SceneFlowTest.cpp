/*
 * Runs the game's scenes frame by frame and checks which scene, overlay, popup and sound the
 * player gets. The first start waits for the remote fetch signal, fills the overlay's bar and then
 * opens the home menu. Later scene changes go either through LoadingController::LoadToScene,
 * behind the overlay, or through a load of "Start" that GameController prepares and holds back.
 * Flags on SeamlessData carry across the change and decide which popup opens on arrival. Most
 * waits are set just before and just after an expected moment, so changing a duration in the game
 * means changing the matching pair here.
 */
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/Advertisements.h"
#include "ads/OrvoAdsController.h"
#include "foundation/Data.h"
#include "foundation/GameController.h"
#include "foundation/PopupLoadScence.h"
#include "foundation/SeamlessData.h"
#include "foundation/SetUiSafeArea.h"
#include "foundation/SharedSound.h"
#include "foundation/SoundController.h"
#include "foundation/StartController.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/audio/Audio.h"
#include "tests/foundation/GameSceneFixture.h"

using Strings = std::vector<std::string>;

namespace {

// True for a load that exists, is neither finished nor cancelled, and may not activate its scene
// yet. A null operation counts as not held.
bool Held(const std::shared_ptr<eng::AsyncOperation>& op) {
    return op && !op->isDone() && !op->cancelled() && !op->allowSceneActivation;
}

}  // namespace

using FirstStartTest = GameSceneTest;
using LoadToSceneTest = GameSceneTest;
using ArrivalTest = GameSceneTest;
using PreloadTest = GameSceneTest;
using SoundTest = GameSceneTest;
using LoadPopupTest = GameSceneTest;

// ---- first start ----

TEST_F(FirstStartTest, WaitsForTheFetchThenFillsSevenSecondsAndOpensTheHomeMenu) {
    // Nothing but the fetch signal may start the bar, which is why twenty seconds pass first with
    // no overlay and no popup.
    StartGame();
    ASSERT_TRUE(LoadingController::instance);
    EXPECT_TRUE(SeamlessData::instance->isCreatedLoading);
    EXPECT_FALSE(OverlayShown());

    // No menu opens before the remote configuration is done, however long it takes.
    Run(20);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(StartPopups(), Strings{});

    // What the overlay asks of the ad layer shows in the facade's app-open
    // placement, the mediator's banner mark (a banner request clears it) and
    // the mediator's manual-load event.
    OrvoAdsController* ads = AdsController::instance->ads.get();
    ASSERT_NE(ads, nullptr);
    // Cleared so that a placement seen later must come from the overlay's own request.
    ads->positionApp.clear();
    Advertisements* mediator = Advertisements::Instance();
    // Set by hand as a marker: if it is still true later, no banner has been requested yet.
    mediator->hideBanners = true;
    // Each time the event fires, the handler records what had already happened. The final
    // comparison with a single entry therefore checks the order banner, menu, manual load, and
    // also that the event came just once.
    Strings steps;
    mediator->ActionLoadAdManual.Add([&] {
        steps.push_back(std::string("manual loads") +
                        (mediator->hideBanners ? "" : " after the banner") +
                        (StartPopups().empty() ? "" : " with the menu"));
    });

    StartupSignals::RaiseRemoteFetchDone();
    EXPECT_TRUE(OverlayShown());
    EXPECT_FLOAT_EQ(Bar(), 0);
    Run(3.5);
    // 3.5 of 7 seconds gives 0.5. The next step reaches 6.9 seconds, where the bar must still be
    // short of full and no ad requested.
    EXPECT_NEAR(Bar(), 0.5f, 0.02f);  // linear, game time
    Run(3.4);
    EXPECT_LT(Bar(), 1.f);
    EXPECT_EQ(ads->positionApp, "");

    // Bar full: the app-open ad at "start_game"; none is ready, so the home
    // menu follows after its two end-of-frame waits.
    int frames = 0;
    while (ads->positionApp.empty() && frames++ < 30) Frames(1);
    EXPECT_FLOAT_EQ(Bar(), 1.f);
    EXPECT_EQ(ads->positionApp, "start_game");
    // At the moment of the ad request, the menu is not open, the overlay still covers the screen
    // and no banner has been asked for.
    EXPECT_EQ(StartPopups(), Strings{});
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(mediator->hideBanners);
    frames = 0;
    while (StartPopups().empty() && frames++ < 10) Frames(1);
    // The loop steps one frame at a time and counts the steps, so the menu must follow the ad
    // request by one to three frames and not in the same one.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 3);
    // A fresh install's first day: the daily reward is due and opens with the menu.
    EXPECT_EQ(StartPopups(), (Strings{"PopupStart", "PopupDaily"}));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(steps, Strings{"manual loads after the banner with the menu"});
}

// The start sequence must not depend on ads: with the facade gone, its ad step is passed over and
// the menu opens after the same bar time.
TEST_F(FirstStartTest, WithoutAnAdFacadeTheHomeMenuStillOpens) {
    StartGame();
    eng::DestroyImmediate(AdsController::instance->gameObject());
    // The loading controller keeps its own reference to the facade, so this is emptied as well as
    // the shared instance.
    LoadingController::instance->adsController = nullptr;
    StartupSignals::RaiseRemoteFetchDone();
    Run(LoadingController::kFirstStartBarSeconds + 0.1);
    EXPECT_EQ(StartPopups(), (Strings{"PopupStart", "PopupDaily"}));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(FirstStartTest, StartLoadedAgainKeepsTheFirstRunLongObjectsAndSubscribesOnce) {
    StartGame();
    // Plain pointers are kept to compare identity later: after "Start" is loaded again, the
    // instances must be these same objects, not equal replacements.
    auto* loading = LoadingController::instance.get();
    auto* sound = SoundController::instance.get();
    auto* ads = AdsController::instance.get();
    // One subscriber before and after the reload. A second one would answer the same signal twice.
    ASSERT_EQ(StartupSignals::OnRemoteFetchDoneEvent.size(), 1u);

    Enter(SceneType::GamePlay);
    Enter(SceneType::Start);
    Frames(2);
    EXPECT_EQ(LoadingController::instance.get(), loading);
    EXPECT_EQ(SoundController::instance.get(), sound);
    EXPECT_EQ(AdsController::instance.get(), ads);
    // The shared sound access must lead to the surviving controller. The cast gives both sides the
    // same pointer type.
    EXPECT_EQ(SharedSound::Current().get(), static_cast<SharedSound*>(sound));
    EXPECT_EQ(CountLive<LoadingController>(), 1);
    EXPECT_EQ(CountLive<SoundController>(), 1);
    EXPECT_EQ(CountLive<AdsController>(), 1);
    EXPECT_EQ(CountLive<SeamlessData>(), 1);
    EXPECT_EQ(StartupSignals::OnRemoteFetchDoneEvent.size(), 1u);

    // The home menu opens in the scene now loaded.
    StartupSignals::RaiseRemoteFetchDone();
    Run(LoadingController::kFirstStartBarSeconds + 0.2);
    EXPECT_EQ(StartPopups(), (Strings{"PopupStart", "PopupDaily"}));
    EXPECT_FALSE(OverlayShown());
    // A second relay of the one-shot event changes nothing.
    StartupSignals::RaiseRemoteFetchDone();
    // The overlay would show again here if the second signal restarted the sequence.
    Frames(1);
    EXPECT_FALSE(OverlayShown());
}

// ---- scene loads ----

TEST_F(LoadToSceneTest, LoadsBehindTheOverlayAndDropsASecondRequest) {
    // Times count from the request: the bar takes one second of game time, the scene changes when
    // it is full, and the overlay hides half a second after that.
    StartToHome();
    auto* loading = LoadingController::instance.get();
    loading->LoadToScene(SceneType::GamePlay);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(loading->_isLoadingDone);
    EXPECT_FLOAT_EQ(Bar(), 0);

    Run(0.5);
    loading->LoadToScene(SceneType::BattleStory);  // within the same second: dropped
    // Still near 0.5, so the dropped request did not restart the bar.
    EXPECT_NEAR(Bar(), 0.5f, 0.03f);
    // The scene has long loaded in the background; it waits for the bar.
    Run(0.45);
    EXPECT_EQ(ActiveScene(), "Start");
    // The total goes from 0.95 to 1.05 seconds, across the moment the bar fills.
    Run(0.1);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_TRUE(loading->_isLoadingDone);
    // The overlay outlives the old scene and hides half a second later.
    Run(0.4);
    EXPECT_TRUE(OverlayShown());
    // About 1.6 seconds in total, past the hiding time near 1.5; the check before it was at about
    // 1.45.
    Run(0.15);
    EXPECT_FALSE(OverlayShown());
    // Leaves time for the dropped request to show up late, had it been queued.
    Run(2);
    EXPECT_EQ(ActiveScene(), "GamePlay");

    // The next request goes through.
    loading->LoadToScene(SceneType::BattleStory);
    Run(1.1);
    EXPECT_EQ(ActiveScene(), "BattleStory");
}

TEST_F(LoadToSceneTest, AHaltedClockHoldsTheLoadUntilTimeRunsAgain) {
    StartToHome();
    eng::Time::SetTimeScale(0);
    LoadingController::instance->LoadToScene(SceneType::BattleStory);
    // Frames go by but game time stands still. As the bar runs on game time, the load can't
    // complete until the scale is restored.
    Frames(180);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_TRUE(OverlayShown());
    eng::Time::SetTimeScale(1);
    Run(1.1);
    EXPECT_EQ(ActiveScene(), "BattleStory");
}

TEST_F(LoadToSceneTest, AnUnknownSceneLeavesThePlayerWhereTheyAre) {
    StartToHome();
    auto* loading = LoadingController::instance.get();
    // A number for which no scene can be loaded. The 1.6 seconds that follow cover the bar and the
    // overlay's delay, after which the controller must be ready again as after a normal load.
    loading->LoadToScene(SceneType(7));
    Run(1.6);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(loading->_isLoadingDone);
}

// ---- arrival in "Start" ----

TEST_F(ArrivalTest, HandOffsDecideWhatOpens) {
    // One row per combination of the two flags: the popups expected, then the flags' values
    // afterwards. The function popup wins when both are set and its flag is used up, while
    // onPopupStart keeps its value.
    struct Case {
        bool onPopupFunction, onPopupStart;
        Strings opened;
        bool functionAfter, startAfter;
    };
    const Case cases[] = {
        {true, true, {"PopupFunction"}, false, true},
        {true, false, {"PopupFunction"}, false, false},
        {false, true, {"PopupStart"}, false, true},
        {false, false, {}, false, false},
    };
    StartToHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onPopupFunction << c.onPopupStart);
        Enter(SceneType::GamePlay);
        SeamlessData* sd = SeamlessData::instance.get();
        sd->onPopupFunction = c.onPopupFunction;
        sd->onPopupStart = c.onPopupStart;
        // Called straight after entering the editor, before its preload exists, so the return goes
        // through the overlay. The 1.6 seconds cover the bar and the overlay's delay.
        GameController::instance->ForceStartGame();
        Run(1.6);
        ASSERT_EQ(ActiveScene(), "Start");
        EXPECT_EQ(StartPopups(), c.opened);
        EXPECT_EQ(sd->onPopupFunction, c.functionAfter);
        EXPECT_EQ(sd->onPopupStart, c.startAfter);
    }
}

TEST_F(ArrivalTest, StartControllerOpensTheEditorAndShowsSnowWhileItLives) {
    StartToHome();
    auto snow = eng::Ref<eng::GameObject>(
        eng::GameObject::Create("FxSnow", SeamlessData::instance->gameObject()));
    SeamlessData::instance->fxSnow = snow;
    // Switched off first, so that finding it active below can only come from entering "Start".
    snow->SetActive(false);
    Enter(SceneType::Start);
    EXPECT_TRUE(snow->activeSelf());
    // On StartController this call leads to "GamePlay"; the call of the same name on
    // GameController leads back to "Start".
    StartController::instance->ForceStartGame();
    EXPECT_TRUE(OverlayShown());
    Run(1.1);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_FALSE(snow->activeSelf());  // hidden when the home scene went
}

// ---- the editor's preload of "Start" ----

TEST_F(PreloadTest, EditorStartSetsItsSwitchesAndPreloadsStartAfterOneSecond) {
    StartToHome();
    // This and the frame rate are set to values the editor should change, so the checks can't pass
    // on leftovers.
    Data::SetShowInter(false);
    eng::Time::SetTargetFrameRate(30);
    Enter(SceneType::GamePlay);
    EXPECT_TRUE(Data::ShowInter());
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_EQ(eng::Time::vSyncCount(), 0);
    GameController* game = GameController::instance.get();
    // 0.95 seconds and then 0.1 more enclose the one-second delay before the preload begins.
    Run(0.95);
    EXPECT_EQ(game->asyncOperation, nullptr);
    Run(0.1);
    EXPECT_TRUE(Held(game->asyncOperation));
    Run(5);
    EXPECT_EQ(ActiveScene(), "GamePlay");  // held until the player leaves
}

TEST_F(PreloadTest, LeavingAfterThePreloadActivatesItWithoutTheOverlay) {
    struct Case {
        // Seconds spent in the editor before leaving. At 1.5 the scene is ready and must appear
        // within one frame; at 1.02 the load has just begun and gets up to four.
        double leaveAt;
        int maxFrames;
    };
    // Fully preloaded, or still loading when the player leaves.
    for (Case c : {Case{1.5, 1}, Case{1.02, 4}}) {
        SCOPED_TRACE(c.leaveAt);
        StartToHome();
        Enter(SceneType::GamePlay);
        Run(c.leaveAt);
        ASSERT_TRUE(GameController::instance->asyncOperation);
        GameController::instance->ForceStartGame();
        int frames = 0;
        while (ActiveScene() != "Start" && frames < 20) {
            Frames(1);
            frames++;
            // Checked after each frame, since an overlay that flashed up briefly would be missed
            // by a check at the end.
            EXPECT_FALSE(OverlayShown());
        }
        EXPECT_EQ(ActiveScene(), "Start");
        EXPECT_LE(frames, c.maxFrames);
        // The next case starts the game anew, so nothing from this one may remain.
        eng::Engine::Get().Reset();
    }
}

TEST_F(PreloadTest, LeavingEarlierLoadsBehindTheOverlayAndCancelsThePreload) {
    StartToHome();
    Enter(SceneType::GamePlay);
    GameController* game = GameController::instance.get();
    Run(0.5);
    game->ForceStartGame();
    EXPECT_TRUE(OverlayShown());
    // Now 1.2 seconds after entering, yet no preload exists: leaving at 0.5 cancelled the one
    // still to come. The overlay's load, begun at 0.5, ends near 1.5, between this check and the
    // next.
    Run(0.7);  // past the time the preload would have started
    ASSERT_EQ(ActiveScene(), "GamePlay");
    EXPECT_EQ(game->asyncOperation, nullptr);
    Run(0.4);
    EXPECT_EQ(ActiveScene(), "Start");
    Run(3);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_FALSE(OverlayShown());
}

TEST_F(PreloadTest, AHeldPreloadGoesWithItsSceneWhenTheEditorIsLeftAnotherWay) {
    StartToHome();
    Enter(SceneType::GamePlay);
    Run(1.2);
    // Holds a share of the operation, because the controller that owns it goes away with its scene
    // and the result is checked afterwards.
    auto preload = GameController::instance->asyncOperation;
    ASSERT_TRUE(Held(preload));
    LoadingController::instance->LoadToScene(SceneType::BattleStory);
    Run(1.1);
    EXPECT_EQ(ActiveScene(), "BattleStory");
    EXPECT_TRUE(preload->cancelled());
    // A held load that outlived its scene could still bring up "Start" over the story, so time is
    // left for that to show.
    Run(2);
    EXPECT_EQ(ActiveScene(), "BattleStory");
}

// ---- sound ----

TEST_F(SoundTest, StoredSwitchesMuteTheSourcesAtEveryStart) {
    struct Case {
        bool music, sound;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.music << c.sound);
        // The switches are stored after the reset and before the start, because the sources take
        // their mute state from them when the game starts.
        eng::Engine::Get().Reset();
        Data::SetStatusMusic(c.music);
        Data::SetStatusSound(c.sound);
        StartGame();
        SoundController* s = SoundController::instance.get();
        ASSERT_TRUE(s && s->soundMusic && s->soundGame);
        EXPECT_EQ(s->soundMusic->mute(), !c.music);
        EXPECT_EQ(s->soundGame->mute(), !c.sound);
        // Holds with music switched off too: the source is muted, not stopped.
        EXPECT_TRUE(s->soundMusic->isPlaying());
        // Drops what the start itself played, so the click is the only entry. A muted click is
        // still recorded, with volume 0.
        eng::Audio::ClearPlayed();
        SeamlessData::instance->PlaySoundClick();
        ASSERT_EQ(eng::Audio::played().size(), 1u);
        EXPECT_EQ(eng::Audio::played()[0].clip, "Sounds/click");
        EXPECT_TRUE(eng::Audio::played()[0].oneShot);
        EXPECT_FLOAT_EQ(eng::Audio::played()[0].volume, c.sound ? 1.f : 0.f);
    }
}

TEST_F(SoundTest, ClipsSwitchesAndVolume) {
    StartGame();
    SoundController* s = SoundController::instance.get();
    eng::Audio::ClearPlayed();
    s->PlaySoundLaughing();
    s->PlaySoundOpenBox();
    // True means mute here, the opposite of Data::SetStatusSound, where true means sound on.
    // SetMusic works the same way.
    s->SetSound(true);
    s->PlaySoundClick();
    s->SetSound(false);
    // The mute is lifted just before, so the silence of the next click comes from the volume
    // alone.
    s->SetOffVolume();
    s->PlaySoundClick();
    EXPECT_FLOAT_EQ(s->soundMusic->volume(), 0);
    s->SetOnVolume();
    s->PlaySoundClick();
    EXPECT_FLOAT_EQ(s->soundMusic->volume(), 1);
    s->SetMusic(true);
    EXPECT_TRUE(s->soundMusic->mute());
    s->SetMusic(false);
    EXPECT_FALSE(s->soundMusic->mute());

    // Five plays in order: two at full volume, one click muted, one with the volume off and one
    // after it is back on.
    std::vector<std::pair<std::string, float>> got;
    for (auto& p : eng::Audio::played()) got.emplace_back(p.clip, p.volume);
    const std::vector<std::pair<std::string, float>> want = {{"Sounds/laugh", 1},
                                                             {"Sounds/open_box", 1},
                                                             {"Sounds/click", 0},
                                                             {"Sounds/click", 0},
                                                             {"Sounds/click", 1}};
    EXPECT_EQ(got, want);
}

// ---- loading popup, safe area ----

TEST_F(LoadPopupTest, FirstEverRunShowsAFullBarForHalfASecondThenFillsOverItsTime) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    // Opening the popup has to set the clock running again, since its closing is timed and would
    // not come with time halted.
    eng::Time::SetTimeScale(0);  // as after a consent form
    ui->OpenPopupLoadScence();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    Frames(1);
    // This reference reads as empty once the popup is destroyed, which is how the later checks
    // notice that it has closed.
    auto popup = ui->_popupLoadScence;
    ASSERT_TRUE(popup);
    auto* bar = popup->GetComponent<PopupLoadScence>()->imgSlider.get();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    // The first opening sets this stored mark, and the second one below therefore takes the
    // ordinary path with a bar that fills from the start.
    EXPECT_TRUE(Data::First_loading());
    Run(0.4);
    EXPECT_TRUE(popup);
    Run(0.15);
    EXPECT_FALSE(popup);

    ui->OpenPopupLoadScence();  // opens again: the field read empty
    Frames(1);
    popup = ui->_popupLoadScence;
    ASSERT_TRUE(popup);
    bar = popup->GetComponent<PopupLoadScence>()->imgSlider.get();
    Run(0.5);
    // Half of one second gives 0.5; at 1.05 seconds the popup has closed by itself.
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.04f);
    Run(0.55);
    EXPECT_FALSE(popup);
}

TEST_F(LoadPopupTest, SafeAreaMovesDirectChildrenBelowTheCutOut) {
    for (bool cutOut : {false, true}) {
        SCOPED_TRACE(cutOut);
        // The screen's safe area outlasts a loop pass, so each case starts by restoring it.
        eng::Screen::ResetSafeArea();
        if (cutOut) eng::Screen::SetSafeArea({0, 0, 540, 900});
        auto* g = eng::GameObject::Create("Top");
        auto* a = eng::GameObject::Create("A", g);
        auto* b = eng::GameObject::Create("B", a);
        a->transform().SetAnchoredPosition({30, 12});
        b->transform().SetAnchoredPosition({5, 7});
        // Added after the positions are set and checked with no frame in between, so the shift
        // must happen as the component is added. With the cut-out, A goes from y = 12 to -160 and
        // keeps x = 30. B is a child of A and already moves along with it, so its own offset
        // stays.
        g->AddComponent<SetUiSafeArea>();
        EXPECT_EQ(a->transform().anchoredPosition(),
                  cutOut ? eng::Vec2(30, -160) : eng::Vec2(30, 12));
        EXPECT_EQ(b->transform().anchoredPosition(), eng::Vec2(5, 7));  // only direct children
        eng::DestroyImmediate(g);
    }
}

// ---- content ----

TEST(GameScenesContent, EveryRootOfTheSceneFilesValidates) {
    for (const char* scene : {"Start", "GamePlay", "BattleStory", "Battle"}) {
        SCOPED_TRACE(scene);
        Strings roots = GameScenes::RootsOf(scene);
        // Without this, a scene with no roots would pass, as the loop below would check nothing.
        EXPECT_FALSE(roots.empty());
        // Validate returns a list of problems, so an empty list means the layout is sound; the
        // root's name is added to the failure message.
        for (const auto& r : roots) EXPECT_EQ(eng::Layouts::Validate(r), Strings{}) << r;
    }
}
