// The game's ad facade over the mediator with fake networks: the screens'
// placements and reward types, the reward order, the error popup when no
// video is ready, the view counters and campaign milestones, the ad-step
// reports, the run-long objects, the quit screen's buttons and the game's
// host that the facade's file publishes.
#include <stdexcept>
#include <string>
#include <vector>

#include "ServingTestSupport.h"
#include "ads/AdsController.h"
#include "ads/NativeAdHandler.h"
#include "ads/OrvoAdsController.h"
#include "ads/OrvoCrossController.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SceneUi.h"
#include "foundation/SoundController.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/FirebaseAnalytics.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"

namespace adstest {
namespace {

using eng::FirebaseAnalytics;
using Strings = std::vector<std::string>;

// The active scene's UI controller, as far as the facade uses it.
class FakeSceneUi : public eng::Behaviour, public SceneUi {
  public:
    // Must be set before Awake, which registers the controller under this name. EnterScene
    // therefore adds the component to an inactive object.
    std::string scene;
    int errors = 0, quitClosed = 0;
    bool throwOnError = false;

    void Awake() override { SceneUi::Register(scene, this); }
    void OnDestroy() override { SceneUi::Unregister(this); }
    void OpenPopupError() override {
        // Counted before the throw, so a test can see that the popup was tried even when it failed
        // to open.
        errors++;
        if (throwOnError) throw std::runtime_error("no error popup layout");
    }
    void ClosePopupError() override {}
    void OpenScreenQuit() override {}
    void CloseScreenQuit() override { quitClosed++; }
    void OpenPopupRate() override {}
    void ClosePopupRate() override {}
};

class FacadeTest : public ServingTest {
  protected:
    // One scene id serves all names: EnterScene registers it anew before each load.
    static constexpr int kScene = 7;

    void SetUp() override {
        ServingTest::SetUp();
        VelaFirebase* fb = VelaFirebase::Instance();
        // Analytics is attached and switched on by hand, so that the facade's reports reach the
        // FirebaseAnalytics record the tests read.
        fb->analytics = fb->gameObject()->AddComponent<VelaAnalytics>();
        fb->analytics->EnableAnalytics = true;
        fb->analytics->IsFirebaseInitialized = true;

        eng::GameObject* s = eng::GameObject::Create("SoundController");
        // Kept inactive until both audio sources are assigned, so the sound controller does not
        // wake with empty fields.
        s->SetActive(false);
        sound_ = s->AddComponent<SoundController>();
        sound_->soundMusic =
            eng::GameObject::Create("SoundMusic", s)->AddComponent<eng::AudioSource>();
        sound_->soundGame =
            eng::GameObject::Create("SoundGame", s)->AddComponent<eng::AudioSource>();
        s->SetActive(true);

        eng::GameObject::Create("AdsController")->AddComponent<AdsController>();
        EnterScene("GamePlay");
    }

    // The active scene becomes one of this name, with a UI controller of its
    // own unless told otherwise.
    FakeSceneUi* EnterScene(const std::string& name, bool withController = true) {
        eng::SceneManager::Register(kScene, name, [name, withController](eng::Scene&) {
            if (!withController) return;
            eng::GameObject* g = eng::GameObject::Create("SceneUi");
            g->SetActive(false);
            g->AddComponent<FakeSceneUi>()->scene = name;
            g->SetActive(true);
        });
        eng::SceneManager::LoadScene(kScene);
        Step();
        // Looked up by scene name, so it is null when the scene was entered without a controller.
        // Ask again after each scene change, as the controller belongs to the scene it was made
        // in.
        return dynamic_cast<FakeSceneUi*>(SceneUi::ForScene(name));
    }

    // Settings written (overlay off, no pacing), consent stored, ads started
    // through the facade.
    void StartThroughFacade(const std::function<void(nlohmann::json&)>& edit = nullptr) {
        // The settings and the consent have to be stored before InitAds, which starts the mediator
        // on them.
        WriteSettings([&](nlohmann::json& j) {
            j["enableLoadingShow"] = false;
            for (const char* k :
                 {"IntervalInterstitialFromStart", "IntervalBetweenInterstitial",
                  "IntervalBetweenInterstitialRewarded", "IntervalBetweenInterstitialAppOpen"})
                j[k] = 0;
            // Runs after the defaults above, so a test can override any of them.
            if (edit) edit(j);
        });
        eng::PlayerPrefs::SetInt("UserConsent", 1);
        AdsController::instance->InitAds();
        Calls().clear();
        Advance(1);  // past the interstitial's start time
        // Start-up calls and events are dropped last, so the counts and event lists in a test hold
        // only what the test itself caused.
        FirebaseAnalytics::Reset();
    }

