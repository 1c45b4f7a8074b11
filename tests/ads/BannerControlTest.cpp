// Banner, MREC and native control: the banner cycle and its walk, forced
// shows and reloads, collapsible pacing, the banner's return after
// full-screen ads and after connectivity returns, MREC and native forwards.
#include <string>
#include <vector>

#include "ServingTestSupport.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

namespace adstest {
namespace {

using VelaToolKit::SupportedAdvertisers;
using Names = std::vector<std::string>;
using Op = void (Advertisements::*)(AdEventData);

// Checks how the Advertisements mediator chooses among networks for banners, MRECs and native ads,
// using ServingAds fakes in place of the SDKs. The fakes add what they are asked to the shared
// Calls() list and keep the banner callback in bannerResult, so a test decides when a banner loads
// or fails. Most state checked here belongs to the mediator: the current network of each kind, the
// hide flag, the offline lock and the collapsible timer. Tests clear Calls() between phases, so
// each comparison covers one action.
class BannerTest : public ServingTest {
  protected:
    Advertisements* StartWithBanners(const std::function<void(nlohmann::json&)>& edit = nullptr) {
        Advertisements* ads = StartAds([&](nlohmann::json& j) {
            // Many checks read debug lines. The edit runs after this, so a test can switch them
            // off again.
            j["debugLog"] = true;
            if (edit) edit(j);
        });
        // The fakes exist once the mediator has started, so their flags are set after StartAds and
        // again after a Relaunch.
        Fake("Admob")->bannerAvailable = true;
        Fake("AppLovin")->bannerAvailable = true;
        return ads;
    }
};

TEST_F(BannerTest, TheCycleWalksOnToTheNextNetworkWhenABannerFails) {
    Advertisements* ads = StartWithBanners();
    ServingAds* admob = Fake("Admob");
    ServingAds* max = Fake("AppLovin");
    ads->ShowBanner(BannerType::Banner, BannerPosition::Top);
    EXPECT_EQ(ads->adsBannerType, BannerType::Banner);
    EXPECT_EQ(ads->adsBannerPosition, BannerPosition::Top);
    // A new cycle first clears the used mark on both networks, then asks the first in order.
    EXPECT_EQ(Calls(),
              (Names{"Admob.ResetBannerUsage", "AppLovin.ResetBannerUsage", "Admob.ShowBanner"}));
    EXPECT_EQ(ads->currentBannerAdvertiser, admob);
    // Written when the network is asked, before it has answered; the "on screen" line waits for a
    // true result.
    EXPECT_TRUE(HasLine("Banner loaded from Admob"));

    Calls().clear();
    // The failure moves the same cycle on, so the used marks are not reset and AdMob is not asked
    // twice.
    admob->bannerResult(false);
    EXPECT_TRUE(HasLine("Banner failed to load -> trying another advertiser"));
    EXPECT_EQ(Calls(), Names{"AppLovin.ShowBanner"});
    EXPECT_EQ(ads->currentBannerAdvertiser, max);
    Calls().clear();
    // With both networks used the walk ends here. Starting over by itself would loop for as long
    // as no network has a banner.
    max->bannerResult(false);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(HasLine("No Banners Available"));
    EXPECT_FALSE(ads->IsBannerOnScreen());

    // The next request starts a new cycle with every network unused.
    Calls().clear();
    ads->ShowBanner();
    EXPECT_EQ(Calls().back(), "Admob.ShowBanner");
    admob->bannerResult(true);
    EXPECT_TRUE(ads->IsBannerOnScreen());
    EXPECT_TRUE(HasLine("Banner is on screen"));

    // A network without a banner to serve is passed over.
    Calls().clear();
    admob->bannerAvailable = false;
    ads->ShowBanner();
    EXPECT_EQ(Calls().back(), "AppLovin.ShowBanner");
}

TEST_F(BannerTest, HidingDuringAFailingCycleStopsTheWalk) {
    // The stop line is written without the debug switch as well.
    Advertisements* ads = StartWithBanners([](nlohmann::json& j) { j["debugLog"] = false; });
    ads->ShowBanner();
    // The hide comes while AdMob's answer is still open, which is the case the flag exists for:
    // the late failure must not bring up another network's banner.
    ads->HideBanner();
    EXPECT_TRUE(ads->hideBanners);
    EXPECT_FALSE(ads->IsBannerOnScreen());
    // Drops the calls made by the show and the hide, so any entry below would come from the walk.
    Calls().clear();
    Fake("Admob")->bannerResult(false);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(HasLine("Stop Loading Banners"));
    // A new request clears the hide.
    ads->ShowBanner();
    EXPECT_FALSE(ads->hideBanners);
}

TEST_F(BannerTest, ANamedNetworkStartsTheCycle) {
    Advertisements* ads = StartWithBanners([](nlohmann::json& j) { j["debugMode"] = true; });
    // Debug mode stops the plain request, not the named one.
    ads->ShowBanner();
    EXPECT_TRUE(Calls().empty());
    ads->ShowBanner(SupportedAdvertisers::AppLovin);
    EXPECT_EQ(Calls().back(), "AppLovin.ShowBanner");
    EXPECT_EQ(ads->currentBannerAdvertiser, Fake("AppLovin"));
    EXPECT_TRUE(HasLine("Specific banner loaded from AppLovin"));
    // Its failure walks on through the waterfall.
    Calls().clear();
    // AdMob stands before AppLovin in the order, yet it is asked now: the walk looks for an unused
    // network, not for the next position.
    Fake("AppLovin")->bannerResult(false);
    EXPECT_EQ(Calls(), Names{"Admob.ShowBanner"});

    // A network that serves no banner: the waterfall's choice instead.
    Relaunch();
    ads = StartWithBanners(
        [](nlohmann::json& j) { j["mediationSettings"][1]["bannerSettings"]["order"] = 0; });
    ads->ShowBanner(SupportedAdvertisers::AppLovin);
    EXPECT_TRUE(HasLine("AppLovin has no banner ads"));
    EXPECT_EQ(Calls().back(), "Admob.ShowBanner");
}

TEST_F(BannerTest, RemovedAdsOrDebugModeLeaveBannersAndMrecAlone) {
    for (bool debugMode : {false, true}) {
        SCOPED_TRACE(debugMode ? "debug mode" : "ads removed");
        Relaunch();
        Advertisements* ads =
            StartWithBanners([&](nlohmann::json& j) { j["debugMode"] = debugMode; });
        // With an MREC ready, a missing show can only be due to the block.
        Fake("AppLovin")->mrecAvailable = true;
        // Written after start-up, so the mediator has to look at the stored flag when a request
        // comes in.
        if (!debugMode) eng::PlayerPrefs::SetInt("RemoveAds", 1);
        ads->ShowBanner();
        ads->ShowBanner(BannerType::Adaptive, BannerPosition::Bottom);
        // Named requests, forced reloads and MRECs are tried with ads removed only, since debug
        // mode lets a named banner through.
        if (!debugMode) {
            ads->ShowBanner(SupportedAdvertisers::Admob);
            ads->ForceReloadBanner();
            ads->ShowMRec(MrecPosition::Centered);
            EXPECT_FALSE(ads->IsBannerAvailable());
        }
        EXPECT_TRUE(Calls().empty());
        EXPECT_FALSE(ads->IsMrecShowing());
    }
}

TEST_F(BannerTest, ForcedShowUsesTheCurrentNetworkElseANewCycle) {
    Advertisements* ads = StartWithBanners();
    // No network is current yet, so the forced show falls back to a normal cycle, which makes
    // AdMob current for the next one.
    ads->ForceShowBanner();
    EXPECT_EQ(Calls().back(), "Admob.ShowBanner");
    EXPECT_TRUE(HasLine("Force Load - Show Banner "));

    Calls().clear();
    ads->ForceShowBanner();
    EXPECT_EQ(Calls(), Names{"Admob.ShowBanner"});  // no new cycle
    Fake("Admob")->bannerResult(true);
    EXPECT_TRUE(HasLine("Force Show Banner True"));
    EXPECT_FALSE(ads->IsBannerOnScreen());  // the forced show only logs its result

    Calls().clear();
    ads->ForceReloadBanner();
    // The reload goes to both networks, not just to the current one.
    EXPECT_EQ(Calls(), (Names{"Admob.ForceReloadBanner", "AppLovin.ForceReloadBanner"}));

    // The current network cannot show one: a new cycle walks to the next.
    Calls().clear();
    ads->ForceShowBanner();
    // A copy is called because the answer leads to another ShowBanner on the same fake, which
    // stores a new callback over the one still running.
    auto answer = Fake("Admob")->bannerResult;  // the new cycle asks Admob anew
    answer(false);
    EXPECT_TRUE(HasLine("Force Show Banner False"));
    // The failed forced show resets the used marks, so the new cycle begins with AdMob again
    // although it has just failed.
    EXPECT_EQ(Calls(), (Names{"Admob.ShowBanner", "Admob.ResetBannerUsage",
                              "AppLovin.ResetBannerUsage", "Admob.ShowBanner"}));
}

TEST_F(BannerTest, BannerHeightFallsBackTo100) {
    Advertisements* ads = StartWithBanners();
    // With no current network there is no one to ask, so the fallback applies. Below, a reported 0
    // or -1 also gives 100, while 50 is passed on.
    EXPECT_EQ(ads->GetBannerHeight(), 100);
    ads->ShowBanner();
    for (float reported : {0.f, -1.f, 50.f}) {
        Fake("Admob")->height = reported;
        EXPECT_EQ(ads->GetBannerHeight(), reported > 0 ? reported : 100) << reported;
    }
}

TEST_F(BannerTest, CollapsibleBannersHaveTheirOwnPacing) {
    Advertisements* ads = StartWithBanners([](nlohmann::json& j) {
        j["useAdmobCollapsibleBanner"] = true;
        j["intervalCollapsibleBannerFromStart"] = 10;
        j["intervalBetweenCollapsibleBanner"] = 5;
    });
    // The first gate is the 10 seconds from the start: closed at 8 and still at 10, open at 12.
    const std::pair<double, bool> before[] = {{8, false}, {10, false}, {12, true}};
    for (auto [time, allowed] : before) {
        AdvanceTo(time);
        EXPECT_EQ(ads->CanShowCollapsibleBanner(), allowed) << time;
    }
    ads->SetTimeShowCollapsibleBanner();
    EXPECT_EQ(ads->timeShowCollapsibleBanner, 12.f);
    // The second gate counts from the stamp at 12: at 16.75 only 4.75 of the 5 seconds have
    // passed, and at 17 exactly 5 is enough.
    const std::pair<double, bool> after[] = {{14, false}, {16.75, false}, {17, true}};
    for (auto [time, allowed] : after) {
        AdvanceTo(time);
        EXPECT_EQ(ads->CanShowCollapsibleBanner(), allowed) << time;
    }

    // Allowed: a reload first, then the forced show.
    ads->ShowBannerCollap();
    // No network is current yet, so the forced show after the reload runs as a new cycle, with its
    // two resets.
    EXPECT_EQ(Calls(),
              (Names{"Admob.ForceReloadBanner", "AppLovin.ForceReloadBanner",
                     "Admob.ResetBannerUsage", "AppLovin.ResetBannerUsage", "Admob.ShowBanner"}));
    // Not allowed: the forced show alone.
    ads->SetTimeShowCollapsibleBanner();
    Calls().clear();
    ads->ShowBannerCollap();
    EXPECT_EQ(Calls(), Names{"Admob.ShowBanner"});

    ads->useAdmobCollapsibleBanner = false;
    // At 40 both intervals are long over, so the refusal comes from the switch alone.
    AdvanceTo(40);
    EXPECT_FALSE(ads->CanShowCollapsibleBanner());
}

TEST_F(BannerTest, TheBannerComesBackHalfARealSecondAfterAFullScreenAd) {
    using A = Advertisements;
    // Each way a full-screen ad can end, failed shows included, must bring the banner back.
    const std::pair<const char*, Op> ends[] = {
        {"InterClosed", &A::HandleInterstitialClosed},
        {"InterShowFailed", &A::HandleInterstitialShowFailed},
        {"RewardedClosed", &A::HandleRewardedClosed},
        {"RewardShowFailed", &A::HandleRewardShowFailed},
        {"AppOpenClosed", &A::HandleAppOpenClosed},
        {"AppOpenShowFailed", &A::HandleAppOpenShowFailed},
    };
    for (const auto& [name, op] : ends) {
        SCOPED_TRACE(name);
        Relaunch();
        Advertisements* ads = StartWithBanners();
        ads->ShowBanner();
        Fake("Admob")->bannerResult(true);
        // Hidden by a screen before the ad: it comes back all the same.
        ads->HideBanner();
        Calls().clear();
        // With game time stopped, a delay counted in scaled time would never end; the return has
        // to use real time.
        eng::Time::SetTimeScale(0);
        (ads->*op)(AdEventData{});
        // Half a second is 30 frames of a sixtieth each: nothing may happen after 29, and the
        // banner is asked for on the 30th.
        Frames(29);
        EXPECT_TRUE(Calls().empty());
        Frames(1);
        EXPECT_EQ(Calls(), Names{"Admob.ShowBanner"});
        eng::Time::SetTimeScale(1);
    }

    // No banner network known yet, or ads removed: nothing comes back.
    Relaunch();
    Advertisements* ads = StartWithBanners();
    // No banner was ever requested, so there is no current network to show again, even after twice
    // the delay.
    ads->HandleInterstitialClosed({});
    Frames(60);
    EXPECT_TRUE(Calls().empty());
    ads->ShowBanner();
    // The purchase comes after a banner was shown, so the current network is known and the stored
    // flag alone must stop the return.
    eng::PlayerPrefs::SetInt("RemoveAds", 1);
    Calls().clear();
    ads->HandleRewardedClosed({});
    Frames(60);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(BannerTest, AnMrecHiddenForAnAppOpenAdComesBackInsteadOfTheBanner) {
    Advertisements* ads = StartWithBanners();
    ServingAds* max = Fake("AppLovin");
    max->mrecAvailable = true;
    Fake("Admob")->appOpenReady = true;
    Fake("Admob")->interReady = true;
    ads->ShowBanner();
    ads->ShowMRec(MrecPosition::TopRight);
    EXPECT_EQ(ads->adsMrecPosition, MrecPosition::TopRight);
    Calls().clear();
    ads->ShowAppOpenAdWithNoConditions("start_game", [] {});
    EXPECT_EQ(Calls(), (Names{"Admob.ShowAppOpenAd(closed)", "AppLovin.HideMRec"}));
    // The MREC is hidden on its network but still counts as showing. That remaining flag is what
    // brings it back when the app open ad closes.
    EXPECT_TRUE(ads->IsMrecShowing());
    Calls().clear();
    ads->HandleAppOpenClosed({});
    EXPECT_EQ(Calls(), Names{"AppLovin.ShowMRec"});
    // The return goes through a fresh show at BottomCenter, so the TopRight chosen earlier is not
    // kept.
    EXPECT_EQ(ads->adsMrecPosition, MrecPosition::BottomCenter);
    // 60 frames is twice the banner's delay, so a banner return still scheduled would show up
    // here.
    Frames(60);
    EXPECT_EQ(Calls(), Names{"AppLovin.ShowMRec"});

    // An interstitial hides the MREC for good; the banner comes back instead.
    AdvanceTo(20);
    Calls().clear();
    ads->ShowInterstitial("gameplay", [] {});
    EXPECT_EQ(Calls(), (Names{"Admob.ShowInterstitial", "AppLovin.HideMRec"}));
    // Unlike the app open ad, an interstitial clears the showing flag, which leaves the banner as
    // the one to return.
    EXPECT_FALSE(ads->IsMrecShowing());
    Calls().clear();
    ads->HandleInterstitialClosed({});
    Frames(30);
    EXPECT_EQ(Calls(), Names{"Admob.ShowBanner"});
}

TEST_F(BannerTest, TheBannerComesBackWhenConnectivityReturns) {
    Advertisements* ads = StartWithBanners();
    SetOffline(true);
    Frames(3);
    // The lock is taken offline even though no banner was requested, and it is what starts a full
    // cycle on reconnection.
    EXPECT_TRUE(ads->isLockReloadBanner);
    EXPECT_TRUE(Calls().empty());
    SetOffline(false);
    Frames(1);
    EXPECT_FALSE(ads->isLockReloadBanner);
    EXPECT_EQ(Calls(),
              (Names{"Admob.ResetBannerUsage", "AppLovin.ResetBannerUsage", "Admob.ShowBanner"}));
    Frames(5);
    // Still the three calls from before: the lock opened once, so later online frames start no
    // further cycle.
    EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(BannerTest, MrecForwardsToItsNetwork) {
    Advertisements* ads = StartAds();
    ServingAds* max = Fake("AppLovin");
    EXPECT_EQ(ads->GetMrecAdvertiser(), max);
    EXPECT_FALSE(ads->IsMrecReady());
    // With no MREC ready the show is refused and no network becomes current, so the hide and
    // destroy calls have nothing to forward to.
    ads->ShowMRec(MrecPosition::Centered);
    ads->HideMrec();
    ads->DestroyMrec();
    ads->HideMrecForAppOpen();
    EXPECT_TRUE(Calls().empty());  // not ready, and no current MREC network
    EXPECT_FALSE(ads->IsMrecShowing());

    max->mrecAvailable = true;
    EXPECT_TRUE(ads->IsMrecReady());
    ads->ShowMRec(MrecPosition::Centered);
    EXPECT_TRUE(ads->IsMrecShowing());
    EXPECT_EQ(ads->currentMrecAdvertiser, max);
    EXPECT_EQ(ads->adsMrecPosition, MrecPosition::Centered);
    ads->HideMrec();
    EXPECT_FALSE(ads->IsMrecShowing());
    // Shown again because the hide has cleared the flag; otherwise the destroy below could not
    // prove that it clears it too.
    ads->ShowMRec(MrecPosition::Centered);
    ads->DestroyMrec();
    EXPECT_FALSE(ads->IsMrecShowing());
    EXPECT_EQ(Calls(), (Names{"AppLovin.ShowMRec", "AppLovin.HideMRec", "AppLovin.ShowMRec",
                              "AppLovin.DestroyMrec"}));

    // Without AppLovin there is no MREC network at all.
    Relaunch();
    // AdMob stays in use but does not count as an MREC network, so the getter gives null and the
    // calls must cope with that.
    ads = StartAds([](nlohmann::json& j) { j["advertiserSettings"][1]["useSDK"] = false; });
    EXPECT_EQ(ads->GetMrecAdvertiser(), nullptr);
    EXPECT_FALSE(ads->IsMrecReady());
    ads->ShowMRec(MrecPosition::Centered);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(BannerTest, NativeAdsForwardToTheAdmobNetwork) {
    Advertisements* ads = StartAds();
    ServingAds* admob = Fake("Admob");
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    // Before a data request there is no current native network.
    const std::string warning = "[Error] Current Native Advertiser NULL";
    ads->NativeAdRegisterObject(panel);
    EXPECT_EQ(CountLine(warning), 1);
    // Every native network is asked to load, with the warning all the same.
    ads->LoadNativeAd();
    EXPECT_EQ(CountLine(warning), 2);
    EXPECT_EQ(Calls(), (Names{"Admob.LoadNativeAd", "AppLovin.LoadNativeAd"}));
    EXPECT_FALSE(ads->GetCurrentNativeData().has_value());

    EXPECT_EQ(ads->GetNativeAdvertiser(), admob);
    EXPECT_FALSE(ads->IsNativeAdReady());
    admob->nativeAvailable = true;
    EXPECT_TRUE(ads->IsNativeAdReady());
    admob->nativeData = NativeAdData{};
    admob->nativeData->HeadlineText = "Headline";
    // Asking for data is what makes AdMob the current native network and records the position; the
    // forwards below depend on it.
    auto data = ads->GetNativeData("quit");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->HeadlineText, "Headline");
    EXPECT_EQ(ads->positionShowNativeAd, "quit");
    EXPECT_EQ(ads->currentNativeAdvertiser, admob);
    ASSERT_TRUE(ads->GetCurrentNativeData());

    Calls().clear();
    ads->NativeAdRegisterObject(panel);
    ads->NativeAdRegisterObject(NativeAdComponentType::CTA, panel);
    ads->LoadNativeAd();
    // With a current network the load goes to that one alone, not to every native network as
    // before.
    EXPECT_EQ(Calls(), (Names{"Admob.NativeAdRegisterObject Panel",
                              "Admob.NativeAdRegisterObject CTA Panel", "Admob.LoadNativeAd"}));

    // No AdMob: no native data, and warnings for the forwards.
    Relaunch();
    ads = StartAds([](nlohmann::json& j) { j["advertiserSettings"][0]["useSDK"] = false; });
    EXPECT_FALSE(ads->GetNativeData("quit").has_value());
    // The position is stored even when no data can be given.
    EXPECT_EQ(ads->positionShowNativeAd, "quit");
    EXPECT_FALSE(ads->IsNativeAdReady());
    ads->NativeAdRegisterObject(NativeAdComponentType::Icon, nullptr);
    ads->LoadNativeAd();
    // The relaunch began a new log, so the two warnings are from the register call and the load
    // just above.
    EXPECT_EQ(CountLine(warning), 2);
    // AppLovin stays in the native waterfall, though it serves no native data.
    EXPECT_EQ(Calls(), Names{"AppLovin.LoadNativeAd"});
}

}  // namespace
}  // namespace adstest
