// The mobile-ads SDK stand-in: scripted loads, the full-screen test ad and
// its notifications, banner views.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdStandInTestSupport.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace adtest {
namespace {

using eng::AdFormat;
using eng::AdNetwork;
using eng::AdStandIns;
using eng::LoadOutcome;
using eng::ShowOutcome;

// frame stays -1 until the callback runs, which tells a load that has not answered from one that
// answered without an ad.
struct LoadResult {
    int64_t frame = -1;
    std::shared_ptr<eng::InterstitialAd> ad;
    std::optional<eng::LoadAdError> error;
};

class MobileAdsTest : public AdStandInTest {
  protected:
    // The callback shares ownership of the result, so an answer may come after the caller has
    // dropped its copy, as happens in the test of recorded calls.
    std::shared_ptr<LoadResult> LoadInterstitial(const std::string& unit,
                                                 eng::AdRequest request = {}) {
        auto r = std::make_shared<LoadResult>();
        eng::InterstitialAd::Load(unit, request, [r](auto ad, auto error) {
            r->frame = Frame();
            r->ad = ad;
            r->error = error;
        });
        return r;
    }
    // Loads an ad and waits just past the default delay. The callback writes to the local out by
    // reference, so the answer has to come before the return: do not queue a Slow or longer
    // delayed script for the unit first. A load without an ad records a test failure and gives
    // null, which the callers then dereference.
    template <class T>
    std::shared_ptr<T> Loaded(const std::string& unit) {
        std::shared_ptr<T> out;
        T::Load(unit, {}, [&out](std::shared_ptr<T> ad, auto) { out = ad; });
        RunSeconds(AdStandIns::kLoadDelay + 0.1);
        EXPECT_NE(out, nullptr);
        return out;
    }
};

// Every load outcome, answered on a later frame, after its delay.
TEST_F(MobileAdsTest, LoadOutcomesArriveAfterTheirDelays) {
    // code is compared only when an answer came without an ad, so the 0 in the filled rows and in
    // the NeverAnswers row is a filler.
    struct Case {
        LoadOutcome outcome;
        double answersAfter;  // real seconds; < 0: never
        bool filled;
        int code;
    } cases[] = {
        {LoadOutcome::Fill, AdStandIns::kLoadDelay, true, 0},
        {LoadOutcome::NoFill, AdStandIns::kLoadDelay, false, eng::LoadAdError::kNoFill},
        {LoadOutcome::Error, AdStandIns::kLoadDelay, false, eng::LoadAdError::kInternalError},
        {LoadOutcome::Slow, AdStandIns::kSlowLoadDelay, true, 0},
        {LoadOutcome::NeverAnswers, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        Relaunch();
        AdStandIns::ScriptLoad(AdNetwork::AdMob, "unit-i", Script(c.outcome));
        const double start = eng::Time::realtimeSinceStartup();
        auto r = LoadInterstitial("unit-i");
        EXPECT_EQ(r->frame, -1) << "never inside the call";
        // Stops on the first frame that has the answer, so the time measured below is exact to the
        // frame. 1800 frames give 30 seconds, after which the load counts as never answered.
        const bool answered = [&] {
            for (int i = 0; i < 60 * 30; i++) {
                Step();
                if (r->frame >= 0) return true;
            }
            return false;
        }();
        if (c.answersAfter < 0) {
            EXPECT_FALSE(answered);
            continue;
        }
        ASSERT_TRUE(answered);
        const double took = eng::Time::realtimeSinceStartup() - start;
        // An answer may not come early, apart from rounding, and may be late by less than 0.05
        // seconds, which is three frames at 60 a second.
        EXPECT_GE(took, c.answersAfter - 1e-6);
        EXPECT_LT(took, c.answersAfter + 0.05);
        // Ad and error exclude each other: a filled load has no error and a failed one has a null
        // ad.
        EXPECT_EQ(r->ad != nullptr, c.filled);
        EXPECT_EQ(r->error.has_value(), !c.filled);
        if (c.filled) {
            ASSERT_TRUE(r->ad->GetResponseInfo().GetLoadedAdapterResponseInfo());
            EXPECT_EQ(r->ad->GetResponseInfo().GetLoadedAdapterResponseInfo()->AdSourceName,
                      "AdMob Network");
            EXPECT_TRUE(r->ad->CanShowAd());
        } else {
            EXPECT_EQ(r->error->GetCode(), c.code);
            EXPECT_EQ(r->error->GetDomain(), "com.google.android.gms.ads");
            EXPECT_FALSE(r->error->GetResponseInfo().GetLoadedAdapterResponseInfo());
        }
    }
}

// Two scripts wait for AdMob interstitials and one for unit a. The first load of a takes the
// unit's script; the second finds that queue empty and takes Error from the kind's; b then takes
// NoFill, and its second load finds both empty and gets the default fill.
TEST_F(MobileAdsTest, UnitQueueComesBeforeKindQueueThenTheDefault) {
    AdStandIns::ScriptLoad(AdNetwork::AdMob, AdFormat::Interstitial, Script(LoadOutcome::Error));
    AdStandIns::ScriptLoad(AdNetwork::AdMob, AdFormat::Interstitial, Script(LoadOutcome::NoFill));
    AdStandIns::ScriptLoad(AdNetwork::AdMob, "a", Script(LoadOutcome::Fill, 0.2, "Meta Audience"));
    // The kind's queue belongs to interstitials of AdMob only.
    EXPECT_EQ(AdStandIns::TakeLoad(AdNetwork::AppLovin, AdFormat::Interstitial, "a").outcome,
              LoadOutcome::Fill);
    EXPECT_EQ(AdStandIns::TakeLoad(AdNetwork::AdMob, AdFormat::Rewarded, "z").outcome,
              LoadOutcome::Fill);
    auto first = LoadInterstitial("a");
    auto second = LoadInterstitial("a");
    auto third = LoadInterstitial("b");
    auto fourth = LoadInterstitial("b");
    RunSeconds(1);
    ASSERT_NE(first->ad, nullptr);
    EXPECT_EQ(first->ad->GetResponseInfo().GetLoadedAdapterResponseInfo()->AdSourceName,
              "Meta Audience");
    ASSERT_TRUE(second->error);
    EXPECT_EQ(second->error->GetCode(), eng::LoadAdError::kInternalError);
    ASSERT_TRUE(third->error);
    EXPECT_EQ(third->error->GetCode(), eng::LoadAdError::kNoFill);
    EXPECT_NE(fourth->ad, nullptr);
}

TEST_F(MobileAdsTest, CallsAreRecordedWithTheirArguments) {
    eng::AdRequest request;
    // Setting npa again replaces its value, so two extras remain and not three.
    request.AddExtra("npa", "0").AddExtra("rdp", "0").AddExtra("npa", "1");
    EXPECT_EQ(request.Extra("npa"), "1");
    EXPECT_EQ(request.Extras.size(), 2u);
    eng::RequestConfiguration config;
    config.testDeviceIds = {"ABC"};
    config.tagForChildDirectedTreatment = eng::TagForChildDirectedTreatment::True;
    eng::MobileAds::SetRequestConfiguration(config);
    eng::MobileAds::RaiseAdEventsOnMainThread(true);
    // The call is recorded when it is made, so no frame has to run and the result can be ignored.
    LoadInterstitial("unit-i", request);

    auto loads = AdStandIns::CallsTo(AdNetwork::AdMob, "InterstitialAd.Load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].unit, "unit-i");
    EXPECT_EQ(loads[0].args["extras"]["npa"], "1");
    EXPECT_EQ(loads[0].args["extras"]["rdp"], "0");
    auto configs = AdStandIns::CallsTo(AdNetwork::AdMob, "MobileAds.SetRequestConfiguration");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].args["testDeviceIds"][0], "ABC");
    EXPECT_EQ(configs[0].args["tagForChildDirectedTreatment"], 1);
    EXPECT_TRUE(eng::MobileAds::RaisesAdEventsOnMainThread());
}

TEST_F(MobileAdsTest, InitializationReportsAdapterStatusOnALaterFrame) {
    int64_t at = -1;
    std::string adapter;
    eng::MobileAds::Initialize([&](const eng::InitializationStatus& s) {
        at = Frame();
        // A failed ASSERT leaves the lambda alone, not the test; adapter then stays empty and the
        // comparison below fails as well.
        ASSERT_FALSE(s.AdapterStatusMap.empty());
        adapter = s.AdapterStatusMap[0].first;
    });
    // Read before the step, so that the strict comparison proves a later frame and not the same
    // one.
    const int64_t called = Frame();
    EXPECT_FALSE(eng::MobileAds::Initialized());
    Step();
    EXPECT_GT(at, called);
    EXPECT_EQ(adapter, "com.google.android.gms.ads.MobileAds");
    EXPECT_TRUE(eng::MobileAds::Initialized());
}

// The interstitial as a player sees it: drawn over the game, closed by a tap.
TEST_F(MobileAdsTest, InterstitialShowsUntilItsCloseButtonIsTapped) {
    auto ad = Loaded<eng::InterstitialAd>("unit-i");
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
    ad->OnAdImpressionRecorded.Add([&] { events.push_back("impression"); });
    ad->OnAdPaid.Add([&](const eng::AdValue& v) {
        events.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode);
    });
    ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
    ad->Show();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    Step();
    // The paid value is in millionths of the currency unit: 0.0015 dollars give 1500.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500 USD"}));
    EXPECT_TRUE(Active("AdStandInFullScreen/Ad/BtClose"));
    auto* detail =
        eng::GameObject::Find("AdStandInFullScreen/Ad/Detail")->GetComponent<eng::Text>();
    EXPECT_EQ(detail->text(), "AdMob test interstitial");

