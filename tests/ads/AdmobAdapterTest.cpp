// The AdMob adapter over the mobile-ads stand-in: start-up and loads, the
// retry back-off and the focus reload, the offline lock, the deferred
// notifications, shows that cannot happen, paid records, request extras
// (consent, child-directed, collapsible), banner states, app-open expiry and
// the consent form.
#include <cmath>
#include <string>
#include <vector>

#include "AdapterTestSupport.h"
#include "ads/adapters/DeviceUtility.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/MobileAds.h"
#include "platform/services/DeviceProfile.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdNetwork;
using eng::AdStandIns;
using eng::LoadOutcome;
using VelaToolKit::CustomAdmob;
using Kind = VelaToolKit::FullScreenKind;
using Strings = std::vector<std::string>;

// StartAdmob returns right after the mediator's Initialize, when loads may still be outstanding.
// StartLoaded goes on until the interstitial, rewarded and app-open ads are ready and then empties
// the record, so a test built on it reads only the steps it causes itself.
class AdmobTest : public AdapterTest {
  protected:
    // AdMob alone, so its steps are all there is to read.
    Advertisements* StartAdmob(const std::function<void(nlohmann::json&)>& edit = nullptr,
                               bool storeConsent = true) {
        return StartAds(
            [&](nlohmann::json& j) {
                // Switched off before the caller's edit runs, so an edit could still turn it back
                // on. Entry 0 is AdMob's own, the one the child-directed test changes.
                j["advertiserSettings"][1]["useSDK"] = false;
                if (edit) edit(j);
            },
            storeConsent);
    }
    // Started, with its three full-screen ads loaded.
    CustomAdmob* StartLoaded(const std::function<void(nlohmann::json&)>& edit = nullptr) {
        StartAdmob(edit);
        CustomAdmob* a = Admob();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this one returns the adapter.
        EXPECT_NE(a, nullptr);
        EXPECT_TRUE(StepUntil([a] {
            return a->IsInterstitialAvailable() && a->IsRewardVideoAvailable() &&
                   a->IsAppOpenAvailable();
        }));
        ClearSeen();
        return a;
    }
};

TEST_F(AdmobTest, StartsTheSdkAndLoadsAppOpenInterstitialRewardedInThatOrder) {
    StartAdmob();
    CustomAdmob* a = Admob();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->initialized);
    EXPECT_EQ(a->slots[Kind::Interstitial].id, "local-admob-idInterstitial");
    EXPECT_TRUE(eng::MobileAds::RaisesAdEventsOnMainThread());
    // Test devices are off: one empty id.
    EXPECT_EQ(eng::MobileAds::GetRequestConfiguration().testDeviceIds, Strings{""});
    EXPECT_TRUE(Seen("Admob").empty());  // loads wait for the SDK's completion

    // Rewarded is the last of the three to load, so its loaded line marks the end of the start-up
    // sequence. The expected list also shows that all three requests leave before the first answer
    // comes back.
    ASSERT_TRUE(StepUntil([&] { return Seen("Admob reward loaded").size() == 1; }));
    EXPECT_EQ(Seen("Admob"),
              (Strings{"Admob appopen call_load", "Admob appopen request", "Admob inter call_load",
                       "Admob inter request", "Admob reward call_load", "Admob reward request",
                       "Admob appopen loaded", "Admob inter loaded", "Admob reward loaded"}));
    EXPECT_EQ(SeenSteps("Admob inter loaded")[0].data.AdSource, "AdMob Network");
    EXPECT_EQ(SeenSteps("Admob inter loaded")[0].data.AdUnitName, "local-admob-idInterstitial");

    // A second start only refreshes the copied settings.
    Advertisements::Instance()->maxRetryLoadAd = 3;
    // The last argument is empty, yet the interstitial id from the first start survives and the
    // SDK's own initialize call is still counted once. Only the retry limit and the consent are
    // taken over; a denied consent is kept as the text "0".
    a->InitializeAds(UserConsent::Deny, UserConsent::Deny, {});
    EXPECT_EQ(a->maxRetryCount, 3);
    EXPECT_EQ(a->consent, "0");
    EXPECT_EQ(a->slots[Kind::Interstitial].id, "local-admob-idInterstitial");
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AdMob, "MobileAds.Initialize"), 1u);
}

