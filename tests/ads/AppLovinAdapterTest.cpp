// The AppLovin MAX adapter over the MAX stand-in: start-up with the privacy
// flags, the retry back-off and the focus reload, the offline lock, the
// reward and hide orders, shows with nothing ready, paid records and the
// banner created once.
#include <cmath>
#include <string>
#include <vector>

#include "AdapterTestSupport.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/ads/MaxSdk.h"

namespace adstest {
namespace {

using eng::AdFormat;
using eng::AdNetwork;
using eng::AdStandIns;
using eng::LoadOutcome;
using eng::MaxSdk;
using VelaToolKit::CustomAppLovin;
using Kind = VelaToolKit::FullScreenKind;
using Strings = std::vector<std::string>;

// Runs the CustomAppLovin adapter against a simulated MaxSdk and checks what it asks of the SDK,
// what it reports and when it answers its callers. StartMax brings the mediator up with AppLovin
// as its one network, and StartLoaded goes on until the full-screen kinds are loaded. AdStandIns
// scripts how loads and shows turn out, and time moves when a test steps frames. The adapter's
// steps land in one ordered record, read through Seen and SeenSteps. Tests clear that record once
// the set-up is done, so that later comparisons can be exact.
class MaxTest : public AdapterTest {
  protected:
    // AppLovin MAX alone.
    Advertisements* StartMax(const std::function<void(nlohmann::json&)>& edit = nullptr,
                             bool storeConsent = true) {
        return StartAds(
            [&](nlohmann::json& j) {
                // Entry 0 is AdMob and entry 1 AppLovin. The caller's edit runs after this, so it
                // sees AdMob already off and has the last word.
                j["advertiserSettings"][0]["useSDK"] = false;
                if (edit) edit(j);
            },
            storeConsent);
    }
    CustomAppLovin* StartLoaded(const std::function<void(nlohmann::json&)>& edit = nullptr) {
        StartMax(edit);
        CustomAppLovin* m = Max();
        // EXPECT, not ASSERT: a googletest ASSERT returns without a value, which a function
        // returning a pointer cannot do.
        EXPECT_NE(m, nullptr);
        EXPECT_TRUE(StepUntil([m] {
            return m->IsInterstitialAvailable() && m->IsRewardVideoAvailable() &&
                   m->IsAppOpenAvailable();
        }));
        // Start-up steps are dropped here, so a test that uses this helper sees just what its own
        // show causes.
        ClearSeen();
        return m;
    }
};

TEST_F(MaxTest, StartsTheSdkWithItsKeyAndLoadsEachKindOnceItIsUp) {
    StartMax();
    CustomAppLovin* m = Max();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(MaxSdk::SdkKey(), "local-applovin-appId");
    EXPECT_TRUE(MaxSdk::IsVerboseLoggingEnabled());  // debug lines are on
    EXPECT_EQ(MaxSdk::TestDeviceAdvertisingIdentifiers(), Strings{""});
    EXPECT_TRUE(HasLine("APPID: "));
    // The configured ids share this prefix, and none of them may reach the log even with verbose
    // logging on.
    EXPECT_FALSE(Mentions("local-applovin-"));
    // No load may be asked for before the SDK is up; the requests below come from its
    // initialisation.
    EXPECT_TRUE(Seen("AppLovin").empty());

    // The rewarded ad is requested last and arrives last, so its loaded step marks the end of the
    // whole sequence.
    ASSERT_TRUE(StepUntil([&] { return Seen("AppLovin reward loaded").size() == 1; }));
    // The three requests go out back to back, without one waiting for another's result, and the
    // answers come in the same order.
    EXPECT_EQ(Seen("AppLovin"), (Strings{"AppLovin appopen call_load", "AppLovin appopen request",
                                         "AppLovin inter call_load", "AppLovin inter request",
                                         "AppLovin reward call_load", "AppLovin reward request",
                                         "AppLovin appopen loaded", "AppLovin inter loaded",
                                         "AppLovin reward loaded"}));
    EXPECT_EQ(SeenSteps("AppLovin reward loaded")[0].data.AdSource, "AppLovin");
    EXPECT_EQ(SeenSteps("AppLovin reward loaded")[0].data.AdUnitName, "local-applovin-idRewarded");
}

TEST_F(MaxTest, ConsentReachesTheSdkAsFlags) {
    struct Case {
        int consent, ccpa;  // stored values; 0: no key
        bool children;
        bool hasUserConsent, doNotSell;
    };
    // A missing consent key counts as consent given: 0 and 1 both yield true, and 2 alone yields
    // false. The sale flag works the other way: it is set for 2 and stays off for 0 and 1.
    const Case cases[] = {{0, 0, false, true, false},
                          {1, 0, false, true, false},
                          {2, 0, false, false, false},
                          {1, 2, true, true, true},
                          {0, 1, false, true, false}};
    for (const Case& c : cases) {
        Relaunch();
        if (c.consent) eng::PlayerPrefs::SetInt("UserConsent", c.consent);
        if (c.ccpa) eng::PlayerPrefs::SetInt("CcpaConsent", c.ccpa);
        // The last argument turns storeConsent off, because the case has just written the consent
        // keys itself.
        StartMax(
            [&](nlohmann::json& j) {
                j["advertiserSettings"][1]["platformSettings"][0]["directedForChildren"] =
                    c.children;
            },
            false);
        // The flags go to the SDK once it is up.
        ASSERT_TRUE(StepUntil([] { return MaxSdk::IsInitialized(); }));
        Step();
        EXPECT_EQ(MaxSdk::HasUserConsent(), c.hasUserConsent) << c.consent << " " << c.ccpa;
        EXPECT_EQ(MaxSdk::IsDoNotSell(), c.doNotSell) << c.consent << " " << c.ccpa;
        EXPECT_EQ(MaxSdk::IsAgeRestrictedUser(), c.children);
    }
    // After start-up a change goes straight to the SDK, with no frame in between.
    Max()->UpdateConsent(UserConsent::Deny, UserConsent::Unset);
    EXPECT_FALSE(MaxSdk::HasUserConsent());
    EXPECT_FALSE(MaxSdk::IsDoNotSell());
    // Both flags are written on each update. Unset turns the user flag back to true rather than
    // leaving the false set by the call before.
    Max()->UpdateConsent(UserConsent::Unset, UserConsent::Deny);
    EXPECT_TRUE(MaxSdk::HasUserConsent());
    EXPECT_TRUE(MaxSdk::IsDoNotSell());
}

TEST_F(MaxTest, FailedLoadsRetryTwentyTimesLongerThenRestUntilFocus) {
    // Eleven failures cover the first load and its ten retries; the twelfth load, after the focus,
    // is no longer scripted to fail.
    QueueLoads(AdNetwork::AppLovin, AdFormat::Rewarded, LoadOutcome::NoFill, 11);
    StartMax();
    CustomAppLovin* m = Max();
    // The waits add up to 40 + 80 + 160 + 320 + 640 + 5 x 1280 = 7640 seconds, so 7700 leaves room
    // for the last failure.
    Run(7700, 0.25f);
    const auto loads = SeenSteps("AppLovin reward call_load");
    const auto fails = SeenSteps("AppLovin reward load_failed");
    ASSERT_EQ(loads.size(), 11u);
    ASSERT_EQ(fails.size(), 11u);
    // The wait doubles after each failure until it reaches 1280 and then stays there. It is
    // measured from the failure, not from the load that led to it.
    const double expected[] = {40, 80, 160, 320, 640, 1280, 1280, 1280, 1280, 1280};
    for (int i = 0; i < 10; i++)
        EXPECT_NEAR(loads[i + 1].time - fails[i].time, expected[i], 0.3) << i;
    EXPECT_FLOAT_EQ(m->slots[Kind::Rewarded].reloadTime, 1280);
    EXPECT_EQ(m->slots[Kind::Rewarded].retry, 10);
    // With ten retries spent, no further load may be pending; otherwise the adapter would keep
    // asking for ever.
    EXPECT_FALSE(m->IsInvoking("LoadRewardedVideo"));
    EXPECT_EQ(fails[0].data.AdErrorMessage, "No Fill");
    EXPECT_TRUE(HasLine("MAX RETRY Reward Video 10"));

    // 2000 seconds is longer than the longest wait of 1280, so a retry left scheduled would show
    // up here.
    Run(2000, 0.25f);
    EXPECT_EQ(SeenSteps("AppLovin reward call_load").size(), 11u);
    // Focus starts the load within the call itself, even though the retries are used up.
    eng::Engine::Get().SendFocus(true);
    EXPECT_EQ(SeenSteps("AppLovin reward call_load").size(), 12u);
    ASSERT_TRUE(StepUntil([&] { return m->IsRewardVideoAvailable(); }));
    // A successful load gives the slot its full set of retries back.
    EXPECT_EQ(m->slots[Kind::Rewarded].retry, 0);
}

TEST_F(MaxTest, OfflineLoadsResetTheCounterAndWaitForTheConnection) {
    SetOffline(true);
    StartMax();
    CustomAppLovin* m = Max();
    // The SDK comes up without a connection too; it is the loads that are held back, one lock for
    // each slot.
    ASSERT_TRUE(StepUntil([] { return MaxSdk::IsInitialized(); }));
    Step();
    EXPECT_TRUE(m->slots[Kind::Interstitial].lockReload && m->slots[Kind::Rewarded].lockReload &&
                m->slots[Kind::AppOpen].lockReload);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.LoadRewardedAd"), 0u);
    // A count put in by hand shows that the offline check runs again on later frames and clears
    // the counter, so time spent offline uses up no retries.
    m->slots[Kind::Interstitial].retry = 3;
    Step();
    EXPECT_EQ(m->slots[Kind::Interstitial].retry, 0);
    SetOffline(false);
    // One frame after the connection returns the locks open and each kind is requested exactly
    // once, not once per frame.
    Step();
    EXPECT_FALSE(m->slots[Kind::Rewarded].lockReload);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.LoadRewardedAd"), 1u);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.LoadInterstitial"), 1u);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.LoadAppOpenAd"), 1u);
}

