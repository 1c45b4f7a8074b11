// The road of an ad through both real adapters: a shown ad is never ready
// again, a manual-load request made while the SDKs start is served, and the
// consent form shows once per run.
#include <functional>
#include <string>
#include <vector>

#include "AdapterTestSupport.h"
#include "platform/Time.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/services/DeviceProfile.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdNetwork;
using eng::AdStandIns;
using VelaToolKit::ICustomAds;

class AdRoadTest : public AdapterTest {
  protected:
    // Both networks started with their three full-screen ads loaded.
    Advertisements* StartLoaded() {
        Advertisements* ads = StartAds();
        // A check that does not stop the test, since a fatal one can't be used in a function that
        // returns a value.
        EXPECT_TRUE(StepUntil([this] {
            for (ICustomAds* n : Networks())
                if (!n || !n->IsInterstitialAvailable() || !n->IsRewardVideoAvailable() ||
                    !n->IsAppOpenAvailable())
                    return false;
            return true;
        }));
        // Drops the steps of the first loads, so that a later count of "call_load" covers reloads
        // alone.
        ClearSeen();
        return ads;
    }
    // The order has to match the network names in the first test, which uses one index for both.
    // An entry is null until its adapter exists.
    std::vector<ICustomAds*> Networks() const { return {Admob(), Max()}; }
};

struct KindCase {
    // Joined with the network and the step to look up a record, as in "Admob inter closed".
    const char* kind;  // as the step record names it
    std::function<bool(ICustomAds*)> ready;
    std::function<void(ICustomAds*)> show;
};

const KindCase kKinds[] = {
    {"inter", [](ICustomAds* n) { return n->IsInterstitialAvailable(); },
     [](ICustomAds* n) { n->ShowInterstitial(ICustomAds::InterstitialClosed([] {})); }},
    {"reward", [](ICustomAds* n) { return n->IsRewardVideoAvailable(); },
     [](ICustomAds* n) { n->ShowRewardVideo(ICustomAds::CompleteMethod([](bool) {})); }},
    {"appopen", [](ICustomAds* n) { return n->IsAppOpenAvailable(); },
     [](ICustomAds* n) { n->ShowAppOpenAd(ICustomAds::AppOpenAdClosed([] {})); }},
};

TEST_F(AdRoadTest, AShownAdIsNotReadyAndIsLoadedAgainWhenTheConnectionReturns) {
    const char* networks[] = {"Admob", "AppLovin"};
    for (int n = 0; n < 2; n++)
        for (const KindCase& k : kKinds) {
            const std::string name = std::string(networks[n]) + " " + k.kind;
            SCOPED_TRACE(name);
            // Each of the six pairs of network and kind gets its own run, so neither an earlier
            // show nor its reload can affect the next pair.
            Relaunch();
            StartLoaded();
            ICustomAds* net = Networks()[n];
            k.show(net);
            ASSERT_TRUE(StepUntil([] { return AdStandIns::FullScreenOpen(); }));
            EXPECT_FALSE(k.ready(net)) << "while it shows";
            // Closed offline: the reload waits for the connection.
            SetOffline(true);
            // The connection is cut before the ad closes. Otherwise the reload could begin at
            // once, and a ready ad afterwards might be the new one.
            ASSERT_TRUE(AdStandIns::CloseFullScreen());
            ASSERT_TRUE(StepUntil([&] { return !Seen(name + " closed").empty(); }));
            Run(1);
            EXPECT_FALSE(k.ready(net)) << "after it closed";
            // Offline the load is not even asked for, so no failure is counted against it. When
            // the connection returns, exactly one request follows.
            EXPECT_TRUE(Seen(name + " call_load").empty());
            SetOffline(false);
            ASSERT_TRUE(StepUntil([&] { return k.ready(net); }));
            EXPECT_EQ(Seen(name + " call_load").size(), 1u);
        }
}

TEST_F(AdRoadTest, AResumeAfterAnAppOpenAdClosedOfflinePicksTheOtherNetwork) {
    Advertisements* ads = StartLoaded();
    Admob()->ShowAppOpenAd(ICustomAds::AppOpenAdClosed([] {}));
    ASSERT_TRUE(StepUntil([] { return AdStandIns::FullScreenOpen(); }));
    SetOffline(true);
    ASSERT_TRUE(AdStandIns::CloseFullScreen());
    ASSERT_TRUE(StepUntil([&] { return !Seen("Admob appopen closed").empty(); }));
    Run(1);
    // Admob's ad has been used up and can't be replaced offline, so the choice has to pass over it
    // to AppLovin, which still holds a loaded one.
    EXPECT_EQ(ads->UseOrder(ads->appOpenAdvertisers, SupportedAdTypes::AppOpen),
              static_cast<ICustomAds*>(Max()));
    EXPECT_TRUE(ads->IsAppOpenAvailable());
}