TEST_F(AdmobTest, UnitIdsAndKeysStayOutOfTheLog) {
    // Debug lines on, both networks, and every kind of step: loads, a failed
    // load, banners, a show with its paid impression and its close.
    QueueLoads(AdNetwork::AdMob, AdFormat::Rewarded, LoadOutcome::NoFill, 1);
    // The failures are queued before the start because the first load of each type uses them up.
    // They bring the error lines into the log next to those of successful loads.
    QueueLoads(AdNetwork::AppLovin, AdFormat::Interstitial, LoadOutcome::NoFill, 1);
    StartAds();
    ASSERT_TRUE(StepUntil([&] { return Seen("AppLovin reward loaded").size() == 1; }));
    Admob()->ShowBanner([](bool) {});
    Max()->ShowBanner([](bool) {});
    Admob()->ShowInterstitial([] {});
    // The frames between show and close let the open and paid steps arrive, so their lines are in
    // the log as well before it is searched.
    Run(2);
    AdStandIns::CloseFullScreen();
    Run(0.5);
    Max()->ShowRewardVideo([](bool) {});
    Run(7);
    AdStandIns::CloseFullScreen();
    Run(1);
    // These positive checks come first for a reason: the two absence checks below would also pass
    // on an empty log, so the test first proves that the id line, the failed load and the paid
    // step really happened.
    EXPECT_TRUE(HasLine("Admob Interstitial ID: set"));
    EXPECT_TRUE(HasLine("APPID: "));
    EXPECT_FALSE(Seen("Admob reward load_failed").empty());
    EXPECT_FALSE(Seen("AppLovin reward paid").empty());
    EXPECT_FALSE(Mentions("local-admob-"));
    EXPECT_FALSE(Mentions("local-applovin-"));
}

TEST_F(AdmobTest, RemoteKeysReplaceTheUnitIdsTheyName) {
    // Only the rewarded id is filled in, so the interstitial keeps its local one: an id left empty
    // in the remote key replaces nothing. The key has to be in place before the start, since that
    // is when the slots take their ids.
    VelaToolKit::AdKey key;
    key.rewarded_id = "remote-rewarded";
    Remote()->AdmobKey = key;
    StartAdmob();
    EXPECT_EQ(Admob()->slots[Kind::Rewarded].id, "remote-rewarded");
    EXPECT_EQ(Admob()->slots[Kind::Interstitial].id, "local-admob-idInterstitial");
}

TEST_F(AdmobTest, FailedLoadsRetryAfterTwoToTheNSecondsThenRestUntilFocus) {
    // Twelve failures cover the first load, its ten retries and the first reload on focus. The
    // thirteenth load finds none queued and succeeds, which is what the end of the test relies on.
    QueueLoads(AdNetwork::AdMob, AdFormat::Interstitial, LoadOutcome::NoFill, 12);
    StartAdmob();
    CustomAdmob* a = Admob();
    // The ten waits add up to 2 + 4 + 8 + 16 + 32 + 5 * 64 = 382 seconds, so 400 leaves 18 for the
    // eleven loads themselves.
    Run(400);
    const auto loads = SeenSteps("Admob inter call_load");
    const auto fails = SeenSteps("Admob inter load_failed");
    ASSERT_EQ(loads.size(), 11u);  // the first load and ten retries
    ASSERT_EQ(fails.size(), 11u);
    // The wait is two to the power of the retry number, with the exponent held at 6: the fifth
    // retry waits 32 seconds, and the sixth to the tenth 64 each. It is measured from the failure,
    // not from the load before it.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
    for (int i = 0; i < 10; i++)
        // One frame for the per-frame step that schedules the retry.
        EXPECT_NEAR(loads[i + 1].time - fails[i].time, expected[i], 2.5 * kFrame) << i;
    EXPECT_EQ(a->slots[Kind::Interstitial].retry, 10);
    EXPECT_FALSE(a->IsInvoking("LoadInterstitial"));
    EXPECT_EQ(fails[0].data.AdErrorMessage, "No fill.");
    EXPECT_TRUE(HasLine("Admob Interstitial Load Failed, Retry Number [9]"));
    EXPECT_TRUE(Mentions("Load error string: "));

    // Resting: nothing more without focus; focus loads it again.
    Run(100);
    EXPECT_EQ(SeenSteps("Admob inter call_load").size(), 11u);
    eng::Engine::Get().SendFocus(true);
    // No frame runs between the focus and this check, so the load has to start inside the focus
    // handling itself.
    EXPECT_EQ(SeenSteps("Admob inter call_load").size(), 12u);
    ASSERT_TRUE(StepUntil([&] { return SeenSteps("Admob inter load_failed").size() == 12u; }));
    // A focus failure finds no retry left either; the next focus tries again.
    Run(100);
    EXPECT_EQ(SeenSteps("Admob inter call_load").size(), 12u);
    eng::Engine::Get().SendFocus(true);
    ASSERT_TRUE(StepUntil([&] { return a->IsInterstitialAvailable(); }));
    EXPECT_EQ(a->slots[Kind::Interstitial].retry, 0);
    // With an ad ready, focus loads nothing.
    eng::Engine::Get().SendFocus(true);
    // Thirteen is the eleven loads of the back-off plus the two that focus started; the third
    // focus adds none.
    EXPECT_EQ(SeenSteps("Admob inter call_load").size(), 13u);
}

