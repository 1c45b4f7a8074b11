// The ad toolkit's test bench over the real mediator and fake networks: its
// buttons, their readiness, the coins of a finished video, and every ad step
// and paid impression reported to analytics under its family.
#include <string>
#include <vector>

#include "ServingTestSupport.h"
#include "ads/Implementation.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/FirebaseAnalytics.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"

namespace adstest {
namespace {

using Names = std::vector<std::string>;
constexpr const char* kPanel = "Canvas/PanelMain";

class AdsTestScreenTest : public ServingTest {
  protected:
    // The ads start before the canvas is created, since the screen works on the running mediator.
    // Analytics collection is switched on by hand once the bootstrap is done, and events, calls
    // and log are cleared last, so each test sees only its own.
    void SetUp() override {
        ServingTest::SetUp();
        ads = StartAds();
        admob = Fake("Admob");
        canvas = eng::Layouts::Instantiate(eng::Layouts::Load("Ads/AdsTestCanvas"));
        ASSERT_NE(canvas, nullptr);
        screen = canvas->FindChild("PanelMain")->GetComponent<Implementation>();
        ASSERT_NE(screen, nullptr);
        // The screen starts the tracking bootstrap; wait until analytics reach Firebase.
        ASSERT_GE(RunUntil([] {
                      VelaAnalytics* a = VelaAnalytics::Instance();
                      return a && a->IsFirebaseInitialized;
                  }),
                  0);
        VelaAnalytics::Instance()->EnableAnalytics = true;
        eng::FirebaseAnalytics::Reset();
        Calls().clear();
        ClearLog();
    }
    static std::string Button(const char* name) { return std::string(kPanel) + "/" + name; }
    static Names FirebaseNames() {
        Names out;
        for (const auto& e : eng::FirebaseAnalytics::Events()) out.push_back(e.name);
        return out;
    }

    Advertisements* ads = nullptr;
    ServingAds* admob = nullptr;
    eng::GameObject* canvas = nullptr;
    Implementation* screen = nullptr;
};

TEST_F(AdsTestScreenTest, ShowButtonsWorkOnlyWhileTheirKindIsReady) {
    // Readiness is checked after two frames, the time the screen is given to refresh its buttons.
    Frames(2);
    EXPECT_FALSE(screen->intersttialButton->interactable());
    EXPECT_FALSE(screen->rewardedButton->interactable());
    EXPECT_FALSE(screen->appOpenButton->interactable());
    EXPECT_EQ(screen->coinsText->text(), "0");

    admob->AllReady();
    Frames(2);
    EXPECT_TRUE(screen->intersttialButton->interactable());
    EXPECT_TRUE(screen->rewardedButton->interactable());
    EXPECT_TRUE(screen->appOpenButton->interactable());

    Advance(10);  // past the pacing after start
    Tap(Button("BtInterstitial"));
    Advance(1);
    EXPECT_EQ(Count("Admob.ShowInterstitial"), 1);
    admob->interClosed();
    EXPECT_EQ(ads->positionShowInterstitial, "");

    // Time passes again before each further ad, so the pacing between ads does not block the tap.
    Advance(10);
    Tap(Button("BtRewarded"));
    Advance(1);
    ASSERT_EQ(Count("Admob.ShowRewardVideo"), 1);
    EXPECT_EQ(ads->positionShowRewarded, "test");
    EXPECT_NE(std::find(FirebaseNames().begin(), FirebaseNames().end(), "ad_reward_call_show"),
              FirebaseNames().end());
    // A finished video pays 100 coins, and the label is read one frame later.
    admob->rewardDone(true);
    Frames(1);
    EXPECT_EQ(screen->coins, 100);
    EXPECT_EQ(screen->coinsText->text(), "100");
    screen->CompleteMethod(false);
    EXPECT_EQ(screen->coinsText->text(), "100") << "an unfinished video pays nothing";

    Advance(10);
    Tap(Button("BtAppOpen"));
    Advance(1);
    // The show may be recorded with or without the "(closed)" suffix, so both counts are added and
    // one is enough.
    EXPECT_GE(Count("Admob.ShowAppOpenAd(closed)") + Count("Admob.ShowAppOpenAd"), 1);
    EXPECT_EQ(ads->positionShowAppOpen, "aoa_resume");
}

TEST_F(AdsTestScreenTest, BannerButtonsShowAndRemoveAds) {
    admob->bannerAvailable = true;
    Tap(Button("BtShowBanner"));
    Frames(2);
    EXPECT_EQ(Count("Admob.ShowBanner"), 1);
    // This button does more than hide: the banner is destroyed and ads are switched off, with
    // RemoveAds stored as 1 in PlayerPrefs.
    Tap(Button("BtHideBanner"));
    Frames(2);
    EXPECT_EQ(Count("Admob.DestroyBanner"), 1);
    EXPECT_FALSE(Advertisements::CanShowAds());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("RemoveAds", 0), 1);
}

TEST_F(AdsTestScreenTest, EveryAdStepIsReportedUnderItsFamily) {
    struct Case {
        // A member function pointer lets one loop drive handlers of different families. Each case
        // pairs the action put into the event data with the full event name expected, as in
        // clicked on an interstitial giving ad_inter_clicked.
        void (Advertisements::*report)(AdEventData);
        const char* action;
        const char* event;
    };
    using A = Advertisements;
    const Case cases[] = {
        {&A::HandleBannerLoaded, "loaded", "ad_banner_loaded"},
        {&A::HandleInterstitialClicked, "clicked", "ad_inter_clicked"},
        {&A::HandleRewardedRecieve, "receive", "ad_reward_receive"},
        {&A::HandleAppOpenLoadFailed, "load_failed", "ad_open_load_failed"},
        {&A::HandleNativeLoaded, "loaded", "ad_native_loaded"},
    };
    Advertisements* mediator = ads;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        eng::FirebaseAnalytics::Reset();
        AdEventData d;
        d.AdAction = c.action;
        (mediator->*c.report)(d);
        // The whole list is compared, so a step reported twice or under a second family fails just
        // like a missing one.
        EXPECT_EQ(FirebaseNames(), Names{c.event});
    }

