// The MAX SDK stand-in: setup, privacy flags, per-unit loads and shows with
// their global notifications, banners.
#include <string>
#include <vector>

#include "AdStandInTestSupport.h"
#include "platform/ads/MaxSdk.h"

namespace adtest {
namespace {

using eng::AdFormat;
using eng::AdNetwork;
using eng::AdStandIns;
using eng::LoadOutcome;
using eng::MaxSdk;
using eng::MaxSdkCallbacks;
using eng::ShowOutcome;

class MaxSdkTest : public AdStandInTest {
  protected:
    // Records "frame:event unit" of the rewarded notifications.
    void Listen() {
        // The notifications are global, not per ad, so one listener hears the units r, s and t
        // alike; the load events therefore carry the unit name.
        auto& r = MaxSdkCallbacks::Rewarded;
        r.OnAdLoadedEvent.Add([this](const std::string& u, const eng::MaxAdInfo& i) {
            Mark("loaded " + u + " " + i.NetworkName);
        });
        r.OnAdLoadFailedEvent.Add([this](const std::string& u, const eng::MaxErrorInfo& e) {
            Mark("failed " + u + " " + eng::ToString(e.Code));
        });
        r.OnAdDisplayedEvent.Add([this](const std::string&, const eng::MaxAdInfo& i) {
            Mark("displayed " + i.Placement);
        });
        r.OnAdDisplayFailedEvent.Add(
            [this](const std::string&, const eng::MaxErrorInfo& e, const eng::MaxAdInfo&) {
                Mark(std::string("display failed ") + eng::ToString(e.Code));
            });
        r.OnAdRevenuePaidEvent.Add([this](const std::string&, const eng::MaxAdInfo& i) {
            Mark("revenue " + std::to_string(i.Revenue) + " " + i.RevenuePrecision);
        });
        r.OnAdReceivedRewardEvent.Add([this](const std::string&, const eng::MaxReward&,
                                             const eng::MaxAdInfo&) { Mark("reward"); });
        r.OnAdHiddenEvent.Add(
            [this](const std::string&, const eng::MaxAdInfo&) { Mark("hidden"); });
    }
    // Keeps the text alone in order of arrival, with no frame number.
    void Mark(const std::string& what) { events.push_back(what); }
    std::vector<std::string> events;
};

TEST_F(MaxSdkTest, SetupKeepsTheKeyOutOfTheRecordAndInitialisesLater) {
    MaxSdk::SetSdkKey("secret-sdk-key");
    MaxSdk::SetVerboseLogging(true);
    MaxSdk::SetTestDeviceAdvertisingIdentifiers({"device"});
    int64_t initAt = -1;
    std::string country;
    MaxSdkCallbacks::OnSdkInitializedEvent.Add([&](const eng::MaxSdkConfiguration& c) {
        initAt = Frame();
        country = c.CountryCode;
    });
    MaxSdk::InitializeSdk();
    // The notification must not come inside InitializeSdk; it arrives during the next frame and
    // brings the configuration with the country.
    EXPECT_EQ(initAt, -1);
    Step();
    EXPECT_EQ(initAt, Frame());
    EXPECT_EQ(country, "US");
    EXPECT_TRUE(MaxSdk::IsInitialized());
    EXPECT_EQ(MaxSdk::SdkKey(), "secret-sdk-key");
    EXPECT_TRUE(MaxSdk::IsVerboseLoggingEnabled());
    // The key may be read back through SdkKey, but neither the recorded arguments nor the log may
    // contain it. Searching for "secret" finds it inside a longer text too.
    for (const auto& c : AdStandIns::Calls())
        EXPECT_EQ(c.args.dump().find("secret"), std::string::npos);
    for (const auto& l : Lines()) EXPECT_EQ(l.find("secret"), std::string::npos);

    MaxSdk::SetHasUserConsent(true);
    MaxSdk::SetIsAgeRestrictedUser(true);
    MaxSdk::SetDoNotSell(true);
    EXPECT_TRUE(MaxSdk::HasUserConsent() && MaxSdk::IsAgeRestrictedUser() && MaxSdk::IsDoNotSell());
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.SetDoNotSell"), 1u);
}

TEST_F(MaxSdkTest, LoadsAnswerThroughTheGlobalNotifications) {
    Listen();
    // r loads first but takes its own unit's script, which leaves the single NoFill of the kind's
    // queue to s.
    AdStandIns::ScriptLoad(AdNetwork::AppLovin, AdFormat::Rewarded, Script(LoadOutcome::NoFill));
    AdStandIns::ScriptLoad(AdNetwork::AppLovin, "r", Script(LoadOutcome::Fill, 2, "Unity Ads"));
    MaxSdk::LoadRewardedAd("r");
    MaxSdk::LoadRewardedAd("s");
    EXPECT_FALSE(MaxSdk::IsRewardedAdReady("r"));
    RunSeconds(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed s NoFill"});
    // 60 and 66 frames make 2.1 seconds since the load, just past the scripted delay of 2.
    RunSeconds(1.1);
    EXPECT_EQ(events.back(), "loaded r Unity Ads");
    EXPECT_TRUE(MaxSdk::IsRewardedAdReady("r"));
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("r")) << "readiness is per kind";

    // A newer load of the same unit wins over an older one still on its way.
    AdStandIns::ScriptLoad(AdNetwork::AppLovin, "t", Script(LoadOutcome::Fill, 5));
    AdStandIns::ScriptLoad(AdNetwork::AppLovin, "t", Script(LoadOutcome::Error, 1));
    // The first load would fill after 5 seconds and the second fails after 1. Running 6 seconds
    // lets both times pass, so the failure as last event shows that the older fill was dropped and
    // is not merely late.
    MaxSdk::LoadRewardedAd("t");
    MaxSdk::LoadRewardedAd("t");
    RunSeconds(6);
    EXPECT_EQ(events.back(), "failed t AdLoadFailed");
    EXPECT_FALSE(MaxSdk::IsRewardedAdReady("t"));
}

// The reward comes when it is received, the hide later; without a reward
// there is none.
TEST_F(MaxSdkTest, RewardedShowNotifiesInOrder) {
    Listen();
    MaxSdk::LoadRewardedAd("r");
    RunSeconds(1);
    // Drops the loaded event so that the lists below hold the show alone.
    events.clear();
    AdStandIns::ScriptShow(AdNetwork::AppLovin, "r", Show(ShowOutcome::Complete, 1, 1.5));
    MaxSdk::ShowRewardedAd("r", "shop");
    // The show uses up the ready ad within the call, before the display is notified.
    EXPECT_FALSE(MaxSdk::IsRewardedAdReady("r"));
    Step();
    // to_string prints six decimals, so a revenue of 0.0015 reads 0.001500.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed shop", "revenue 0.001500 estimated"}));
    // The reward is due 60 frames after the display and the hide 30 frames later.
    RunSeconds(1);
    EXPECT_EQ(events.back(), "reward");
    RunSeconds(0.5);
    EXPECT_EQ(events.back(), "hidden");

    // Not ready: the display fails; another ad open: the display fails too.
    events.clear();
    MaxSdk::ShowRewardedAd("r");
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"display failed FullscreenAdNotReady"});
    MaxSdk::LoadInterstitial("i");
    MaxSdk::LoadRewardedAd("r");
    RunSeconds(1);
    // The order matters: the interstitial takes the screen inside its call, so the rewarded show
    // in the same frame is refused. The refusal leaves the rewarded ad ready for the show below.
    MaxSdk::ShowInterstitial("i");
    MaxSdk::ShowRewardedAd("r");
    Step();
    EXPECT_EQ(events.back(), "display failed FullscreenAdAlreadyShowing");
    EXPECT_TRUE(MaxSdk::IsRewardedAdReady("r"));