TEST_F(AdmobTest, FocusLoadsNothingWhileARetryIsWaiting) {
    QueueLoads(AdNetwork::AdMob, AdFormat::Rewarded, LoadOutcome::NoFill, 2);
    // With a limit of one, the type gives up after the first load and a single retry, which is why
    // two failures are queued.
    StartAdmob([](nlohmann::json& j) { j["MaxRetryLoadAd"] = 1; });
    CustomAdmob* a = Admob();
    ASSERT_TRUE(StepUntil([&] { return Seen("Admob reward load_failed").size() == 1; }));
    // The failure is recorded first and the retry is scheduled by the per-frame step, so one more
    // frame is needed before the pending call can be seen.
    Step();
    ASSERT_TRUE(a->IsInvoking("LoadRewardedVideo"));
    // The counter has already reached the limit although the last retry has not run yet. The
    // counter alone therefore cannot tell that a type has given up; the pending call must be
    // checked too, or focus would start a second load beside the retry.
    ASSERT_EQ(a->slots[Kind::Rewarded].retry, a->maxRetryCount);
    eng::Engine::Get().SendFocus(true);
    EXPECT_EQ(Seen("Admob reward call_load").size(), 1u);
    // The retry runs and fails: now the type has given up, and focus reloads it.
    ASSERT_TRUE(StepUntil([&] { return Seen("Admob reward load_failed").size() == 2; }, 400));
    Step();
    EXPECT_FALSE(a->IsInvoking("LoadRewardedVideo"));
    eng::Engine::Get().SendFocus(true);
    // The first load, the one retry and the reload on focus make three.
    EXPECT_EQ(Seen("Admob reward call_load").size(), 3u);
}

TEST_F(AdmobTest, OfflineLoadsWaitForTheConnectionAndResetTheRetries) {
    // Set before the start, so that the very first loads meet the missing connection. They are
    // held back before any event is raised and before the SDK is called, and leave only the lock
    // on each slot.
    SetOffline(true);
    StartAdmob();
    CustomAdmob* a = Admob();
    Run(2);
    EXPECT_TRUE(Seen("Admob").empty());
    EXPECT_TRUE(a->slots[Kind::Interstitial].lockReload);
    EXPECT_TRUE(a->slots[Kind::Rewarded].lockReload);
    EXPECT_TRUE(a->slots[Kind::AppOpen].lockReload);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AdMob, "RewardedAd.Load"), 0u);
    // A count planted by hand shows that a locked slot is reset on the next frame. Failures from
    // before the connection was lost then do not shorten the run of retries after it.
    a->slots[Kind::Rewarded].retry = 4;
    Step();
    EXPECT_EQ(a->slots[Kind::Rewarded].retry, 0);

    SetOffline(false);
    // One frame after the connection returns, the lock is gone and each type has loaded exactly
    // once. If the lock outlived the load, later frames would start it again.
    Step();
    EXPECT_FALSE(a->slots[Kind::Rewarded].lockReload);
    EXPECT_EQ(Seen("Admob reward call_load").size(), 1u);
    EXPECT_EQ(Seen("Admob inter call_load").size(), 1u);
    EXPECT_EQ(Seen("Admob appopen call_load").size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return a->IsRewardVideoAvailable(); }));
}