    static OrvoAdsController* Orvo() { return AdsController::instance->ads.get(); }
    ServingAds* Admob() const { return Fake("Admob"); }

    static Strings EventNames() {
        Strings out;
        for (const auto& e : FirebaseAnalytics::Events()) out.push_back(e.name);
        return out;
    }
    // Each match replaces the one before, which leaves the latest. The pointer reaches into the
    // record itself, so use it before the next event or Reset.
    static const eng::AnalyticsEvent* Last(const std::string& name) {
        const eng::AnalyticsEvent* found = nullptr;
        for (const auto& e : FirebaseAnalytics::Events())
            if (e.name == name) found = &e;
        return found;
    }

    void Mute() { sound_->SetOffVolume(); }
    // Both sources must be back at 1; restoring only the music or only the game sound does not
    // pass.
    bool FullVolume() const {
        return sound_->soundMusic->volume() == 1 && sound_->soundGame->volume() == 1;
    }

    SoundController* sound_ = nullptr;
};

TEST_F(FacadeTest, EveryRewardedPlacementAndRewardTypeReachesTheMediatorAndTheReport) {
    // The strings must arrive exactly as written: "unlock item" with a space and "unlock_item" are
    // different reward types here.
    const std::pair<const char*, const char*> rows[] = {
        {"gameplay", "unlock_item_in_gameplay"},
        {"gameplay", "unlock_part"},
        {"gameplay", "unlock_item"},
        {"gameplay", "random_skin"},
        {"complete_edit_avatar", "coin"},
        {"popup_shop", "unlock_item_in_shop"},
        {"shop", "tryout_avatar"},
        {"shop", "save_avatar"},
        {"store", "coin"},
        {"store", "unlock item"},
        {"mysteybox", "item"},
        {"reward_more_heart_popup_rank", "heart"},
        {"battle", "unlock_item_in_battle"},
        {"battle", "unlock_part"},
        {"battle", "edit_name"},
        {"battle", "coin"},
    };
    StartThroughFacade();
    Admob()->rewardReady = true;
    for (const auto& [position, type] : rows) {
        // Without this, Last could find the previous row's report and hide one that is missing.
        FirebaseAnalytics::Reset();
        int rewards = 0;
        AdsController::instance->ShowVideo([&] { rewards++; }, position, type);
        // ASSERT rather than EXPECT, because the callback is called below and an empty one would
        // throw.
        ASSERT_TRUE(Admob()->rewardDone) << position;
        EXPECT_EQ(Advertisements::Instance()->positionShowRewarded, position);
        Admob()->rewardDone(true);
        // Emptied so that the next row's assertion proves a new request arrived, not that an old
        // callback was left over.
        Admob()->rewardDone = nullptr;
        EXPECT_EQ(rewards, 1) << position << " " << type;
        const eng::AnalyticsEvent* e = Last("ad_video_reward");
        ASSERT_NE(e, nullptr) << position;
        EXPECT_EQ(Param(*e, "ad_video_position"), position);
        EXPECT_EQ(Param(*e, "ad_video_rewardType"), type);
        Advance(0.25);
    }
}

TEST_F(FacadeTest, EveryInterstitialPlacementReachesTheMediatorAndItsContinuationRuns) {
    const char* placements[] = {
        "gameplay",    "popup_save_picture", "popup_edit_avatar", "popup_edit_character",
        "popup_daily", "popup_rate",         "popup_setting",     "battle"};
    StartThroughFacade();
    Admob()->interReady = true;
    for (const char* position : placements) {
        int closed = 0;
        AdsController::instance->ShowInter([&] { closed++; }, position);
        ASSERT_TRUE(Admob()->interClosed) << position;
        EXPECT_EQ(Orvo()->positionIT, position);
        EXPECT_EQ(Advertisements::Instance()->positionShowInterstitial, position);
        // The continuation has to wait for the close. It is still 0 while the ad is up and becomes
        // 1 only through interClosed.
        EXPECT_EQ(closed, 0);
        Admob()->interClosed();
        Admob()->interClosed = nullptr;
        EXPECT_EQ(closed, 1) << position;
        Advance(0.25);
    }
}

TEST_F(FacadeTest, ARewardBringsTheSoundBackAndIsReportedBeforeTheScreenGetsIt) {
    StartThroughFacade();
    Admob()->rewardReady = true;
    Mute();
    Strings seen;
    // The callback notes volume and report at the moment the reward arrives. Checking them after
    // the call could not show that both came before the screen's own code.
    AdsController::instance->ShowVideo(
        [&] {
            seen.push_back(std::string("reward, volume ") + (FullVolume() ? "full" : "off"));
            seen.push_back(std::string("reward, reported ") +
                           (Last("ad_video_reward") ? "yes" : "no"));
        },
        "gameplay", "unlock_item_in_gameplay");
    ASSERT_TRUE(Admob()->rewardDone);
    // The request alone leaves the sound off; the completion below is what restores it.
    EXPECT_FALSE(FullVolume());
    Admob()->rewardDone(true);
    EXPECT_EQ(seen, (Strings{"reward, volume full", "reward, reported yes"}));
    EXPECT_TRUE(HasLine("Earn Reward"));

    // When the ad closes, the close report and the counters.
    AdEventData closed;
    closed.AdPlatForm = "Admob";
    closed.AdAction = "closed";
    // Muted again, so that full volume afterwards can only come from the close and not from the
    // reward earlier.
    Mute();
    Advertisements::Instance()->HandleRewardedClosed(closed);
    EXPECT_TRUE(FullVolume());
    EXPECT_EQ(Data::CountVideo(), 1);
    // A closed video adds to its own count and to the total, and leaves the interstitial count
    // alone.
    EXPECT_EQ(Data::CountTotalAds(), 1);
    EXPECT_EQ(Data::CountInter(), 0);
    const eng::AnalyticsEvent* report = Last("ad_reward_closed");
    ASSERT_NE(report, nullptr);
    // The close data carries no placement, so "gameplay" has to come from the request made above.
    EXPECT_EQ(Param(*report, "ad_placement"), "gameplay");
}

TEST_F(FacadeTest, AVideoClosedWithoutItsRewardOnlyBringsTheSoundBack) {
    StartThroughFacade();
    Admob()->rewardReady = true;
    Mute();
    int rewards = 0;
    AdsController::instance->ShowVideo([&] { rewards++; }, "store", "coin");
    // False means the video ended unrewarded: the sound returns, but there is no callback, no
    // report and no log line.
    Admob()->rewardDone(false);
    EXPECT_TRUE(FullVolume());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Last("ad_video_reward"), nullptr);
    EXPECT_FALSE(HasLine("Earn Reward"));
}

TEST_F(FacadeTest, WithNoVideoReadyTheActiveScenesErrorPopupOpensAndNothingIsGiven) {
    StartThroughFacade();
    FakeSceneUi* ui = EnterScene("GamePlay");
    int rewards = 0;
    // rewardReady was not set, so the fake network has no video to offer and the request takes the
    // error path.
    AdsController::instance->ShowVideo([&] { rewards++; }, "gameplay", "unlock_item_in_gameplay");
    EXPECT_EQ(ui->errors, 1);
    EXPECT_TRUE(HasLine("name scence = GamePlay"));
    EXPECT_EQ(Count("Admob.ShowRewardVideo"), 0);
    // A popup that cannot open is dropped.
    ui->throwOnError = true;
    AdsController::instance->ShowVideo([&] { rewards++; }, "gameplay", "unlock_item");
    EXPECT_EQ(ui->errors, 2);
    // A scene without a controller: nothing opens, nothing breaks.
    EnterScene("Elsewhere", false);
    AdsController::instance->ShowVideo([&] { rewards++; }, "battle", "coin");
    EXPECT_TRUE(HasLine("name scence = Elsewhere"));
    // A few more frames give a late callback the chance to show up before the counts are checked.
    Step(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Last("ad_video_reward"), nullptr);
    // Position and type are noted for a request even when nothing could be shown, so they hold the
    // last of the three.
    EXPECT_EQ(Orvo()->positionVD, "battle");
    EXPECT_EQ(Orvo()->rewardType, "coin");
}

TEST_F(FacadeTest, TheCompletionReportsTheLatestRequest) {
    StartThroughFacade();
    Admob()->rewardReady = true;
    AdsController::instance->ShowVideo([] {}, "store", "coin");
    // Copied out because the second request replaces the callback held by the fake network.
    auto first = Admob()->rewardDone;
    AdsController::instance->ShowVideo([] {}, "mysteybox", "item");
    // Finishing the first video reports "mysteybox" and "item": position and type are kept once
    // for the facade, not for each request.
    first(true);
    const eng::AnalyticsEvent* e = Last("ad_video_reward");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Param(*e, "ad_video_position"), "mysteybox");
    EXPECT_EQ(Param(*e, "ad_video_rewardType"), "item");
}