TEST_F(MaxTest, ARewardedAdHiddenWithoutItsRewardAnswersFalse) {
    CustomAppLovin* m = StartLoaded();
    eng::ShowScript script;
    // The ad stays open until the test closes it, so it is certain to hide before a reward is
    // given.
    script.outcome = eng::ShowOutcome::NeverCloses;
    AdStandIns::ScriptShow(AdNetwork::AppLovin, AdFormat::Rewarded, script);
    std::vector<bool> answers;
    m->ShowRewardVideo([&](bool done) { answers.push_back(done); });
    ASSERT_TRUE(StepUntil([&] { return !Seen("AppLovin reward open").empty(); }));
    AdStandIns::CloseFullScreen();
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The false answer comes with a closed step but no receive step, so listeners can tell a
    // skipped ad from a finished one.
    EXPECT_TRUE(Seen("AppLovin reward receive").empty());
    EXPECT_EQ(Seen("AppLovin reward closed").size(), 1u);
}

TEST_F(MaxTest, TheRewardIsReportedWhenReceivedAndAnsweredWhenTheAdHides) {
    CustomAppLovin* m = StartLoaded();
    eng::ShowScript script;
    script.outcome = eng::ShowOutcome::Complete;
    // The reward falls one second before the close. That gap is what separates reporting the
    // reward from answering the caller.
    script.rewardAfter = 1;
    script.closeAfter = 2;
    AdStandIns::ScriptShow(AdNetwork::AppLovin, AdFormat::Rewarded, script);
    // Mark writes the answer into the same record as the adapter's steps, which makes their order
    // comparable.
    m->ShowRewardVideo([this](bool done) { Mark(done ? "reward true" : "reward false"); });
    ASSERT_TRUE(StepUntil([&] { return !Seen("reward").empty(); }, 300));
    Strings order;
    // Keeps the rewarded steps and the marked answer, and drops other lines such as the mediator's
    // "AppLovin paid" record.
    for (const auto& l : Seen(""))
        if (l.rfind("AppLovin reward", 0) == 0 || l.rfind("reward", 0) == 0) order.push_back(l);
    // The caller is answered before the closed step is reported, and the reload comes after both.
    EXPECT_EQ(order,
              (Strings{"AppLovin reward call_show", "AppLovin reward open", "AppLovin reward paid",
                       "AppLovin reward receive", "reward true", "AppLovin reward closed",
                       "AppLovin reward call_load", "AppLovin reward request"}));
    const double received = SeenSteps("AppLovin reward receive")[0].time;
    const double answered = SeenSteps("reward true")[0].time;
    EXPECT_NEAR(answered - received, 1, 0.05);
    // The callback is dropped once answered, so a later hide cannot answer the same caller again.
    EXPECT_FALSE(m->OnCompleteMethod);
}