TEST_F(AdmobTest, ARewardAndACloseInOneFrameReportTheCloseFirst) {
    CustomAdmob* a = StartLoaded();
    eng::ShowScript script;
    script.outcome = eng::ShowOutcome::Complete;
    // Equal values make the reward and the close fall into the same frame, the case in which their
    // order could be mixed up. The script must be queued before the show that uses it.
    script.rewardAfter = 1;
    script.closeAfter = 1;
    AdStandIns::ScriptShow(AdNetwork::AdMob, AdFormat::Rewarded, script);
    a->ShowRewardVideo([this](bool done) { Mark(done ? "reward true" : "reward false"); });
    ASSERT_TRUE(StepUntil([&] { return !Seen("reward true").empty(); }, 200));
    Step();
    // The interstitial and app-open lines are left out, and the test's own mark is kept by exact
    // match because it does not start with the platform name.
    std::vector<std::string> order;
    for (const auto& line : Seen(""))
        if (line.rfind("Admob reward", 0) == 0 || line.rfind("Admob paid", 0) == 0 ||
            line == "reward true")
            order.push_back(line);
    // The paid notification is handled at once, the open one on the next frame.
    EXPECT_EQ(order, (Strings{"Admob reward call_show", "Admob paid Rewarded", "Admob reward paid",
                              "Admob reward open", "Admob reward closed", "Admob reward call_load",
                              "Admob reward request", "reward true", "Admob reward receive"}));
    // The callback is dropped once it has run, so a later close cannot give the reward a second
    // time.
    EXPECT_FALSE(a->OnCompleteMethod);
}

TEST_F(AdmobTest, AnInterstitialCloseRunsTheGameFirstThenReportsThenReloads) {
    CustomAdmob* a = StartLoaded();
    a->ShowInterstitial([this] { Mark("continuation"); });
    ASSERT_TRUE(StepUntil([&] { return AdStandIns::FullScreenOpen(); }));
    Step(3);
    // The open notification is handled one frame after it came.
    EXPECT_EQ(Seen("Admob inter open").size(), 1u);
    // Emptied after the open step, so that the list below holds the close and what follows from it
    // and nothing else.
    ClearSeen();
    ASSERT_TRUE(AdStandIns::CloseFullScreen());
    ASSERT_TRUE(StepUntil([&] { return !Seen("continuation").empty(); }));
    EXPECT_EQ(Seen(""), (Strings{"continuation", "Admob inter closed", "Admob inter call_load",
                                 "Admob inter request"}));
    // The three frames stepped while the ad was open give the duration a value above zero.
    EXPECT_GT(SeenSteps("Admob inter closed")[0].data.AdDuration, 0);
}

TEST_F(AdmobTest, AShowThatCannotHappenRunsTheContinuationAndReportsAFailedShow) {
    // A load that never answers leaves its type unavailable without a failure, so no retry is
    // scheduled that could blur the record. The rewarded ad loads as usual, and since it is
    // requested last, its arrival shows that the other two requests are already out.
    QueueLoads(AdNetwork::AdMob, AdFormat::Interstitial, LoadOutcome::NeverAnswers, 1);
    QueueLoads(AdNetwork::AdMob, AdFormat::AppOpen, LoadOutcome::NeverAnswers, 1);
    StartAdmob();
    CustomAdmob* a = Admob();
    ASSERT_TRUE(StepUntil([&] { return a->IsRewardVideoAvailable(); }));
    ClearSeen();
    int interClosed = 0, appOpenClosed = 0;
    std::string network;
    a->ShowInterstitial([&] { interClosed++; });
    // The two forms of the interstitial call differ in their continuation: this one is handed the
    // network's name. Both must run even though nothing was shown, or the game would wait forever
    // for an ad that never opened.
    a->ShowInterstitial([&](std::string n) { network = n; });
    a->ShowAppOpenAd([&] { appOpenClosed++; });
    // After the mediator's own show steps, never inside them.
    EXPECT_EQ(interClosed + appOpenClosed, 0);
    Step();
    EXPECT_EQ(interClosed, 1);
    EXPECT_EQ(appOpenClosed, 1);
    EXPECT_EQ(network, "Admob");
    EXPECT_EQ(Seen(""), (Strings{"Admob inter show_failed", "Admob inter show_failed",
                                 "Admob appopen show_failed"}));
    // Loads still on their way are not doubled.
    Run(1);
    EXPECT_TRUE(Seen("Admob inter call_load").empty());
    EXPECT_TRUE(Seen("Admob appopen call_load").empty());
    // The extra frames would bring to light a continuation that is kept and run again.
    Step(5);
    EXPECT_EQ(interClosed, 1);
}

