// The SDK stand-ins and the device's connectivity: loads made offline fail
// with a network error after the usual delay and leave the scripts queued,
// ads loaded before still show, and a MAX banner whose load failed loads
// again by itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdStandInTestSupport.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/services/DeviceProfile.h"

namespace adtest {
namespace {

using eng::AdFormat;
using eng::AdNetwork;
using eng::AdStandIns;
using eng::LoadOutcome;
using eng::MaxSdk;
using eng::MaxSdkCallbacks;

class OfflineStandInTest : public AdStandInTest {};

TEST_F(OfflineStandInTest, LoadsMadeOfflineFailWithANetworkErrorAfterTheUsualDelay) {
    std::vector<std::string> seen;
    std::vector<double> at;  // real time of each answer
    // Both vectors grow together, so at[i] is the time of the answer in seen[i].
    auto note = [&](std::string what) {
        seen.push_back(std::move(what));
        at.push_back(eng::Time::realtimeSinceStartup());
    };
    MaxSdkCallbacks::Interstitial.OnAdLoadFailedEvent.Add(
        [&](const std::string&, const eng::MaxErrorInfo& e) {
            note(std::string("max inter ") + eng::ToString(e.Code));
        });
    MaxSdkCallbacks::Banner.OnAdLoadFailedEvent.Add(
        [&](const std::string&, const eng::MaxErrorInfo& e) {
            note(std::string("max banner ") + eng::ToString(e.Code));
        });
    // A fill is queued for later; offline loads do not use it up.
    AdStandIns::ScriptLoad(AdNetwork::AdMob, AdFormat::Rewarded, Script(LoadOutcome::Fill));
    // Connectivity goes off before the first request, so the four loads below are offline from
    // start to answer.
    eng::DeviceProfile::SetOnline(false);
    eng::RewardedAd::Load("r", {}, [&](std::shared_ptr<eng::RewardedAd> ad, auto error) {
        // The text shows which arguments were set: an ad would add "ad", an error adds its code
        // and message. "admob rewarded 2 Network error." therefore also proves that the ad was
        // null.
        note("admob rewarded " + std::string(ad ? "ad" : "") +
             (error ? std::to_string(error->GetCode()) + " " + error->GetMessage() : ""));
    });
    auto banner = eng::BannerView::Create("b", eng::AdSize::Banner(), eng::AdPosition::Bottom);
    banner->OnBannerAdLoadFailed.Add(
        [&](const eng::LoadAdError& e) { note("admob banner " + std::to_string(e.GetCode())); });
    banner->LoadAd({});
    MaxSdk::LoadInterstitial("i");
    MaxSdk::CreateBanner("mb", eng::MaxBannerPosition::BottomCenter);
    MaxSdk::ShowBanner("mb");
    const double start = eng::Time::realtimeSinceStartup();
    // The run stops 0.1 s after the answers are due, too early for the MAX banner's retry to
    // answer, so each load is noted once.
    RunSeconds(AdStandIns::kLoadDelay + 0.1);
    // All four loads have the same delay, so they answer in the order they were requested.
    EXPECT_EQ(seen, (std::vector<std::string>{"admob rewarded 2 Network error.", "admob banner 2",
                                              "max inter NoNetwork", "max banner NoNetwork"}));
    for (double t : at) {
        // The lower bound allows for rounding. The upper one accepts an answer given on a frame
        // shortly after the delay, but not one at the end of the 0.1 s margin.
        EXPECT_GE(t - start, AdStandIns::kLoadDelay - 1e-6);
        EXPECT_LT(t - start, AdStandIns::kLoadDelay + 0.05);
    }
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
    EXPECT_EQ(AdStandIns::QueuedLoads(AdNetwork::AdMob, AdFormat::Rewarded), 1u);
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("i"));
}

TEST_F(OfflineStandInTest, AdsLoadedBeforeStillShowOffline) {
    std::shared_ptr<eng::InterstitialAd> ad;
    eng::InterstitialAd::Load("i", {}, [&](auto loaded, auto) { ad = loaded; });
    MaxSdk::LoadRewardedAd("r");
    RunSeconds(AdStandIns::kLoadDelay + 0.1);
    // Stops the test here on failure, since the code below dereferences ad.
    ASSERT_TRUE(ad && MaxSdk::IsRewardedAdReady("r"));
    eng::DeviceProfile::SetOnline(false);
    bool opened = false;
    ad->OnAdFullScreenContentOpened.Add([&] { opened = true; });
    ad->Show();
    Step(2);
    EXPECT_TRUE(opened);
    // A true result confirms that the AdMob ad was up. It is closed before the MAX ad is shown, so
    // the two do not overlap.
    ASSERT_TRUE(AdStandIns::CloseFullScreen());
    Step(2);
    bool displayed = false;
    MaxSdkCallbacks::Rewarded.OnAdDisplayedEvent.Add(
        [&](const std::string&, const eng::MaxAdInfo&) { displayed = true; });
    MaxSdk::ShowRewardedAd("r");
    Step(2);
    EXPECT_TRUE(displayed);
}

TEST_F(OfflineStandInTest, AMaxBannerWhoseLoadFailedLoadsAgainUntilItFills) {
    int failed = 0, loaded = 0;
    MaxSdkCallbacks::Banner.OnAdLoadFailedEvent.Add(
        [&](const std::string&, const eng::MaxErrorInfo&) { failed++; });
    MaxSdkCallbacks::Banner.OnAdLoadedEvent.Add(
        [&](const std::string&, const eng::MaxAdInfo&) { loaded++; });
    // Only the first load is scripted. Once this entry is used up, the outcome of later tries
    // depends on connectivity alone.
    AdStandIns::ScriptLoad(AdNetwork::AppLovin, AdFormat::Banner, Script(LoadOutcome::NoFill));
    MaxSdk::CreateBanner("b", eng::MaxBannerPosition::BottomCenter);
    MaxSdk::ShowBanner("b");
    RunSeconds(AdStandIns::kLoadDelay + 0.1);
    EXPECT_EQ(failed, 1);
    // Offline, the next try fails too; back online, the one after fills.
    eng::DeviceProfile::SetOnline(false);
    // With load delay D and retry delay R, the first failure comes at D and the retry answers at
    // 2D + R. This run ends at 2D + R + 0.1, and the next at 3D + 2R + 0.1, just after the third
    // answer. The 0.1 s left over from the first run is the margin for both.
    RunSeconds(MaxSdk::kBannerRetryDelay + AdStandIns::kLoadDelay);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(loaded, 0);
    eng::DeviceProfile::SetOnline(true);
    RunSeconds(MaxSdk::kBannerRetryDelay + AdStandIns::kLoadDelay);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(loaded, 1);
    // ShowBanner was called before any load had succeeded, yet the strip appears with the first
    // fill.
    EXPECT_EQ(AdStandIns::BannerStrips().size(), 1u);
    // A destroyed banner is not tried again.
    AdStandIns::ScriptLoad(AdNetwork::AppLovin, AdFormat::Banner, Script(LoadOutcome::NoFill));
    // This banner is never shown, and its load still fails below: creating a MAX banner is enough
    // to start loading it.
    MaxSdk::CreateBanner("c", eng::MaxBannerPosition::TopCenter);
    RunSeconds(AdStandIns::kLoadDelay + 0.1);
    EXPECT_EQ(failed, 3);
    MaxSdk::DestroyBanner("c");
    RunSeconds(MaxSdk::kBannerRetryDelay * 2);
    EXPECT_EQ(failed, 3);
    // The script queue is empty by now, so a retry of "c" would fill rather than fail. Checking
    // failed alone would miss it.
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace adtest