TEST_F(MaxTest, AnInterstitialHidesToTheMediatorFirstThenTheGameThenReloads) {
    CustomAppLovin* m = StartLoaded();
    m->ShowInterstitial([this] { Mark("continuation"); });
    ASSERT_TRUE(StepUntil([&] { return !Seen("AppLovin inter open").empty(); }));
    // Clears the show and open steps, so the exact list below starts at the close.
    ClearSeen();
    AdStandIns::CloseFullScreen();
    ASSERT_TRUE(StepUntil([&] { return !Seen("continuation").empty(); }));
    // Here the closed step comes before the caller's continuation, the reverse of a rewarded ad.
    EXPECT_EQ(Seen(""), (Strings{"AppLovin inter closed", "continuation",
                                 "AppLovin inter call_load", "AppLovin inter request"}));
    EXPECT_GT(SeenSteps("AppLovin inter closed")[0].data.AdDuration, 0);
    EXPECT_EQ(SeenSteps("AppLovin inter closed")[0].data.AdDistance, 0);
}

TEST_F(MaxTest, AnInterstitialAskedWithNoneReadyStillStampsTheShowAndRunsTheContinuation) {
    // The load never answers, so the slot is neither ready nor failed for the whole test.
    QueueLoads(AdNetwork::AppLovin, AdFormat::Interstitial, LoadOutcome::NeverAnswers, 1);
    StartMax();
    CustomAppLovin* m = Max();
    // The rewarded ad being ready proves that the SDK is up and that the missing interstitial is
    // due to the script alone.
    ASSERT_TRUE(StepUntil([&] { return m->IsRewardVideoAvailable(); }));
    Run(3);
    ClearSeen();
    int closed = 0;
    m->ShowInterstitial([&] { closed++; });
    EXPECT_EQ(Seen(""), Strings{"AppLovin inter call_show"});
    // AdDistance is in milliseconds: after the three seconds run above it must be over 3000.
    EXPECT_GT(SeenSteps("AppLovin inter call_show")[0].data.AdDistance, 3000);
    EXPECT_NEAR(m->slots[Kind::Interstitial].timeShow, eng::Time::realtimeSinceStartup(), 0.01);
    // The continuation waits for the next frame, so the caller is not called back from inside its
    // own ShowInterstitial.
    EXPECT_EQ(closed, 0);
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(AdStandIns::FullScreenOpen());
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.ShowInterstitial"), 0u);
    // The load still on its way is not doubled.
    EXPECT_EQ(Seen(""), (Strings{"AppLovin inter call_show", "AppLovin inter show_failed"}));
}

