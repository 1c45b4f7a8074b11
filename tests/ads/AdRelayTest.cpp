// The relay of adapter reports into the mediator's events: placements per
// kind, the level's show counters, the overlay, the hide events, and paid
// impressions to analytics and Adjust in their order.
#include <string>
#include <vector>

#include "ServingTestSupport.h"
#include "ads/VelaCommonPopupLoading.h"
#include "platform/Log.h"
#include "platform/services/Adjust.h"
#include "platform/services/FirebaseAnalytics.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"
#include "services/VelaLevelTracking.h"

namespace adstest {
namespace {

using VelaToolKit::SupportedAdvertisers;
using VelaToolKit::VelaCommonPopupLoading;
using Names = std::vector<std::string>;
using Op = void (Advertisements::*)(AdEventData);
using EventOf = Advertisements::AdEvent Advertisements::*;

// The tests call the mediator's Handle methods directly, in the role of an adapter, so no ad has
// to be loaded or shown for a report to arrive.
class RelayTest : public ServingTest {
  protected:
    // A level record for the show counters and the revenue.
    LevelEvent* StartLevel() {
        // The instance is used without a null check; the tests that call this have run StartAds
        // first.
        VelaFirebase* fb = VelaFirebase::Instance();
        if (!fb->levelTracking)
            fb->levelTracking = fb->gameObject()->AddComponent<VelaLevelTracking>();
        // A new record starts the counters afresh. The pointer returned points into the optional
        // that holds it, so it must not be used once that optional is reset.
        fb->levelTracking->eventLevelPlay = LevelEvent{};
        return &*fb->levelTracking->eventLevelPlay;
    }
};

TEST_F(RelayTest, EveryReportRaisesItsEventWithTheKindsPlacement) {
    struct Case {
        const char* name;
        // Reports and events are held as pointers to members, so one loop can drive every row. A
        // report added to the mediator is covered once it has a row here.
        Op op;
        EventOf event;
        const char* placement;  // what the listener sees
    };
    // Each kind gets a different text, so a report that takes the placement of another kind fails
    // its row.
    const char* inter = "popup_daily";
    const char* video = "store";
    const char* aoa = "start_game";
    const char* native = "quit";
    const char* own = "adapter's";  // banner and MREC keep theirs
    using A = Advertisements;
    // Some rows join names that are spelled differently: HandleNativeRequest raises
    // OnNativenRequest, and HandleRewardShowFailed raises OnRewardedShowFailed.
    const Case cases[] = {
        {"BannerCallLoad", &A::HandleBannerCallLoad, &A::OnBannerCallLoad, own},
        {"BannerRequest", &A::HandleBannerRequest, &A::OnBannerRequest, own},
        {"BannerLoaded", &A::HandleBannerLoaded, &A::OnBannerLoaded, own},
        {"BannerLoadFailed", &A::HandleBannerLoadFailed, &A::OnBannerLoadFailed, own},
        {"BannerCallShow", &A::HandleBannerCallShow, &A::OnBannerCallShow, own},
        {"BannerShow", &A::HandleBannerShow, &A::OnBannerShow, own},
        {"BannerClicked", &A::HandleBannerClicked, &A::OnBannerClicked, own},
        {"BannerOpen", &A::HandleBannerOpen, &A::OnBannerOpen, own},
        {"BannerPaid", &A::HandleBannerPaid, &A::OnBannerPaid, own},
        {"InterCallLoad", &A::HandleInterstitialCallLoad, &A::OnInterCallLoad, inter},
        {"InterRequest", &A::HandleInterstitialRequest, &A::OnInterRequest, inter},
        {"InterLoaded", &A::HandleInterstitialLoaded, &A::OnInterLoaded, inter},
        {"InterLoadFailed", &A::HandleInterstitialLoadFailed, &A::OnInterLoadFailed, inter},
        {"InterCallShow", &A::HandleInterstitialCallShow, &A::OnInterCallShow, inter},
        {"InterClicked", &A::HandleInterstitialClicked, &A::OnInterClicked, inter},
        {"InterOpen", &A::HandleInterstitialOpen, &A::OnInterOpen, inter},
        {"InterShowFailed", &A::HandleInterstitialShowFailed, &A::OnInterShowFailed, inter},
        {"InterClosed", &A::HandleInterstitialClosed, &A::OnInterClosed, inter},
        {"InterPaid", &A::HandleInterstitialPaid, &A::OnInterPaid, inter},
        {"RewardedCallLoad", &A::HandleRewardedCallLoad, &A::OnRewardedCallLoad, video},
        {"RewardedRequest", &A::HandleRewardedRequest, &A::OnRewardedRequest, video},
        {"RewardedLoaded", &A::HandleRewardedLoaded, &A::OnRewardedLoaded, video},
        {"RewardedLoadFailed", &A::HandleRewardedLoadFailed, &A::OnRewardedLoadFailed, video},
        {"RewardedCallShow", &A::HandleRewardedCallShow, &A::OnRewardedCallShow, video},
        {"RewardedClicked", &A::HandleRewardedClicked, &A::OnRewardedClicked, video},
        {"RewardedRecieve", &A::HandleRewardedRecieve, &A::OnRewardedRecieve, video},
        {"RewardedOpen", &A::HandleRewardedOpen, &A::OnRewardedOpen, video},
        {"RewardShowFailed", &A::HandleRewardShowFailed, &A::OnRewardedShowFailed, video},
        {"RewardedClosed", &A::HandleRewardedClosed, &A::OnRewardedClosed, video},
        {"RewardedPaid", &A::HandleRewardedPaid, &A::OnRewardedPaid, video},
        {"AppOpenCallLoad", &A::HandleAppOpenCallLoad, &A::OnAppOpenCallLoad, aoa},
        {"AppOpenRequest", &A::HandleAppOpenRequest, &A::OnAppOpenRequest, aoa},
        {"AppOpenLoaded", &A::HandleAppOpenLoaded, &A::OnAppOpenLoaded, aoa},
        {"AppOpenLoadFailed", &A::HandleAppOpenLoadFailed, &A::OnAppOpenLoadFailed, aoa},
        {"AppOpenCallShow", &A::HandleAppOpenCallShow, &A::OnAppOpenCallShow, aoa},
        {"AppOpenClicked", &A::HandleAppOpenClicked, &A::OnAppOpenClicked, aoa},
        {"AppOpenOpen", &A::HandleAppOpenOpen, &A::OnAppOpenOpen, aoa},
        {"AppOpenShowFailed", &A::HandleAppOpenShowFailed, &A::OnAppOpenShowFailed, aoa},
        {"AppOpenClosed", &A::HandleAppOpenClosed, &A::OnAppOpenClosed, aoa},
        {"AppOpenPaid", &A::HandleAppOpenPaid, &A::OnAppOpenPaid, aoa},
        {"NativeCallLoad", &A::HandleNativeCallLoad, &A::OnNativeCallLoad, native},
        {"NativeRequest", &A::HandleNativeRequest, &A::OnNativenRequest, native},
        {"NativeLoaded", &A::HandleNativeLoaded, &A::OnNativeLoaded, native},
        {"NativeOpen", &A::HandleNativeOpen, &A::OnNativeOpen, native},
        {"NativeLoadFailed", &A::HandleNativeAdLoadFailed, &A::OnNativeLoadFailed, native},
        {"NativeCallShow", &A::HandleNativeAdCallShow, &A::OnNativeCallShow, native},
        {"NativeClicked", &A::HandleNativeClicked, &A::OnNativeClicked, native},
        {"MrecCreate", &A::HandleMrecCreate, &A::OnMrecCreate, own},
        {"MrecLoad", &A::HandleMrecLoad, &A::OnMrecLoad, own},
        {"MrecLoaded", &A::HandleMrecLoaded, &A::OnMrecLoaded, own},
        {"MrecLoadFailed", &A::HandleMrecLoadFailed, &A::OnMrecLoadFailed, own},
        {"MrecClicked", &A::HandleMrecClicked, &A::OnMrecClicked, own},
        {"MrecPaid", &A::HandleMrecPaid, &A::OnMrecPaid, own},
        {"MrecOpened", &A::HandleMrecOpened, &A::OnMrecOpened, own},
        {"MrecClosed", &A::HandleMrecClosed, &A::OnMrecClosed, own},
    };
    Advertisements* ads = StartAds();
    // The mediator puts these fields in place of the placement that the report carries. An
    // interstitial report sent with "adapter's" reaches its listener with "popup_daily", while a
    // banner report keeps "adapter's".
    ads->positionShowInterstitial = inter;
    ads->positionShowRewarded = video;
    ads->positionShowAppOpen = aoa;
    ads->positionShowNativeAd = native;
    // Every event, so a report raising a neighbour's event shows up.
    std::vector<std::string> raised;
    // The listeners hold references to the list and to their own table row, so both have to
    // outlive the reports sent below.
    for (const Case& c : cases)
        (ads->*c.event).Add([&raised, &c](const AdEventData& d) {
            raised.push_back(std::string(c.name) + " " + d.AdPlacement + " " + d.AdAction);
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that the comparison sees the events of this one report.
        raised.clear();
        AdEventData data;
        data.AdPlacement = own;
        // The action is no field the mediator fills in, so it must come out as it went in. The
        // InterLoaded row, for example, expects "InterLoaded popup_daily step".
        data.AdAction = "step";
        data.AdPlatForm = "Admob";
        (ads->*c.op)(data);
        // Comparing with a list of one entry catches a missing event, a doubled one and a
        // neighbour's event alike.
        EXPECT_EQ(raised, Names{std::string(c.name) + " " + c.placement + " step"});
    }

    int showing = 0;
    ads->OnNativeShowing.Add([&] { showing++; });
    // This report takes no data and its event passes none, so it doesn't fit the table's types and
    // is checked by itself.
    ads->HandNativeShowing();
    EXPECT_EQ(showing, 1);
}

TEST_F(RelayTest, ShowsAreCountedInTheCurrentLevel) {
    Advertisements* ads = StartAds();
    // No level record: nothing to count, nothing breaks.
    ads->HandleInterstitialOpen({});
    // Both reports sent before the record exists must stay uncounted. Had they been kept for
    // later, the totals below would be 3 interstitials and 2 natives.
    ads->HandNativeShowing();

    LevelEvent* level = StartLevel();
    // The report that counts differs by kind: loaded for banner and MREC, open for the
    // interstitial, closed for rewarded and app open, and the showing call for native.
    ads->HandleBannerLoaded({});
    ads->HandleInterstitialOpen({});
    // The second open shows that the counter adds up and is not just set to 1.
    ads->HandleInterstitialOpen({});
    ads->HandleRewardedClosed({});
    ads->HandleAppOpenClosed({});
    ads->HandNativeShowing();
    ads->HandleMrecLoaded({});
    // Other reports count nothing.
    ads->HandleInterstitialClosed({});
    // Rewarded and app open count when they close. Counting their opening as well would make one
    // show into two.
    ads->HandleRewardedOpen({});
    ads->HandleAppOpenOpen({});
    ads->HandleBannerShow({});
    EXPECT_EQ(level->bannerShow, 1);
    EXPECT_EQ(level->interShow, 2);
    EXPECT_EQ(level->videoReward, 1);
    EXPECT_EQ(level->aoaShow, 1);
    EXPECT_EQ(level->nativeShow, 1);
    EXPECT_EQ(level->mrecShow, 1);
}

TEST_F(RelayTest, OpenFailedAndClosedReportsTakeTheOverlayAwayAndEndTheShow) {
    struct Case {
        const char* name;
        Op op;
        // The overlay is put up before each report, so this tells whether that report took it
        // down. The three closed rows expect it to stay as it was.
        bool overlayOff;
        // An empty list means that none of the events this test listens to was raised.
        // RewardedOpen does raise its own event, but no listener for it is added here.
        Names sequence;  // events in the order raised
    };
    using A = Advertisements;
    // The two endings run in opposite order: after a failed show the hide event comes before the
    // failure event, after a closed ad it comes last. Listeners that act on both depend on this.
    const Case cases[] = {
        {"InterOpen", &A::HandleInterstitialOpen, true, {"InterOpen"}},
        {"InterShowFailed",
         &A::HandleInterstitialShowFailed,
         true,
         {"AdHide Interstitial", "InterShowFailed"}},
        {"InterClosed",
         &A::HandleInterstitialClosed,
         false,
         {"InterClosed", "AdHide Interstitial"}},
        {"InterLoaded", &A::HandleInterstitialLoaded, false, {}},
        {"RewardedOpen", &A::HandleRewardedOpen, true, {}},
        {"RewardShowFailed",
         &A::HandleRewardShowFailed,
         true,
         {"AdHide Rewarded", "RewardedShowFailed"}},
        {"RewardedClosed", &A::HandleRewardedClosed, false, {"RewardedClosed", "AdHide Rewarded"}},
        {"AppOpenCallLoad", &A::HandleAppOpenCallLoad, true, {}},
        {"AppOpenRequest", &A::HandleAppOpenRequest, true, {}},
        {"AppOpenLoaded", &A::HandleAppOpenLoaded, false, {}},
        {"AppOpenOpen", &A::HandleAppOpenOpen, true, {}},
        {"AppOpenShowFailed",
         &A::HandleAppOpenShowFailed,
         true,
         {"AdHide AppOpen", "AppOpenShowFailed"}},
        {"AppOpenClosed", &A::HandleAppOpenClosed, false, {"AppOpenClosed", "AdHide AppOpen"}},
    };
    Advertisements* ads = StartAds();
    Names seen;
    // The name is copied into the returned listener, since the parameter is gone by the time a
    // report arrives; the list is shared by reference.
    auto note = [&seen](const char* name) {
        return [&seen, name](const AdEventData&) { seen.push_back(name); };
    };
    ads->OnInterOpen.Add(note("InterOpen"));
    ads->OnInterShowFailed.Add(note("InterShowFailed"));
    ads->OnInterClosed.Add(note("InterClosed"));
    ads->OnRewardedShowFailed.Add(note("RewardedShowFailed"));
    ads->OnRewardedClosed.Add(note("RewardedClosed"));
    ads->OnAppOpenShowFailed.Add(note("AppOpenShowFailed"));
    ads->OnAppOpenClosed.Add(note("AppOpenClosed"));
    // One hide event serves the three kinds and passes the kind along, so its name is added to the
    // entry to tell them apart.
    ads->OnAdHide.Add([&](SupportedAdTypes k) { seen.push_back("AdHide " + ToString(k)); });
    VelaCommonPopupLoading* overlay = VelaCommonPopupLoading::Get();
    ASSERT_NE(overlay, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Shown anew for each row, because the row before may have taken it down, and the check
        // below would then pass without the report doing anything.
        overlay->ShowLoading(true, 20);
        (ads->*c.op)(AdEventData{});
        EXPECT_EQ(overlay->IsShowing(), !c.overlayOff);
        EXPECT_EQ(seen, c.sequence);
    }
    // The last row leaves the overlay showing, so it is taken down here.
    overlay->HideLoading();
}

TEST_F(RelayTest, PaidImpressionsReachListenersTheLevelAnalyticsAndAdjustInOrder) {
    Advertisements* ads = StartAds();
    VelaFirebase* fb = VelaFirebase::Instance();
    fb->analytics = fb->gameObject()->AddComponent<VelaAnalytics>();
    // The first two switches let events through to Firebase. The debug switches here and on the
    // Adjust component are for the log lines that the sink below waits for.
    fb->analytics->EnableAnalytics = true;
    fb->analytics->IsFirebaseInitialized = true;
    fb->analytics->EnableDebug = true;
    fb->adjust = fb->gameObject()->AddComponent<VelaToolKit::VelaAdjust>();
    fb->adjust->EnableAdjust = true;
    fb->adjust->enableDebug = true;
    LevelEvent* level = StartLevel();
    // Starting at 0.5 shows that the impression is added and does not replace the sum. Both 0.5
    // and 0.25 are exact in binary, so the doubles can be compared for equality.
    level->revenueInLevel = 0.5;

    // What had happened when each step was heard of.
    struct Seen {
        std::string what;
        double revenue;
        size_t analytics;
        size_t adjust;
    };
    std::vector<Seen> seen;
    // Each entry keeps the revenue and the number of recorded events at that moment. The order of
    // the steps is then proved by these numbers as well as by the order of the entries.
    auto snapshot = [&](std::string what) {
        seen.push_back({std::move(what), level->revenueInLevel,
                        eng::FirebaseAnalytics::Events().size(), eng::Adjust::AdRevenues().size()});
    };
    // Analytics and Adjust are followed through their log lines. The closing tag is part of the
    // text searched for, so the general "ad_impression" event does not add a second analytics
    // entry.
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) {
        if (line.find("[<color=yellow>ad_impression_admob</color>]") != std::string_view::npos)
            snapshot("analytics");
        if (line.find("[<color=yellow>LogRevenue</color>]") != std::string_view::npos)
            snapshot("adjust");
    });
    std::string paidArgs;
    ads->OnPaid.Add([&](const std::string& network, const std::string& type, const AdPaidData& d) {
        paidArgs = network + " " + type + " " + d.AdUnit;
        snapshot("listener");
    });