TEST_F(AdmobTest, PaidImpressionsCarryMicrosAndTheirSingleDivision) {
    // A revenue of 1.5 arrives as 1.5 * 1000000 = 1500000 micros. DefaultValue and MicroValue keep
    // that number, and only Value is divided, once, back to 1.5; a second division would give
    // 0.0000015.
    QueueLoads(AdNetwork::AdMob, AdFormat::Interstitial, LoadOutcome::Fill, 1, 1.5);
    QueueLoads(AdNetwork::AdMob, AdFormat::AppOpen, LoadOutcome::Fill, 1, 0.25);
    CustomAdmob* a = StartLoaded();
    a->ShowInterstitial([] {});
    ASSERT_TRUE(StepUntil([&] { return !Seen("Admob inter paid").empty(); }));
    const AdPaidData& d = a->slots[Kind::Interstitial].paidData;
    EXPECT_DOUBLE_EQ(d.DefaultValue, 1500000);
    EXPECT_DOUBLE_EQ(d.MicroValue, 1500000);
    EXPECT_DOUBLE_EQ(d.Value, 1.5);
    EXPECT_EQ(d.Precision, "Estimated");
    EXPECT_EQ(d.CurrencyCode, "USD");
    EXPECT_EQ(d.AdUnit, "local-admob-idInterstitial");
    EXPECT_EQ(d.Mediation, "AdMob Network");
    EXPECT_DOUBLE_EQ(SeenSteps("Admob inter paid")[0].data.AdPaidValue, 1.5);
    EXPECT_TRUE(HasLine("Interstitial received a paid event. (currency: USD, value: 1500000"));
    // Revenue first, then the event.
    EXPECT_EQ(Seen("Admob paid Interstitial").size(), 1u);
    // The event reads "Admob inter paid" and the revenue "Admob paid Interstitial". No single
    // prefix picks out just these two, so the lines are searched for the word instead.
    Strings paid;
    for (const auto& l : Seen("Admob"))
        if (l.find("paid") != std::string::npos) paid.push_back(l);
    EXPECT_EQ(paid, (Strings{"Admob paid Interstitial", "Admob inter paid"}));

    // The interstitial is closed and its close steps are given frames to finish before the record
    // is emptied, so they cannot mix with those of the app-open ad.
    AdStandIns::CloseFullScreen();
    Step(3);
    ClearSeen();
    a->ShowAppOpenAd([] {});
    ASSERT_TRUE(StepUntil([&] { return !Seen("Admob paid AppOpen").empty(); }));
    paid.clear();
    for (const auto& l : Seen("Admob"))
        if (l.find("paid") != std::string::npos) paid.push_back(l);
    // App-open ads report the event before the revenue.
    EXPECT_EQ(paid, (Strings{"Admob appopen paid", "Admob paid AppOpen"}));
    EXPECT_FLOAT_EQ(float(a->slots[Kind::AppOpen].paidData.Value), 0.25f);
}

TEST_F(AdmobTest, ConsentDenyAloneSetsTheNonPersonalisedExtras) {
    struct Case {
        UserConsent consent, ccpa;
        const char* npa;
        const char* rdp;
    };
    // Unset counts like Accept: only an explicit Deny turns a flag to "1". The two answers stay
    // apart, as the last two rows show: a denied consent moves npa alone, and a denied CCPA moves
    // rdp alone.
    const Case cases[] = {{UserConsent::Unset, UserConsent::Unset, "0", "0"},
                          {UserConsent::Accept, UserConsent::Unset, "0", "0"},
                          {UserConsent::Deny, UserConsent::Unset, "1", "0"},
                          {UserConsent::Accept, UserConsent::Deny, "0", "1"}};
    StartAdmob();
    CustomAdmob* a = Admob();
    for (const Case& c : cases) {
        a->UpdateConsent(c.consent, c.ccpa);
        // The request is built directly and never sent, so each row can be checked without a load
        // or a frame. UpdateConsent has to come first, as the extras are taken from the consent
        // held at that moment.
        const eng::AdRequest r = a->CreateRequest(SupportedAdTypes::Interstitial);
        EXPECT_EQ(r.Extra("npa"), std::string(c.npa)) << ToString(c.consent);
        EXPECT_EQ(r.Extra("rdp"), std::string(c.rdp)) << ToString(c.ccpa);
        EXPECT_EQ(r.Extra("is_designed_for_families"), std::string("false"));
        EXPECT_FALSE(r.Extra("collapsible"));
    }
    EXPECT_TRUE(HasLine("Admob Update consent to Accept and CCPA Deny"));
}