TEST_F(AdRoadTest, LoadsTheDeviceCannotMakeFailWithANetworkErrorAndBackOff) {
    // The toolkit still counts the connection as working; the SDKs find none.
    SetOffline(false);
    eng::DeviceProfile::SetOnline(false);
    StartAds();
    ASSERT_TRUE(StepUntil([&] {
        return !Seen("Admob inter load_failed").empty() &&
               !Seen("AppLovin inter load_failed").empty();
    }));
    // Indexing the first step is allowed because the wait above ended with at least one failure
    // for each network.
    EXPECT_EQ(SeenSteps("Admob inter load_failed")[0].data.AdErrorMessage, "Network error.");
    EXPECT_EQ(SeenSteps("AppLovin inter load_failed")[0].data.AdErrorMessage,
              "No network connection");
    // Each network backs off by its own factor.
    const auto& admob = Admob()->slots[VelaToolKit::FullScreenKind::Interstitial];
    const auto& max = Max()->slots[VelaToolKit::FullScreenKind::Interstitial];
    // After one failure each, Admob waits 2 and AppLovin 40, so the factors have to be kept apart
    // per network.
    EXPECT_EQ(admob.retry, 1);
    EXPECT_FLOAT_EQ(admob.reloadTime, 2);
    EXPECT_EQ(max.retry, 1);
    EXPECT_FLOAT_EQ(max.reloadTime, 40);
    EXPECT_FALSE(Admob()->IsInterstitialAvailable() || Max()->IsInterstitialAvailable());
    // The failed start must not leave a banner on the screen either.
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());

    // Once the toolkit notices, loads wait for the connection; it returns.
    SetOffline(true);
    Run(3);
    SetOffline(false);
    ASSERT_TRUE(StepUntil(
        [&] { return Admob()->IsInterstitialAvailable() && Max()->IsInterstitialAvailable(); },
        60 * 90));
}

TEST_F(AdRoadTest, AManualLoadAskedWhileTheSdksStartIsServedOnceTheyHaveStarted) {
    Advertisements* ads = StartAds([](nlohmann::json& j) {
        // The value 1 is Manual, which together with the interstitial flag makes that load wait
        // for a request.
        j["loadAdsType"] = 1;
        j["interLoadManual"] = true;
    });
    // Asked straight after the start, before the adapters are ready, so the request has to be
    // remembered until they are.
    ads->LoadAdsManual();
    ASSERT_TRUE(StepUntil([this] {
        // The adapters may still be null in the first steps, so they are tested before they are
        // used.
        return Admob() && Max() && Admob()->IsInterstitialAvailable() &&
               Max()->IsInterstitialAvailable();
    }));
    EXPECT_EQ(Seen("Admob inter call_load").size(), 1u);
    EXPECT_EQ(Seen("AppLovin inter call_load").size(), 1u);
    // A second request does nothing more.
    ads->LoadAdsManual();
    // Gives a wrongly started load the time to appear in the record before the counts are
    // compared.
    Run(1);
    EXPECT_EQ(Seen("Admob inter call_load").size(), 1u);
    EXPECT_EQ(Seen("AppLovin inter call_load").size(), 1u);
}

TEST_F(AdRoadTest, AConsentFormShowsOnceEvenWhenTheServiceStillSaysRequired) {
    eng::ConsentInformation::SetStaysRequired(true);
    StartAds([](nlohmann::json& j) { j["enableTestAllDevices"] = true; }, false);
    ASSERT_TRUE(StepUntil([this] { return Admob() && Admob()->initialized; }, 600));
    // The run goes on after Admob has started, so that a second form would have time to open and
    // be counted.
    Run(10);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AdMob, "ConsentForm.Show"), 1u);
    EXPECT_FALSE(AdStandIns::ConsentDialogOpen());
    // A time scale of 1 shows that the game runs at normal speed again once the form is gone.
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
}  // namespace adstest