    AdPaidData paid;
    paid.Value = 0.25;
    // The same amount in millionths: 0.25 times 1,000,000 is 250,000. The level's revenue is
    // summed from Value, as 0.5 + 0.25 = 0.75 below shows.
    paid.MicroValue = 250000;
    paid.CurrencyCode = "USD";
    paid.AdUnit = "unit-inter";
    paid.Mediation = "admob-network";
    ads->HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::Interstitial, paid);
    // The sink holds references to local variables, so it has to be removed before they go out of
    // scope.
    eng::Log::SetSink(nullptr);

    EXPECT_EQ(paidArgs, "Admob Interstitial unit-inter");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "listener");
    // The listener runs before the level's sum changes, so it still sees 0.5; the analytics step
    // after it already sees 0.75.
    EXPECT_EQ(seen[0].revenue, 0.5);
    EXPECT_EQ(seen[0].analytics, 0u);
    EXPECT_EQ(seen[1].what, "analytics");
    EXPECT_EQ(seen[1].revenue, 0.75);
    EXPECT_EQ(seen[1].adjust, 0u);
    EXPECT_EQ(seen[2].what, "adjust");
    // Both analytics events are recorded before Adjust logs its revenue.
    EXPECT_EQ(seen[2].analytics, 2u);
    EXPECT_EQ(level->revenueInLevel, 0.75);

    // A reference, not a copy, so the size check after the second impression sees the events added
    // since.
    const auto& events = eng::FirebaseAnalytics::Events();
    ASSERT_EQ(events.size(), 2u);
    // One impression gives two events, first the one named for the network and then the general
    // one.
    EXPECT_EQ(events[0].name, "ad_impression_admob");
    EXPECT_EQ(events[1].name, "ad_impression");
    const eng::AnalyticsParameter* format = events[0].Find("ad_format");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(std::get<std::string>(format->value), "Interstitial");
    ASSERT_EQ(eng::Adjust::AdRevenues().size(), 1u);
    const eng::AdjustAdRevenue& revenue = eng::Adjust::AdRevenues()[0];
    // The source is chosen by network, "admob_sdk" here and "applovin_max_sdk" for the second
    // impression, while the Mediation text goes into the revenue's network field.
    EXPECT_EQ(revenue.source, "admob_sdk");
    EXPECT_EQ(revenue.revenue, 0.25);
    EXPECT_EQ(revenue.currency, "USD");
    EXPECT_EQ(revenue.adRevenueNetwork, "admob-network");
    EXPECT_EQ(revenue.adRevenueUnit, "unit-inter");

    // Without a level record the impression still reaches both.
    fb->levelTracking->eventLevelPlay.reset();
    // The record that "level" points into is gone from here on, so the checks below look at the
    // events and the revenues alone.
    paid.AdUnit = "unit-max";
    ads->HandlePaidEvent(SupportedAdvertisers::AppLovin, SupportedAdTypes::Rewarded, paid);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].name, "ad_impression_max");
    ASSERT_EQ(eng::Adjust::AdRevenues().size(), 2u);
    EXPECT_EQ(eng::Adjust::AdRevenues()[1].source, "applovin_max_sdk");
    EXPECT_EQ(eng::Adjust::AdRevenues()[1].adRevenuePlacement, "Rewarded");
}