TEST_F(FacadeTest, InDebugModeAReadyVideoRewardsAtOnceAndNoneReadyStillShowsTheError) {
    // Debug mode skips the video but not the readiness test, so the first request below still
    // fails and the second rewards within the call.
    StartThroughFacade([](nlohmann::json& j) { j["debugMode"] = true; });
    FakeSceneUi* ui = EnterScene("GamePlay");
    int rewards = 0;
    AdsController::instance->ShowVideo([&] { rewards++; }, "gameplay", "random_skin");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ui->errors, 1);

    Admob()->rewardReady = true;
    AdsController::instance->ShowVideo([&] { rewards++; }, "gameplay", "random_skin");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Count("Admob.ShowRewardVideo"), 0);  // no video at all
    EXPECT_NE(Last("ad_video_reward"), nullptr);
}

TEST_F(FacadeTest, AnInterstitialThatCannotShowRunsItsContinuationAtOnceAndCountsNothing) {
    StartThroughFacade();
    int closed = 0;
    AdsController::instance->ShowInter([&] { closed++; }, "popup_setting");
    // interReady was not set, so nothing can show. The continuation must still run, or the screen
    // that asked would be left waiting.
    EXPECT_EQ(closed, 1);
    AdsController::instance->ShowAppOpen([&] { closed++; }, "start_game");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Data::CountInter(), 0);
    EXPECT_EQ(Data::CountTotalAds(), 0);
}