    // Each banner press adds one more set of handlers.
    screen->ShawBanner();
    // The press above subscribed the screen a second time, so the next click is reported twice.
    // The reset drops any events from the press itself.
    eng::FirebaseAnalytics::Reset();
    ads->HandleInterstitialClicked(AdEventData{.AdAction = "clicked"});
    EXPECT_EQ(FirebaseNames(), (Names{"ad_inter_clicked", "ad_inter_clicked"}));

    // Gone with its scene, the screen reports nothing.
    eng::DestroyImmediate(canvas);
    eng::FirebaseAnalytics::Reset();
    // Destroying the canvas has to remove both sets of handlers, the one from the start and the
    // one from the extra press; one left behind would add an event here.
    ads->HandleInterstitialClicked(AdEventData{.AdAction = "clicked"});
    EXPECT_TRUE(FirebaseNames().empty());
}

TEST_F(AdsTestScreenTest, PaidImpressionsAreLoggedAndReported) {
    AdPaidData paid;
    // Both amounts describe the same money: 0.25 is 250000 millionths. The log line prints the
    // micro value, while the analytics event carries the plain one as a double.
    paid.Value = 0.25;
    paid.MicroValue = 250000;
    paid.CurrencyCode = "USD";
    paid.AdUnit = "unit-1";
    paid.Mediation = "admob-network";
    screen->HandlePaidImpress("Admob", "Interstitial", paid);
    EXPECT_TRUE(Logged("==> Paid Event Admob Interstitial 250000"));
    // One impression gives two events, the network's own first and the general one second, so
    // index 0 below is ad_impression_admob. Its ad_source is the Mediation field, not the "Admob"
    // passed as the first argument.
    ASSERT_EQ(FirebaseNames(), (Names{"ad_impression_admob", "ad_impression"}));
    const auto& e = eng::FirebaseAnalytics::Events()[0];
    EXPECT_EQ(std::get<std::string>(e.Find("ad_source")->value), "admob-network");
    EXPECT_EQ(std::get<std::string>(e.Find("ad_unit_name")->value), "unit-1");
    EXPECT_EQ(std::get<double>(e.Find("value")->value), 0.25);
}

TEST_F(AdsTestScreenTest, ItsStartUpHandlersReplaceTheEarlierOnes) {
    VelaFirebase* firebase = VelaFirebase::Instance();
    // One handler each means the screen's handlers took the place of those present instead of
    // joining them. Raising the events afterwards shows by the log lines that the remaining
    // handlers do their work.
    EXPECT_EQ(firebase->OnFirebaseInitializedEvent.size(), 1u);
    EXPECT_EQ(firebase->OnRemoteFetchDoneEvent.size(), 1u);
    firebase->OnFirebaseInitializedEvent(true);
    EXPECT_TRUE(Logged("Firebase Initialized Success True"));
    firebase->OnRemoteFetchDoneEvent();
    EXPECT_TRUE(Logged("==> Get Config Runtime "));
}

}  // namespace
}  // namespace adstest