TEST_F(RelayTest, PaidImpressionsWithoutTrackingStillReachListeners) {
    Advertisements* ads = StartAds();
    int paid = 0;
    // This test attaches neither analytics nor Adjust, so the listener is the one receiver left
    // and both services must record nothing.
    ads->OnPaid.Add([&](const std::string&, const std::string&, const AdPaidData&) { paid++; });
    ads->HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::Banner, AdPaidData{});
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(eng::FirebaseAnalytics::Events().empty());
    EXPECT_TRUE(eng::Adjust::AdRevenues().empty());
}

TEST_F(RelayTest, ALevelEndCarriesTheAdsShownSinceItsStart) {
    Advertisements* ads = StartAds();
    VelaFirebase* fb = VelaFirebase::Instance();
    fb->analytics = fb->gameObject()->AddComponent<VelaAnalytics>();
    fb->analytics->EnableAnalytics = true;
    fb->analytics->IsFirebaseInitialized = true;
    if (!fb->levelTracking) fb->levelTracking = fb->gameObject()->AddComponent<VelaLevelTracking>();
    VelaLevelTracking* tracking = fb->levelTracking.get();

    ads->HandleInterstitialOpen({});  // before any level: counted nowhere
    // A report alone never creates a record; one exists from LogLevelStart on.
    EXPECT_FALSE(tracking->eventLevelPlay.has_value());
    tracking->LogLevelStart(2, 0, -1, -1);
    ads->HandleInterstitialOpen({});
    ads->HandleRewardedClosed({});
    AdPaidData paid;
    paid.Value = 0.25;
    ads->HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::Interstitial, paid);
    tracking->LogLevelEnd(1);
    const eng::AnalyticsEvent* end = nullptr;
    // The pointer leads into the recorded events, so the checks on it come before anything else is
    // logged.
    for (const auto& e : eng::FirebaseAnalytics::Events())
        if (e.name == "level_end") end = &e;
    ASSERT_NE(end, nullptr);
    // The value is a variant, and two variants are equal when they hold the same type as well as
    // the same number: counts are int64_t and revenue is a double. The result is 1 although two
    // interstitials opened, since the first came before the start.
    EXPECT_EQ(end->Find("inter_show")->value, eng::AnalyticsValue(int64_t(1)));
    EXPECT_EQ(end->Find("video_reward")->value, eng::AnalyticsValue(int64_t(1)));
    EXPECT_EQ(end->Find("revenue_in_level")->value, eng::AnalyticsValue(0.25));

    // Shows after the end count in the next record.
    ads->HandleInterstitialOpen({});
    // Ending the level started a new count: without it this would be 2, and the revenue below
    // would still be 0.25.
    EXPECT_EQ(tracking->interShow(), 1);
    EXPECT_EQ(tracking->revenueInLevel(), 0);
}

}  // namespace
}  // namespace adstest