TEST_F(AdmobTest, StoredDenyReachesTheFirstRequests) {
    // The stored value 2 stands for Deny. The false passed to the start matters, since otherwise
    // the helper would overwrite it with 1 before the mediator reads it.
    eng::PlayerPrefs::SetInt("UserConsent", 2);
    StartAdmob(nullptr, false);
    // Rewarded is requested last, so once its call is there, the calls for the interstitial and
    // the app-open ad can be indexed too.
    ASSERT_TRUE(StepUntil([&] { return Extras("RewardedAd.Load").size() == 1; }));
    EXPECT_EQ(Extras("InterstitialAd.Load").at(0)["npa"], "1");
    EXPECT_EQ(Extras("RewardedAd.Load").at(0)["npa"], "1");
    EXPECT_EQ(Extras("RewardedAd.Load").at(0)["rdp"], "0");
    // App-open requests carry no extras.
    EXPECT_TRUE(Extras("AppOpenAd.Load").at(0).empty());
}

TEST_F(AdmobTest, ChildDirectedSettingsGoToTheRequestsAndTheSdk) {
    StartAdmob([](nlohmann::json& j) {
        // The flag sits in the per-platform part of AdMob's entry. It ends up in two places, the
        // SDK's request configuration and the extras of each built request, where it is the text
        // "true" and not a boolean.
        j["advertiserSettings"][0]["platformSettings"][0]["directedForChildren"] = true;
        j["enableTestAllDevices"] = true;
    });
    CustomAdmob* a = Admob();
    EXPECT_EQ(a->designedForFamilies, "true");
    const auto& config = eng::MobileAds::GetRequestConfiguration();
    EXPECT_EQ(config.maxAdContentRating, eng::MaxAdContentRating::G);
    EXPECT_EQ(config.tagForChildDirectedTreatment, eng::TagForChildDirectedTreatment::True);
    EXPECT_EQ(config.tagForUnderAgeOfConsent, eng::TagForUnderAgeOfConsent::True);
    // With test devices on, the list holds this device's hash in place of the single empty id that
    // the start-up test finds.
    ASSERT_EQ(config.testDeviceIds.size(), 1u);
    EXPECT_EQ(config.testDeviceIds[0], eng::ConsentInformation::HashedDeviceId());
    EXPECT_TRUE(HasLine("Admob Directed for children: True"));
    EXPECT_EQ(a->CreateRequest(SupportedAdTypes::Rewarded).Extra("is_designed_for_families"),
              std::string("true"));
}

TEST_F(AdmobTest, ForcedReloadsAskForACollapsibleBannerUnderAFreshId) {
    for (const char* position : {"bottom", "top"}) {
        // Each position needs a fresh start, because the settings are read at start-up. The count
        // of exactly three requests below also depends on the record of calls starting empty for
        // the second position.
        Relaunch();
        StartAdmob([position](nlohmann::json& j) {
            j["useAdmobCollapsibleBanner"] = true;
            j["bannerPosition"] = std::string(position) == "top" ? 0 : 1;
        });
        CustomAdmob* a = Admob();
        Run(1);  // past the collapsible banner's start time
        // Forcing only sets a flag, and the next show turns it into a collapsible request. The
        // flag has to be set again for each one, hence the two pairs.
        a->ForceReloadBanner();
        a->ShowBanner([](bool) {});
        a->ForceReloadBanner();
        a->ShowBanner([](bool) {});
        // Hidden before it loaded: destroyed; the next show loads without
        // being forced.
        a->HideBanner();
        a->ShowBanner([](bool) {});
        const auto extras = Extras("BannerView.LoadAd");
        ASSERT_EQ(extras.size(), 3u) << position;
        EXPECT_EQ(extras[0]["collapsible"], position);
        EXPECT_EQ(extras[1]["collapsible"], position);
        const std::string id0 = extras[0]["collapsible_request_id"];
        const std::string id1 = extras[1]["collapsible_request_id"];
        // The id has the text form of a UUID: 32 hex digits and 4 hyphens make 36 characters, the
        // first hyphen after eight digits. It must differ between the two requests.
        EXPECT_EQ(id0.size(), 36u);
        EXPECT_EQ(id0[8], '-');
        EXPECT_NE(id0, id1);
        EXPECT_FALSE(extras[2].contains("collapsible"));
        EXPECT_FALSE(extras[2].contains("collapsible_request_id"));
        EXPECT_EQ(extras[2]["npa"], "0");
    }
}