    RunSeconds(60);
    EXPECT_EQ(events.size(), 3u) << "an interstitial waits for the player";
    Tap("AdStandInFullScreen/Ad/BtClose");
    Step();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(AdStandIns::FullScreenOpen());
    EXPECT_FALSE(Active("AdStandInFullScreen"));
}

TEST_F(MobileAdsTest, RewardedCountsDownThenRewardsThenOffersClose) {
    auto ad = Loaded<eng::RewardedAd>("unit-r");
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
    ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
    double openedAt = 0, rewardedAt = 0;
    // A second handler on the same event; both run. The time is taken inside the notification, so
    // the countdown is measured from the opening and not from the call to Show.
    ad->OnAdFullScreenContentOpened.Add([&] { openedAt = eng::Time::realtimeSinceStartup(); });
    ad->Show([&](const eng::Reward&) {
        events.push_back("reward");
        rewardedAt = eng::Time::realtimeSinceStartup();
    });
    Step();
    auto* countdown =
        eng::GameObject::Find("AdStandInFullScreen/Ad/Countdown")->GetComponent<eng::Text>();
    EXPECT_EQ(countdown->text(), "Reward in 5");
    EXPECT_FALSE(Active("AdStandInFullScreen/Ad/BtClose"));
    // Half of the five seconds are gone; the 2.5 left are shown as 3.
    RunSeconds(2.5);
    EXPECT_EQ(countdown->text(), "Reward in 3");
    // 5.5 seconds in total take the ad past its countdown, but with no tap it stays open, so
    // closed is not yet in the list.
    RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward"}));
    EXPECT_NEAR(rewardedAt - openedAt, AdStandIns::kRewardCountdown, 0.02);
    EXPECT_EQ(countdown->text(), "Reward granted");
    EXPECT_TRUE(Active("AdStandInFullScreen/Ad/BtClose"));
    Tap("AdStandInFullScreen/Ad/BtClose");
    Step();
    EXPECT_EQ(events.back(), "closed");
}