TEST_F(MaxTest, RevenueBecomesAPaidRecordInDollars) {
    QueueLoads(AdNetwork::AppLovin, AdFormat::Rewarded, LoadOutcome::Fill, 1, 0.0042);
    CustomAppLovin* m = StartLoaded();
    m->ShowRewardVideo([](bool) {});
    // The show produces two records, the adapter's step and the mediator's paid record; the second
    // marks the end of the wait.
    ASSERT_TRUE(StepUntil([&] { return !Seen("AppLovin paid").empty(); }));
    Strings paid;
    for (const auto& l : Seen("AppLovin"))
        if (l.find("paid") != std::string::npos) paid.push_back(l);
    EXPECT_EQ(paid, (Strings{"AppLovin reward paid", "AppLovin paid Rewarded"}));
    EXPECT_DOUBLE_EQ(SeenSteps("AppLovin reward paid")[0].data.AdPaidValue, 0.0042);
    EXPECT_DOUBLE_EQ(SeenSteps("AppLovin paid Rewarded")[0].data.AdPaidValue, 0.0042);

    AdPaidData got;
    Advertisements::Instance()->OnPaid.Add(
        [&](const std::string&, const std::string&, const AdPaidData& d) { got = d; });
    // The revenue callback is raised by hand from here on, to choose the network name and
    // precision that the paid data must carry over.
    eng::MaxAdInfo info;
    info.AdUnitIdentifier = m->slots[Kind::Rewarded].id;
    info.NetworkName = "Mintegral";
    info.Revenue = 0.0042;
    info.RevenuePrecision = "exact";
    eng::MaxSdkCallbacks::Rewarded.OnAdRevenuePaidEvent(m->slots[Kind::Rewarded].id, info);
    EXPECT_DOUBLE_EQ(got.Value, 0.0042);
    EXPECT_DOUBLE_EQ(got.DefaultValue, 0.0042);
    // Micros are the value times a million: 0.0042 x 1,000,000 = 4200.
    EXPECT_DOUBLE_EQ(got.MicroValue, 4200);
    EXPECT_EQ(got.CurrencyCode, "USD");
    EXPECT_EQ(got.Precision, "exact");
    EXPECT_EQ(got.AdUnit, "local-applovin-idRewarded");
    EXPECT_EQ(got.Mediation, "Mintegral");
    EXPECT_TRUE(Mentions(" revenue 0.0042 countryCode US networkName Mintegral"));
}