TEST_F(AdmobTest, CollapsibleExtrasWaitForTheMediatorsPacing) {
    StartAdmob([](nlohmann::json& j) {
        j["useAdmobCollapsibleBanner"] = true;
        // The first forced show comes right after the start, inside these ten seconds, and so goes
        // out as a plain banner request.
        j["intervalCollapsibleBannerFromStart"] = 10;
    });
    CustomAdmob* a = Admob();
    a->ForceReloadBanner();
    a->ShowBanner([](bool) {});
    EXPECT_FALSE(Extras("BannerView.LoadAd").at(0).contains("collapsible"));
    // The flag is spent by that request.
    EXPECT_FALSE(a->isCallLoadCollapsibleBanner);

    // Eleven seconds clear the ten-second wait. The banner must be forced again, because the
    // earlier request used up the flag although it carried no collapsible extras.
    Run(11);
    a->ForceReloadBanner();
    a->ShowBanner([](bool) {});
    EXPECT_EQ(Extras("BannerView.LoadAd").at(1)["collapsible"], "bottom");
    ASSERT_TRUE(StepUntil([&] { return !a->isCallLoadCollapsibleBannerTime; }, 120));
    // The impression of a collapsible banner starts the mediator's gap.
    EXPECT_NEAR(Advertisements::Instance()->timeShowCollapsibleBanner, eng::Time::time(), 0.1);
}

TEST_F(AdmobTest, BannerShowHideAndDestroyFollowTheViewsState) {
    StartAdmob();
    CustomAdmob* a = Admob();
    std::vector<bool> answers;
    auto answer = [&](bool shown) { answers.push_back(shown); };

    a->ShowBanner(answer);
    EXPECT_TRUE(a->BannerAlreadyUsed());
    // Both lines are there before any frame has run, so the view is created inside the show call
    // and only its answer comes later.
    EXPECT_EQ(Seen("Admob banner"), (Strings{"Admob banner load", "Admob banner create"}));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(a->bannerLoaded);
    EXPECT_GT(a->BannerHeight(), 0);
    // The callback may answer ahead of the relayed loaded event, so that event gets a few frames
    // to arrive.
    Step(3);
    EXPECT_EQ(Seen("Admob banner loaded").size(), 1u);

    // A loaded view: hide keeps it, the next show answers at once.
    a->HideBanner();
    EXPECT_TRUE(a->banner);
    EXPECT_TRUE(a->banner->hidden());
    // No frame follows this call: a loaded view that is merely hidden is shown again and answers
    // on the spot, and the count of load calls stays at one.
    a->ShowBanner(answer);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AdMob, "BannerView.LoadAd"), 1u);

    // Destroyed: the next show makes a new view; hidden before it loaded,
    // it is destroyed and answers false.
    a->DestroyBanner();
    EXPECT_FALSE(a->banner);
    a->ShowBanner(answer);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AdMob, "BannerView.LoadAd"), 2u);
    // A callback still waiting is not dropped with its view. It is told false, so every show here
    // gets exactly one answer: true, true, false.
    a->HideBanner();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(a->banner);
}