// Scripted shows: reward and close in one frame or in two, failure, an ad
// that never closes until the runner closes it.
TEST_F(MobileAdsTest, ScriptedShowOutcomes) {
    struct Case {
        const char* name;
        eng::ShowScript script;
        std::vector<std::string> expected;  // "frame:event", frames counted from the open
        // Set when the runner has to end the ad; its close then has no meaningful frame number.
        bool closeByHand;
    } cases[] = {
        {"together",
         Show(ShowOutcome::Complete, 1.0, 1.0),
         {"0:opened", "60:reward", "60:closed"},
         false},
        {"apart",
         Show(ShowOutcome::Complete, 1.0, 2.0),
         {"0:opened", "60:reward", "120:closed"},
         false},
        {"fail", Show(ShowOutcome::FailToShow), {"-:failed"}, false},
        {"stuck", Show(ShowOutcome::NeverCloses), {"0:opened", "-:closed"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        auto ad = Loaded<eng::RewardedAd>("unit-r");
        AdStandIns::ScriptShow(AdNetwork::AdMob, AdFormat::Rewarded, c.script);
        std::vector<std::string> got;
        int64_t opened = -1;
        // Writes the frames since the opening, as in "60:reward" for a script of 1.0 seconds. A
        // dash stands for an event with no such number: a show that failed before opening, or a
        // close made by hand.
        auto mark = [&](const std::string& what) {
            const bool untimed = opened < 0 || (what == "closed" && c.closeByHand);
            got.push_back((untimed ? std::string("-") : std::to_string(Frame() - opened)) + ":" +
                          what);
        };
        ad->OnAdFullScreenContentOpened.Add([&] {
            // Set before mark is called; otherwise the opening itself would be written as
            // "-:opened".
            opened = Frame();
            mark("opened");
        });
        ad->OnAdFullScreenContentClosed.Add([&] { mark("closed"); });
        ad->OnAdFullScreenContentFailed.Add([&](const eng::AdError&) { mark("failed"); });
        ad->Show([&](const eng::Reward&) { mark("reward"); });
        // 30 seconds outlast the longest script of 2 seconds, so the ad that is still open
        // afterwards is truly stuck, and it has given no reward either.
        RunSeconds(30);
        if (c.closeByHand) {
            EXPECT_TRUE(AdStandIns::FullScreenOpen());
            EXPECT_FALSE(Active("AdStandInFullScreen/Ad/BtClose")) << "no close button offered";
            EXPECT_TRUE(AdStandIns::CloseFullScreen());
            Step();
        }
        // The "together" case expects the reward ahead of the close although both fall on frame
        // 60, so the order within a frame counts.
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(AdStandIns::FullScreenOpen());
    }
}

TEST_F(MobileAdsTest, ShowsThatCannotHappenFailOnALaterFrame) {
    auto first = Loaded<eng::InterstitialAd>("a");
    auto second = Loaded<eng::AppOpenAd>("b");
    std::vector<std::string> failures;
    // Both ads write to one list, so a single entry also proves that the first show did not fail.
    second->OnAdFullScreenContentFailed.Add(
        [&](const eng::AdError& e) { failures.push_back(e.GetMessage()); });
    first->OnAdFullScreenContentFailed.Add(
        [&](const eng::AdError& e) { failures.push_back(e.GetMessage()); });
    first->Show();
    second->Show();  // one full-screen ad at a time
    EXPECT_TRUE(failures.empty());
    Step();
    EXPECT_EQ(failures, std::vector<std::string>{"An ad is already showing."});
    EXPECT_TRUE(second->CanShowAd()) << "a refused show does not use the ad up";
    // The first ad is still open here, yet the answer is about the ad itself, so the check for a
    // used ad comes before the check for an open one.
    first->Show();  // shown once already
    Step();
    EXPECT_EQ(failures.back(), "The ad has already been shown.");
}

TEST_F(MobileAdsTest, DestroyedOrDroppedAdsReportNothing) {
    auto ad = Loaded<eng::InterstitialAd>("a");
    int events = 0;
    ad->OnAdFullScreenContentOpened.Add([&] { events++; });
    ad->OnAdFullScreenContentClosed.Add([&] { events++; });
    ad->Show();
    // Destroyed before the frame that would report the opening, so neither event may arrive. The
    // test ad stays open apart from its owner, which is why the close still succeeds.
    ad->Destroy();
    Step();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(AdStandIns::CloseFullScreen()) << "the test ad itself still goes away";
    Step();
    EXPECT_EQ(events, 0);

    // A load answered after a reset never reaches its caller.
    auto r = LoadInterstitial("a");
    // The reset comes while the load is under way. Two seconds are longer than the default delay,
    // so a frame of -1 means that the answer was dropped.
    eng::Services::ResetAll();
    RunSeconds(2);
    EXPECT_EQ(r->frame, -1);
}

TEST_F(MobileAdsTest, BannerIsAStripOfItsReportedHeight) {
    // Delay and source keep their defaults; the revenue of 0.0025 is reported as 2500 millionths.
    AdStandIns::ScriptLoad(AdNetwork::AdMob, "unit-b", Script(LoadOutcome::Fill, -1, "", 0.0025));
    auto banner = eng::BannerView::Create("unit-b", eng::AdSize::Banner(), eng::AdPosition::Top);
    std::vector<std::string> events;
    banner->OnBannerAdLoaded.Add([&] { events.push_back("loaded"); });
    banner->OnAdImpressionRecorded.Add([&] { events.push_back("impression"); });
    banner->OnAdPaid.Add([&](const eng::AdValue& v) { events.push_back(std::to_string(v.Value)); });
    banner->OnAdClicked.Add([&] { events.push_back("clicked"); });
    // 540 pixels wide headless: a 360 dp phone at 1.5 pixels per dp.
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 75);
    banner->LoadAd({});
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
    RunSeconds(1);
    // A new view starts out visible, so impression and payment follow the load with no call to
    // Show.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "2500"}));
    ASSERT_EQ(AdStandIns::BannerStrips().size(), 1u);
    const eng::BannerStrip& strip = AdStandIns::BannerStrips()[0];
    EXPECT_TRUE(strip.top);
    EXPECT_FLOAT_EQ(strip.heightPx, 75);
    EXPECT_FLOAT_EQ(strip.widthPx, 480);
    eng::GameObject* g = eng::GameObject::Find("AdStandInBanners/Banner1");
    ASSERT_NE(g, nullptr);
    Step();
    EXPECT_NEAR(g->transform().rect().height, 75, 0.01);
    Tap("AdStandInBanners/Banner1");
    Step();
    EXPECT_EQ(events.back(), "clicked");

    banner->Hide();
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
    EXPECT_FALSE(Active("AdStandInBanners"));
    // Show brings the strip back at once without another load.
    banner->Show();
    EXPECT_EQ(AdStandIns::BannerStrips().size(), 1u);
    banner->Destroy();
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
}

TEST_F(MobileAdsTest, BannerSizesAndFailuresAndDroppedViews) {
    // FullWidth takes the screen's own width: 540 pixels at 1.5 are 360 dp.
    const auto adaptive = eng::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
        eng::AdSize::FullWidth);
    EXPECT_EQ(adaptive.Width, 360);
    EXPECT_EQ(adaptive.Height, 56);
    EXPECT_EQ(eng::AdSize::SmartBanner().Height, 50);

    // One script serves one load: the first load of the view fails and the second, on the same
    // view, gets the default fill.
    AdStandIns::ScriptLoad(AdNetwork::AdMob, AdFormat::Banner, Script(LoadOutcome::NoFill));
    auto banner = eng::BannerView::Create("unit-b", adaptive, eng::AdPosition::Bottom);
    int failedCode = -1;
    banner->OnBannerAdLoadFailed.Add([&](const eng::LoadAdError& e) { failedCode = e.GetCode(); });
    banner->LoadAd({});
    RunSeconds(1);
    EXPECT_EQ(failedCode, eng::LoadAdError::kNoFill);
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());

    banner->LoadAd({});
    RunSeconds(1);
    ASSERT_EQ(AdStandIns::BannerStrips().size(), 1u);
    EXPECT_FALSE(AdStandIns::BannerStrips()[0].top);
    EXPECT_FLOAT_EQ(AdStandIns::BannerStrips()[0].heightPx, 84);
    // Dropping the last pointer takes the place of Destroy; the strip is looked for after a
    // further frame.
    banner.reset();  // nobody holds the view any more
    Step();
    EXPECT_TRUE(AdStandIns::BannerStrips().empty());
    EXPECT_FALSE(Active("AdStandInBanners"));
}

}  // namespace
}  // namespace adtest