TEST_F(FacadeTest, ClosesCountViewsAndReportTheCampaignMilestones) {
    StartThroughFacade();
    AdEventData d;
    d.AdPlatForm = "AppLovin";
    d.AdAction = "closed";
    Advertisements* ads = Advertisements::Instance();
    Mute();
    // Closes are raised on the mediator directly. The three interstitials take their count and the
    // total to 3, and the video then makes 1 and 4.
    for (int i = 0; i < 3; i++) ads->HandleInterstitialClosed(d);
    EXPECT_TRUE(FullVolume());
    ads->HandleRewardedClosed(d);
    EXPECT_EQ(Data::CountInter(), 3);
    EXPECT_EQ(Data::CountVideo(), 1);
    EXPECT_EQ(Data::CountTotalAds(), 4);
    // Read by raw key as well, to pin the names under which the counts are stored: renaming a key
    // would lose the counts players already have.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("countInter", 0), 3);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("countVideo", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("countTotalAds", 0), 4);
    Strings milestones;
    for (const auto& name : EventNames())
        if (name.rfind("campaign_", 0) == 0) milestones.push_back(name);
    // Only the listed counts 1, 3, 8, 10, 15, 20 are milestones.
    EXPECT_EQ(milestones, (Strings{"campaign_ad_inter_view_1", "campaign_ad_total_view_1",
                                   "campaign_ad_inter_view_3", "campaign_ad_total_view_3",
                                   "campaign_ad_video_view_1"}));
    EXPECT_EQ(CountLine("==> Interstitial Closed"), 3);
    // Each close is also reported, after its counters.
    Strings reports;
    for (const auto& name : EventNames())
        if (name.rfind("ad_", 0) == 0) reports.push_back(name);
    EXPECT_EQ(reports, (Strings{"ad_inter_closed", "ad_inter_closed", "ad_inter_closed",
                                "ad_reward_closed"}));
}

TEST_F(FacadeTest, EveryFamilyIsReportedUnderItsKindOnceAndPaidImpressionsAreLogged) {
    StartThroughFacade();
    AdsController::instance->InitAds();  // a second start subscribes nothing more
    Advertisements* ads = Advertisements::Instance();
    auto step = [](const char* action) {
        AdEventData d;
        d.AdPlatForm = "Admob";
        d.AdAction = action;
        return d;
    };
    ads->HandleBannerLoaded(step("loaded"));
    ads->HandleInterstitialOpen(step("open"));
    ads->HandleRewardedRecieve(step("receive"));
    ads->HandleAppOpenCallShow(step("call_show"));
    ads->HandleNativeAdCallShow(step("call_show"));
    ads->OnBannerHide(step("hide"));  // subscribed although nothing raises it
    // The exact list also covers the repeated InitAds: a second subscription would make each name
    // appear twice.
    EXPECT_EQ(EventNames(),
              (Strings{"ad_banner_loaded", "ad_inter_open", "ad_reward_receive",
                       "ad_open_call_show", "ad_native_call_show", "ad_banner_hide"}));
    // MREC steps are not reported.
    ads->OnMrecLoaded(step("loaded"));
    EXPECT_EQ(EventNames().size(), 6u);

    AdPaidData paid;
    paid.MicroValue = 1500000;
    ads->OnPaid("Admob", "Interstitial", paid);
    // The amount is logged as the whole number of micros, not converted to a currency value.
    EXPECT_EQ(CountLine("==> Paid Event Admob Interstitial 1500000"), 1);
}