    // The runner's close ends the interstitial; a rewarded closed early rewards nothing.
    EXPECT_TRUE(AdStandIns::CloseFullScreen());
    // Lets the interstitial finish closing before the list is cleared and the next show starts.
    Step();
    events.clear();
    MaxSdk::ShowRewardedAd("r");
    Step();
    EXPECT_TRUE(AdStandIns::CloseFullScreen());
    // Six seconds run past the five-second reward countdown, so a reward still pending after the
    // close would turn up here. No placement was given, hence the trailing space in "displayed ".
    RunSeconds(6);
    EXPECT_EQ(events,
              (std::vector<std::string>{"displayed ", "revenue 0.001500 estimated", "hidden"}));
}

TEST_F(MaxSdkTest, BannerIsLoadedOnCreateAndDrawnOnlyWhileShown) {
    std::vector<std::string> seen;
    MaxSdkCallbacks::Banner.OnAdLoadedEvent.Add([&](const std::string&, const eng::MaxAdInfo& i) {
        seen.push_back("loaded " + i.Placement);
    });
    MaxSdkCallbacks::Banner.OnAdRevenuePaidEvent.Add(
        [&](const std::string&, const eng::MaxAdInfo&) { seen.push_back("paid"); });
    MaxSdkCallbacks::Banner.OnAdClickedEvent.Add(
        [&](const std::string&, const eng::MaxAdInfo&) { seen.push_back("clicked"); });
    // This call is recorded but has no lasting effect: the banner created next stays hidden.
    MaxSdk::ShowBanner("b");  // nothing created yet
    MaxSdk::CreateBanner("b", eng::MaxBannerPosition::BottomCenter);
    MaxSdk::SetBannerExtraParameter("b", "adaptive_banner", "false");
    MaxSdk::SetBannerWidth("b", 320);
    // The placement is set after the create but before the load answers, so the loaded
    // notification carries it.
    MaxSdk::SetBannerPlacement("b", "MY_BANNER_PLACEMENT");
    MaxSdk::SetBannerBackgroundColor("b", eng::Color::Black());
    RunSeconds(1);
    EXPECT_EQ(seen, std::vector<std::string>{"loaded MY_BANNER_PLACEMENT"});
    EXPECT_TRUE(AdStandIns::BannerStrips().empty()) << "hidden until shown";
    const auto state = MaxSdk::Banner("b");
    EXPECT_TRUE(state.created && state.loaded && !state.shown);
    EXPECT_EQ(state.background, eng::Color::Black());
    EXPECT_FLOAT_EQ(MaxSdk::BannerHeightPixels("b"), 75);  // 50 dp at 1.5
    MaxSdk::SetTablet(true);
    // 135 pixels at 1.5 are 90 dp, the height on a tablet.
    EXPECT_FLOAT_EQ(MaxSdk::BannerHeightPixels("b"), 135);
    MaxSdk::SetTablet(false);

    MaxSdk::ShowBanner("b");
    ASSERT_EQ(AdStandIns::BannerStrips().size(), 1u);
    EXPECT_FALSE(AdStandIns::BannerStrips()[0].top);
    EXPECT_FLOAT_EQ(AdStandIns::BannerStrips()[0].widthPx, 480);
    // Revenue is paid once the banner is on screen; the load alone reported none.
    Step();
    EXPECT_EQ(seen.back(), "paid");
    Tap("AdStandInBanners/Banner1");
    Step();
    EXPECT_EQ(seen.back(), "clicked");
    MaxSdk::HideBanner("b");
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
    MaxSdk::ShowBanner("b");
    // Destroyed while shown, so the strip has to go without a HideBanner.
    MaxSdk::DestroyBanner("b");
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
    MaxSdk::ShowBanner("b");
    EXPECT_TRUE(AdStandIns::BannerStrips().empty()) << "a destroyed banner stays gone";
    // The four calls include the two that changed nothing, one before the create and one after the
    // destroy.
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.ShowBanner"), 4u);
}

}  // namespace
}  // namespace adtest