TEST_F(AdmobTest, ABannerThatCannotBeRequestedAnswersAtOnce) {
    StartAdmob();
    CustomAdmob* a = Admob();
    SetOffline(true);
    std::vector<bool> answers;
    a->ShowBanner([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Seen("Admob banner").empty());

    SetOffline(false);
    // The connection is back, so the empty unit id is now the only reason left to refuse. Both
    // refusals answer before a frame has run.
    a->bannerId.clear();
    a->ShowBanner([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(AdmobTest, BannerLoadFailureDestroysTheViewAndAnswersFalse) {
    QueueLoads(AdNetwork::AdMob, AdFormat::Banner, LoadOutcome::NoFill, 1);
    StartAdmob();
    CustomAdmob* a = Admob();
    std::vector<bool> answers;
    a->ShowBanner([&](bool shown) { answers.push_back(shown); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The failed view is not kept, so the next show has to create a new one. The caller hears
    // false, just as for a banner that could not be requested.
    EXPECT_FALSE(a->banner);
    EXPECT_EQ(Seen("Admob banner load_failed").size(), 1u);
    EXPECT_EQ(a->bannerErrorLoadFailed.ErrorCode, "3");
    EXPECT_TRUE(Mentions("Admob Banner -> Load error string: "));
}

TEST_F(AdmobTest, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    CustomAdmob* a = StartLoaded();
    // The limit is 4 * 3600 = 14400 seconds: 14399 is still inside it, and the two seconds added
    // next make 14401. It is the wall clock that moves, not game time, and no frame runs, so the
    // age is worked out when the question is asked.
    eng::WallClock::Advance(4 * 3600 - 1);
    EXPECT_TRUE(a->IsAppOpenAvailable());
    eng::WallClock::Advance(2);
    EXPECT_FALSE(a->IsAppOpenAvailable());
    // Asked anyway, it shows nothing, runs the continuation and loads anew.
    int closed = 0;
    a->ShowAppOpenAd([&] { closed++; });
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(AdStandIns::FullScreenOpen());
    // The new load starts within the show call, while the failed show is reported on the next
    // frame, so the load lines stand first.
    EXPECT_EQ(Seen("Admob appopen"), (Strings{"Admob appopen call_load", "Admob appopen request",
                                              "Admob appopen show_failed"}));
    ASSERT_TRUE(StepUntil([&] { return a->IsAppOpenAvailable(); }));
}

TEST_F(AdmobTest, ConsentFormAlreadyAnsweredEndsWithoutAFormAndRestoresTime) {
    StartAdmob();
    CustomAdmob* a = Admob();
    // An earlier run left the status obtained.
    eng::ConsentRequestParameters request;
    // The consent SDK is told that this device is in the EEA, so that it has a form to offer.
    // Showing that form once brings the status to obtained.
    request.consentDebugSettings.debugGeography = eng::DebugGeography::EEA;
    request.consentDebugSettings.testDeviceHashedIds = {eng::ConsentInformation::HashedDeviceId()};
    eng::ConsentInformation::Update(request, nullptr);
    Step();
    eng::ConsentForm::Load([](auto form, auto) {
        if (form) form->Show(nullptr);
    });
    ASSERT_TRUE(StepUntil([] {
        return eng::ConsentInformation::GetConsentStatus() == eng::ConsentStatus::Obtained;
    }));
    // The form was already shown during the preparation, so the final check compares with this
    // count and not with zero.
    const size_t shows = AdStandIns::CountCalls(AdNetwork::AdMob, "ConsentForm.Show");

    int closed = 0;
    a->ShowBuiltInConsentWindow([&] { closed++; });
    ASSERT_TRUE(StepUntil([&] { return closed > 0; }, 400));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(HasLine("==========> GDPR CONSENT"));
    // More frames after the first answer would reveal a callback that runs twice.
    Step(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AdMob, "ConsentForm.Show"), shows);
}

TEST_F(AdmobTest, ConsentFormAtFirstStartHoldsGameTimeUntilAnswered) {
    // Leaves the dialog open until the test answers it, so the state in between can be looked at.
    eng::AdStandIns::SetHeadlessConsentAnswer(eng::AdStandIns::ConsentAnswer::Wait);
    Advertisements* ads =
        StartAdmob([](nlohmann::json& j) { j["enableTestAllDevices"] = true; }, false);
    EXPECT_TRUE(ads->isGDPRAvailable);
    ASSERT_TRUE(StepUntil([] { return AdStandIns::ConsentDialogOpen(); }, 600));
    // Frames still go by with game time at a standstill, so whatever runs before the answer cannot
    // depend on scaled time.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(Admob()->slots[Kind::Interstitial].id, "");  // the networks wait for the form
    AdStandIns::AnswerConsent(false);
    ASSERT_TRUE(StepUntil([&] { return Admob()->initialized; }));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    // The form's answer stays with the consent SDK: requests keep "npa" 0.
    ASSERT_TRUE(StepUntil([&] { return !Extras("InterstitialAd.Load").empty(); }));
    EXPECT_EQ(Extras("InterstitialAd.Load")[0]["npa"], "0");
}

TEST_F(AdmobTest, NoConnectionForTheConsentFormEndsTheStepAtOnce) {
    SetOffline(false);
    eng::DeviceProfile::SetOnline(false);  // the probe fails, the state still says online
    StartAdmob(nullptr, false);
    // The component is tested for null first, because the wait may begin before the mediator has
    // created it.
    ASSERT_TRUE(StepUntil([&] { return Admob() && Admob()->initialized; }, 600));
    // The line the consent window logs when it starts is missing, so the step ended before that
    // point, and the adapter was initialized all the same.
    EXPECT_FALSE(HasLine("==========> GDPR CONSENT"));
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
}  // namespace adstest