TEST_F(MaxTest, TheBannerIsCreatedOnceAndShownAgainOnLaterRequests) {
    StartMax();
    CustomAppLovin* m = Max();
    ASSERT_TRUE(StepUntil([] { return MaxSdk::IsInitialized(); }));
    Step();
    std::vector<bool> answers;
    m->ShowBanner([&](bool shown) { answers.push_back(shown); });
    // Marked as used as soon as it is asked for, before the load has answered.
    EXPECT_TRUE(m->BannerAlreadyUsed());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    m->ShowBanner([&](bool shown) { answers.push_back(shown); });
    // A banner that loaded before answers at once.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // The second request adds a load step but no create step, as it reuses the existing banner.
    EXPECT_EQ(Seen("AppLovin banner"), (Strings{"AppLovin banner load", "AppLovin banner create",
                                                "AppLovin banner loaded", "AppLovin banner load"}));
    for (const auto& s : SeenSteps("AppLovin banner")) EXPECT_EQ(s.data.AdPlacement, "Bottom");

    const MaxSdk::BannerState b = MaxSdk::Banner(m->bannerId);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.CreateBanner"), 1u);
    EXPECT_EQ(b.position, eng::MaxBannerPosition::BottomCenter);
    EXPECT_EQ(b.placement, "MY_BANNER_PLACEMENT");
    EXPECT_EQ(b.background, eng::Color::Black());
    EXPECT_TRUE(b.extras.empty());  // adaptive: no extras, the screen's width
    EXPECT_EQ(b.width, 0);
    EXPECT_TRUE(b.shown);
    EXPECT_EQ(m->BannerHeight(), 0);

    // Destroyed, it is not made again in this run.
    m->DestroyBanner();
    m->ShowBanner([&](bool shown) { answers.push_back(shown); });
    // The earlier answers were both true, so a false at the end must come from this request, and
    // it comes without a frame passing.
    EXPECT_EQ(answers.back(), false);
    EXPECT_EQ(AdStandIns::CountCalls(AdNetwork::AppLovin, "MaxSdk.CreateBanner"), 1u);
}

TEST_F(MaxTest, AStandardBannerIsNotAdaptiveAndHasThePhonesOrTabletsWidth) {
    for (bool tablet : {false, true}) {
        Relaunch();
        StartMax([](nlohmann::json& j) { j["bannerType"] = 1; });
        // Set before the banner is asked for, since the width depends on the kind of device.
        MaxSdk::SetTablet(tablet);
        ASSERT_TRUE(StepUntil([] { return MaxSdk::IsInitialized(); }));
        Max()->ShowBanner([](bool) {});
        const MaxSdk::BannerState b = MaxSdk::Banner(Max()->bannerId);
        // ASSERT guards the element access below, which would read past the end of an empty list.
        ASSERT_EQ(b.extras.size(), 1u);
        EXPECT_EQ(b.extras[0].first, "adaptive_banner");
        EXPECT_EQ(b.extras[0].second, "false");
        EXPECT_EQ(b.width, tablet ? 480 : 320);
    }
}

TEST_F(MaxTest, ABannerAskedOfflineCreatesNothingAndAnswersAtOnce) {
    StartMax();
    ASSERT_TRUE(StepUntil([] { return MaxSdk::IsInitialized(); }));
    // The connection goes after the SDK is up, so the refusal can only be about being offline and
    // not about a missing start.
    SetOffline(true);
    std::vector<bool> answers;
    Max()->ShowBanner([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Seen("AppLovin banner").empty());
    EXPECT_FALSE(MaxSdk::Banner(Max()->bannerId).created);
}

TEST_F(MaxTest, ItHasNoConsentFormAndLetsTheCallerGoOn) {
    StartMax();
    int closed = 0;
    EXPECT_FALSE(Max()->HasBuiltInConsentWindow());
    // The callback runs within the call, so a consent flow that waits for the window to close is
    // not left hanging.
    Max()->ShowBuiltInConsentWindow([&] { closed++; });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(HasLine("ShowBuiltInConsentWindow Not supported on AppLovin"));
}

}  // namespace
}  // namespace adstest