TEST_F(FacadeTest, ASecondWakeLeavesTheFirstFacadeInPlace) {
    AdsController* first = AdsController::instance.get();
    OrvoAdsController* orvo = Orvo();
    eng::GameObject::Create("AdsController")->AddComponent<AdsController>();
    eng::GameObject::Create("OrvoCrossController")->AddComponent<OrvoCrossController>();
    OrvoCrossController* cross = OrvoCrossController::instance.get();
    eng::GameObject::Create("OrvoCrossController")->AddComponent<OrvoCrossController>();
    // A frame lets the destruction of the extra copies go ahead before the instances are compared.
    Step();
    EXPECT_EQ(AdsController::instance.get(), first);
    EXPECT_EQ(Orvo(), orvo);
    EXPECT_EQ(OrvoCrossController::instance.get(), cross);
    cross->InItCross();
    int live = 0;
    for (auto* scene : eng::SceneManager::LoadedScenes())
        for (const auto& root : scene->roots())
            if (root->GetComponent<AdsController>() && !root->destroyPending()) live++;
    EXPECT_EQ(live, 1);
    // No request has been made in this test, so these are the values the controller starts with.
    EXPECT_EQ(orvo->positionVD, "start_game");
    EXPECT_EQ(orvo->positionIT, "start_game");
    EXPECT_EQ(orvo->positionApp, "start_game");
    EXPECT_EQ(orvo->rewardType, "");
}

TEST_F(FacadeTest, TheQuitScreenCancelsThroughTheScenesControllerAndExitQuits) {
    FakeSceneUi* ui = EnterScene("Start");
    eng::GameObject* screen = eng::GameObject::Create("ScreenQuit");
    auto* handler = screen->AddComponent<NativeAdHandler>();
    handler->BtCancel();
    EXPECT_EQ(ui->quitClosed, 1);
    EnterScene("Elsewhere", false);
    // A new quit screen is made because the scene change takes the old one away with its scene.
    handler = eng::GameObject::Create("ScreenQuit")->AddComponent<NativeAdHandler>();
    handler->BtCancel();  // no controller: nothing
    // Checked between the two buttons, so that the quit request seen below can only come from
    // BtExit.
    EXPECT_FALSE(eng::Engine::Get().quitRequested());
    handler->BtExit();
    EXPECT_TRUE(eng::Engine::Get().quitRequested());
}

// The game's host (published by the facade's file) hears how each request's
// video ended when it did not reward: the first close or failed show ends
// the request, a close after the reward is no news.
TEST_F(FacadeTest, TheGameHostTellsAVideoThatEndedWithoutItsReward) {
    using NoReward = GameHost::NoReward;
    StartThroughFacade();
    Admob()->rewardReady = true;
    GameHost& host = GameHost::Published();
    int rewards = 0;
    std::vector<NoReward> ends;
    // Each call is a fresh request with its own ending callback; rewards and ends are shared, so
    // ends is cleared where a part must start empty.
    auto ask = [&] {
        host.ShowVideo([&] { rewards++; }, "battle", "coin", [&](NoReward how) { ends.push_back(how); });
    };
    AdEventData closed;
    closed.AdPlatForm = "Admob";

    ask();
    Admob()->rewardDone(false);
    Advertisements::Instance()->HandleRewardedClosed(closed);
    Advertisements::Instance()->HandleRewardedClosed(closed);
    // An unrewarded completion and two closes give one entry: the first close ends the request and
    // the second finds none open.
    EXPECT_EQ(ends, std::vector<NoReward>{NoReward::Closed}) << "once, for its own request";

    ends.clear();
    ask();
    Admob()->rewardDone(true);
    Advertisements::Instance()->HandleRewardedClosed(closed);
    EXPECT_EQ(rewards, 1);
    // After a reward the close must not be passed on, or the screen would be told of a failure it
    // did not have.
    EXPECT_TRUE(ends.empty());

    ask();
    Advertisements::Instance()->OnRewardedShowFailed(closed);
    Advertisements::Instance()->HandleRewardedClosed(closed);
    // The failed show ends the request, so the close behind it adds no Closed entry. rewards stays
    // at 1 from the part before.
    EXPECT_EQ(ends, std::vector<NoReward>{NoReward::Failed});
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace adstest
