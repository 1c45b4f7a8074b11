/*
 * Checks what the analytics facade sends to Firebase and to Adjust, and what it writes to the log,
 * for each kind of event. The fixture boots the toolkit, waits for the remote fetch, installs a
 * small table of Adjust tokens and then clears the records, so a test sees only its own traffic. A
 * call on the facade goes to Adjust if its name has a token, to Firebase if that is initialised,
 * and then to the log. The records, the preference store and the toolkit's settings are shared
 * static state, so tests that send several batches call Clear() in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/Adjust.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "services/AdEventData.h"
#include "services/AdsTrackingEvent.h"
#include "services/EventNameTracking.h"
#include "services/ParamEventTracking.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaFirebase.h"
#include "services/VelaFirebaseData.h"

namespace toolkit_test {
namespace {

using eng::Adjust;
using eng::FirebaseAnalytics;
using VelaToolKit::AdsTrackingEvent;
using VelaToolKit::VelaAdjust;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A Firebase parameter as "name=value" with its type: s, i or d.
std::string Show(const eng::AnalyticsParameter& p) {
    // The variant is tried as text, then as integer, and std::get throws if it holds neither of
    // these nor a double. std::to_string prints six decimals, so 0.1 shows as "d:0.100000".
    if (const auto* s = std::get_if<std::string>(&p.value)) return p.name + "=s:" + *s;
    if (const auto* i = std::get_if<int64_t>(&p.value)) return p.name + "=i:" + std::to_string(*i);
    return p.name + "=d:" + std::to_string(std::get<double>(p.value));
}

// Keeps the order in which the parameters were sent, so expectations check order as well as
// content.
std::vector<std::string> ShowAll(const eng::AnalyticsEvent& e) {
    std::vector<std::string> out;
    for (const auto& p : e.params) out.push_back(Show(p));
    return out;
}

std::vector<std::string> FirebaseNames() {
    std::vector<std::string> out;
    for (const auto& e : FirebaseAnalytics::Events()) out.push_back(e.name);
    return out;
}

class VelaAnalyticsTest : public TrackingTest {
  protected:
    // A started toolkit with Firebase initialised, records cleared.
    void SetUp() override {
        // The steps depend on each other: Boot needs the base fixture, the instances are taken
        // once the fetch has ended, and the records are cleared last so that start-up events are
        // not counted. A failed ASSERT here keeps the test body from running.
        TrackingTest::SetUp();
        Boot();
        StepUntil([this] { return !fetchDone_.empty(); });
        a = VelaAnalytics::Instance();
        adjust = VelaAdjust::Instance();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(adjust, nullptr);
        ASSERT_TRUE(a->IsFirebaseInitialized);
        // Replaces the whole token table. An event reaches Adjust only if its name is listed with
        // a token, so a test that needs a new event there has to add it; "empty" is listed without
        // one on purpose.
        adjust->customAdjustEvents = {{"ev", "tok_ev", ""},
                                      {"ad_inter_call_show", "tok_inter", ""},
                                      {"spend_virtual_currency", "tok_spend", ""},
                                      {"funnel_user", "tok_funnel", ""},
                                      {"campaign_ad_total_view_3", "tok_view3", ""},
                                      {"ad_impression_max", "tok_impression", ""},
                                      {"empty", "", ""}};
        FirebaseAnalytics::Reset();
        Adjust::Reset();
        ClearLines();
    }
    // The size check does not stop the test, but at(0) throws when nothing was recorded. The
    // reference points into the recorded list, so fetch it again after Clear() or another event.
    const eng::AnalyticsEvent& OnlyFirebase() const {
        EXPECT_EQ(FirebaseAnalytics::Events().size(), 1u);
        return FirebaseAnalytics::Events().at(0);
    }
    const eng::AdjustEvent& OnlyAdjust() const {
        EXPECT_EQ(Adjust::Events().size(), 1u);
        return Adjust::Events().at(0);
    }
    // Empties both services' records and the captured lines but leaves the token table, the user
    // data and the stored first-time markers as they are.
    void Clear() {
        FirebaseAnalytics::Reset();
        Adjust::Reset();
        ClearLines();
    }
    VelaAnalytics* a = nullptr;
    VelaAdjust* adjust = nullptr;
};

TEST_F(VelaAnalyticsTest, BasicFormsReachBothSinksWithTypedParameters) {
    struct Case {
        // Held as a function so that the call happens inside the loop, after Clear(), and not
        // while the table is being built.
        std::function<void()> log;
        std::string firebase;  // the one parameter, or "" for none
        Pairs partner;
        std::string line;
    };
    // Firebase keeps the type while Adjust gets text. An int is widened to int64, 9000000000 would
    // overflow 32 bits, and doubles reach Adjust in short form: 0.1 as "0.1" and 2.0 as "2".
    const std::vector<Case> cases{
        {[&] { a->LogEvent("ev"); }, "", {}, White("ev")},
        {[&] { a->LogEvent("ev", "p", std::string("text")); },
         "p=s:text",
         {{"p", "text"}},
         Yellow("ev", "p : text")},
        {[&] { a->LogEvent("ev", "p", "literal"); },
         "p=s:literal",
         {{"p", "literal"}},
         Yellow("ev", "p : literal")},
        {[&] { a->LogEvent("ev", "p", 42); }, "p=i:42", {{"p", "42"}}, Yellow("ev", "p : 42")},
        {[&] { a->LogEvent("ev", "p", int64_t(9000000000)); },
         "p=i:9000000000",
         {{"p", "9000000000"}},
         Yellow("ev", "p : 9000000000")},
        {[&] { a->LogEvent("ev", "p", 0.1); },
         "p=d:0.100000",
         {{"p", "0.1"}},
         Yellow("ev", "p : 0.1")},
        {[&] { a->LogEvent("ev", "p", 2.0); }, "p=d:2.000000", {{"p", "2"}}, Yellow("ev", "p : 2")},
    };
    for (const Case& c : cases) {
        Clear();
        c.log();
        const auto& fe = OnlyFirebase();
        EXPECT_EQ(fe.name, "ev");
        // A case without a parameter must send an empty list, not a single blank entry.
        EXPECT_EQ(ShowAll(fe), c.firebase.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.firebase});
        const auto& ae = OnlyAdjust();
        EXPECT_EQ(ae.token, "tok_ev");
        EXPECT_EQ(ae.partnerParameters, c.partner) << c.line;
        // Adjust hears it first, then the facade writes its own line.
        EXPECT_EQ(Lines(), (std::vector<std::string>{Yellow("ev", "tok_ev"), c.line,
                                                     White("Send Firebase Success!!!")}));
    }
}

TEST_F(VelaAnalyticsTest, TextMapFormKeepsItsOrder) {
    // The keys z, a, m are deliberately unsorted, so a container that orders its keys would fail
    // for either service.
    a->LogEvent("ev", VelaToolKit::TextParams{{"z", "1"}, {"a", "2"}, {"m", "3"}});
    EXPECT_EQ(ShowAll(OnlyFirebase()), (std::vector<std::string>{"z=s:1", "a=s:2", "m=s:3"}));
    EXPECT_EQ(OnlyAdjust().partnerParameters, (Pairs{{"z", "1"}, {"a", "2"}, {"m", "3"}}));
    // Index 0 is Adjust's line with the token, index 1 the facade's. The map form writes the event
    // name as both tag and text instead of listing the pairs.
    EXPECT_EQ(Lines().at(1), Yellow("ev", "ev"));
}

TEST_F(VelaAnalyticsTest, EventsWithoutATokenOrWithAdjustOffStayAwayFromAdjust) {
    // "untracked" has no row in the token table and "empty" has a row with no token. Both skip
    // Adjust and still reach Firebase.
    a->LogEvent("untracked", "p", 1);
    a->LogEvent("empty");
    EXPECT_EQ(FirebaseNames(), (std::vector<std::string>{"untracked", "empty"}));
    EXPECT_TRUE(Adjust::Events().empty());
    // This one switch stops events and revenue records alike. "ev" does have a token, so only the
    // switch can explain the empty lists.
    adjust->EnableAdjust = false;
    a->LogEvent("ev");
    EXPECT_TRUE(Adjust::Events().empty());
    adjust->LogRevenue("Admob", "admob", "Banner", 0.01, "USD", "unit");
    EXPECT_TRUE(Adjust::AdRevenues().empty());
}

TEST_F(VelaAnalyticsTest, AdjustErrorsAreSwallowedAndTheLineStillWritten) {
    // Every later Adjust call throws until the setting is cleared at the end of the test. The
    // exception must not reach the caller, or the Firebase send that comes after Adjust would be
    // lost.
    Adjust::SetThrow("sdk not started");
    a->LogEvent("ev", "p", 1);
    adjust->LogRevenue("Admob", "admob", "Banner", 0.01, "USD", "unit");
    EXPECT_EQ(FirebaseNames(), std::vector<std::string>{"ev"});
    EXPECT_TRUE(HasLine(Yellow("ev", "tok_ev")));
    EXPECT_TRUE(HasLine(Yellow("LogRevenue", "admob_sdk")));
    Adjust::SetThrow("");
}

TEST_F(VelaAnalyticsTest, AnalyticsOffDropsEverythingButTheObjectMapForm) {
    // Each public form is tried once with the switch off, because each has its own path to the
    // services. Names with tokens are among them, so an empty Adjust list means the calls were
    // dropped before it.
    a->EnableAnalytics = false;
    a->LogEvent("ev");
    a->LogEvent("ev", "p", 1);
    a->LogEvent("ev", VelaToolKit::TextParams{{"k", "v"}});
    a->GeneralUserActive();
    a->CampaignAdTotalView(3);
    a->ADSEvent(AdsTrackingEvent::ad_inter, AdEventData{.AdAction = "call_show"});
    a->LogAdImpression("Admob", "Banner", "admob", "unit", 0.1, 100000, "USD");
    a->SetUserPropertiesData(VelaToolKit::LevelTrackingProperty::up_level, "level_1");
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    EXPECT_TRUE(FirebaseAnalytics::UserPropertyLog().empty());
    EXPECT_TRUE(Adjust::Events().empty());
    // The key is the event name followed directly by "is_first_time". A dropped event must not
    // write it, or the first event really sent later would report FALSE.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ad_inter_call_showis_first_time", 0), 0)
        << "the first-time marker is not used up";

    // This form feeds Adjust alone and does not look at the switch. The entry holding monostate is
    // left out, so three inputs become two parameters.
    a->LogObjectParamEvent("ev", {{"n", int64_t(5)}, {"none", std::monostate{}}, {"d", 1.5}});
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    EXPECT_EQ(OnlyAdjust().partnerParameters, (Pairs{{"n", "5"}, {"d", "1.5"}}));
}

TEST_F(VelaAnalyticsTest, EventsBeforeInitialisationGoToAdjustOnly) {
    // fetchDone_ belongs to the fixture and survives the relaunch. Without clearing it, the wait
    // below would end after one frame on the old entry.
    Relaunch();
    fetchDone_.clear();
    // The dependency answer is delayed and has to be set before Boot, so that the first LogEvent
    // falls into the gap before Firebase is ready.
    eng::FirebaseApp::SetDependencyResult(eng::DependencyStatus::Available, 10);
    Boot();
    // The pointers taken in SetUp belong to the earlier run, so both instances are fetched again
    // and the token is added to the new table.
    VelaAnalytics* early = VelaAnalytics::Instance();
    VelaAdjust::Instance()->customAdjustEvents.push_back({"ev", "tok_ev", ""});
    FirebaseAnalytics::Reset();
    Adjust::Reset();
    early->LogEvent("ev", "p", 1);
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    ASSERT_EQ(Adjust::Events().size(), 1u);
    EXPECT_EQ(Adjust::Events()[0].partnerParameters, (Pairs{{"p", "1"}}));
    StepUntil([this] { return !fetchDone_.empty(); });
    early->LogEvent("ev", "p", 2);
    // Start-up events may also be in this list after the wait, so the test looks at the last name
    // and counts "ev" instead of comparing the whole list.
    const std::vector<std::string> names = FirebaseNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "ev");
    EXPECT_EQ(Adjust::Events().back().partnerParameters, (Pairs{{"p", "2"}}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "ev"), 1) << "the early event was not queued";
}

TEST_F(VelaAnalyticsTest, StructuredEventsStartWithDayAndSession) {
    // Written straight into the shared user data. The structured events read these numbers when
    // they are sent, so day 4 and session 12 lead the parameter list.
    VelaFirebase::instance->userActiveData->UserActiveDay = 4;
    VelaFirebase::instance->userActiveData->UserActiveSession = 12;
    a->SpendVirtualCurrency(150, "coin", "hat");
    EXPECT_EQ(OnlyFirebase().name, "spend_virtual_currency");
    EXPECT_EQ(ShowAll(OnlyFirebase()),
              (std::vector<std::string>{"day=i:4", "session=i:12", "value=i:150",
                                        "virtual_currency_name=s:coin", "item_name=s:hat"}));
    // The same five values in the same order, with the numbers turned into text for Adjust.
    EXPECT_EQ(OnlyAdjust().partnerParameters, (Pairs{{"day", "4"},
                                                     {"session", "12"},
                                                     {"value", "150"},
                                                     {"virtual_currency_name", "coin"},
                                                     {"item_name", "hat"}}));
    EXPECT_EQ(Lines().back(), Yellow("spend_virtual_currency", "spend_virtual_currency"));
    Clear();
    a->EarnVirtualCurrency(3, "heart", "battle");
    EXPECT_EQ(ShowAll(OnlyFirebase()).back(), "source=s:battle");
}

TEST_F(VelaAnalyticsTest, MilestoneFiltersPassOnlyTheirNumbers) {
    std::vector<std::string> sent;
    // Twenty-six calls yield six events. The number becomes part of the event name, so the filter
    // also limits how many different names can arise.
    for (int n = 0; n <= 25; n++) a->CampaignAdTotalView(n);
    EXPECT_EQ(FirebaseNames(),
              (std::vector<std::string>{"campaign_ad_total_view_1", "campaign_ad_total_view_3",
                                        "campaign_ad_total_view_8", "campaign_ad_total_view_10",
                                        "campaign_ad_total_view_15", "campaign_ad_total_view_20"}));
    Clear();
    // 8 is a milestone for all four campaigns, while 2 and 21 are for none. Twelve calls therefore
    // give four events, in call order.
    for (int n : {2, 8, 21}) {
        a->CampaignAdInterView(n);
        a->CampaignAdVideoView(n);
        a->CampaignLevelUp(n);
        a->CampaignLevelComplete(n);
    }
    EXPECT_EQ(FirebaseNames(),
              (std::vector<std::string>{"campaign_ad_inter_view_8", "campaign_ad_video_view_8",
                                        "campaign_levelup_8", "campaign_level_complete_8"}));

    auto& user = *VelaFirebase::instance->userActiveData;
    // Pairs of day and whether it is sent. 0 and 8 lie just outside the accepted range and 1 and 7
    // on its edges, so a shift by one at either end shows.
    const std::vector<std::pair<int, bool>> days{{0, false}, {1, true}, {7, true}, {8, false}};
    for (auto [day, sentDay] : days) {
        Clear();
        user.UserActiveDay = day;
        a->CampaignDay();
        EXPECT_EQ(!FirebaseAnalytics::Events().empty(), sentDay) << day;
    }
    // The session filter ends earlier than the day filter: 5 is still sent and 6 is not.
    const std::vector<std::pair<int, bool>> sessions{{1, true}, {5, true}, {6, false}};
    for (auto [session, sentSession] : sessions) {
        Clear();
        user.UserActiveSession = session;
        a->CampaignSession();
        EXPECT_EQ(FirebaseNames(), sentSession ? std::vector<std::string>{"campaign_session_" +
                                                                          std::to_string(session)}
                                               : std::vector<std::string>{})
            << session;
    }
}

TEST_F(VelaAnalyticsTest, NamedEventsUseTheirWords) {
    a->LoadingEnd();
    a->TutorialStep(3);
    a->SettingMusic(0);
    a->RateShow("home");
    a->RateSubmit(5);
    a->CrossListClick("2", "com.example");
    const auto& ev = FirebaseAnalytics::Events();
    // A fatal check, because the lines below index the list directly. Each of the six calls must
    // have produced exactly one event.
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_EQ(ev[0].name, "loading_end");
    EXPECT_EQ(ev[0].params.at(0).name, "loading_time");
    // Only the type is checked, since the loading time depends on how long the start took.
    EXPECT_TRUE(std::holds_alternative<double>(ev[0].params.at(0).value));
    EXPECT_EQ(ev[1].name, "tutorial_step_3");
    // Zero is a real value here and is sent as an integer, not treated as missing.
    EXPECT_EQ(ShowAll(ev[2]), std::vector<std::string>{"value=i:0"});
    EXPECT_EQ(ShowAll(ev[3]), std::vector<std::string>{"rate_position=s:home"});
    EXPECT_EQ(ShowAll(ev[4]), std::vector<std::string>{"rate_star=i:5"});
    EXPECT_EQ(ev[5].name, "cross_list_click");
    // The position is passed as text and stays text, even though it looks like a number.
    EXPECT_EQ(ShowAll(ev[5]),
              (std::vector<std::string>{"cross_list_position=s:2", "package_name=s:com.example"}));
    // The trailing underscore belongs to the name: the milestone number is appended to it, as in
    // "campaign_ad_video_view_8".
    EXPECT_STREQ(VelaToolKit::ToString(VelaToolKit::EventNameTracking::campaign_ad_video_view_),
                 "campaign_ad_video_view_");
    EXPECT_STREQ(VelaToolKit::ToString(VelaToolKit::ParamEventTracking::ad_impression_iron),
                 "ad_impression_iron");
}

TEST_F(VelaAnalyticsTest, AdEventCarriesNineParametersInOrderAndTheFirstMarkerOnce) {
    // Ad kinds and ad actions share one enumeration. The numbers are pinned because callers may
    // cast an integer, as AdsTrackingEvent(2) does further down.
    EXPECT_EQ(int(AdsTrackingEvent::ad_inter), 2);
    EXPECT_EQ(int(AdsTrackingEvent::call_show), 12);
    EXPECT_EQ(int(AdsTrackingEvent::ad_distance), 28);
    AdEventData d;
    d.AdPlatForm = "Admob";
    d.AdPlacement = "popup_save_picture";
    d.AdSource = "admob_src";
    d.AdUnitName = "ca-app-pub-1";
    d.AdErrorMessage = "";
    d.AdDuration = 1500;
    d.AdDistance = 62000;
    d.AdAction = "call_show";
    // Filled with text that must not show up. The facade works out both values itself, the first
    // from the stored marker and the second from the connection state.
    d.AdFirst = "ignored";
    d.InternetStatus = "ignored";
    // The event name is the kind, an underscore and AdAction: "ad_inter" and "call_show" give
    // "ad_inter_call_show".
    a->ADSEvent(AdsTrackingEvent::ad_inter, d);
    EXPECT_EQ(OnlyFirebase().name, "ad_inter_call_show");
    EXPECT_EQ(
        ShowAll(OnlyFirebase()),
        (std::vector<std::string>{"ad_platform=s:Admob", "ad_placement=s:popup_save_picture",
                                  "ad_source=s:admob_src", "ad_unit_name=s:ca-app-pub-1",
                                  "ad_error_message=s:", "ad_duration=i:1500", "ad_first=s:TRUE",
                                  "internet_status=s:TRUE", "ad_distance=i:62000"}));
    EXPECT_EQ(OnlyAdjust().partnerParameters, (Pairs{{"ad_platform", "Admob"},
                                                     {"ad_placement", "popup_save_picture"},
                                                     {"ad_source", "admob_src"},
                                                     {"ad_unit_name", "ca-app-pub-1"},
                                                     {"ad_error_message", ""},
                                                     {"ad_duration", "1500"},
                                                     {"ad_first", "TRUE"},
                                                     {"internet_status", "TRUE"},
                                                     {"ad_distance", "62000"}}));
    EXPECT_EQ(Lines().back(), Yellow("ad_inter_call_show", "ad_inter_call_show"));

    // Later ones, and offline.
    Clear();
    // Both lines are needed: with reachability checking off the connection counts as available
    // whatever result is stored.
    VelaCommonConfig::EnableNetworkReachable = true;
    VelaCommon::Instance()->connectionResult = VelaToolKit::ConnectionResult::CannotReachInternet;
    a->ADSEvent(AdsTrackingEvent(2), d);
    EXPECT_EQ(OnlyFirebase().Find("ad_first")->value, eng::AnalyticsValue(std::string("FALSE")));
    EXPECT_EQ(OnlyFirebase().Find("internet_status")->value,
              eng::AnalyticsValue(std::string("FALSE")));
    // Index 6 is the seventh of the nine parameters, so this also checks that the order holds on
    // later sends.
    EXPECT_EQ(OnlyAdjust().partnerParameters[6],
              (std::pair<std::string, std::string>{"ad_first", "FALSE"}));
    // Another action of the same kind is a first time of its own.
    Clear();
    // The marker key contains the full event name, so "ad_inter_closed" has not been used although
    // "ad_inter_call_show" has.
    d.AdAction = "closed";
    a->ADSEvent(AdsTrackingEvent::ad_inter, d);
    EXPECT_EQ(OnlyFirebase().Find("ad_first")->value, eng::AnalyticsValue(std::string("TRUE")));
}

TEST_F(VelaAnalyticsTest, ImpressionEventsGoToFirebaseOnlyUnderTheNetworksName) {
    struct Case {
        const char* network;
        const char* platform;
        const char* event;
    };
    // Each impression is sent twice, first under the network's own name and then as
    // "ad_impression". An unknown network has no name of its own, so it sends the general name
    // both times with an empty platform.
    for (const Case& c : {Case{"Admob", "Admob", "ad_impression_admob"},
                          Case{"AppLovin", "Applovin", "ad_impression_max"},
                          Case{"IronSource", "ironSource", "ad_impression_iron"},
                          Case{"Unity", "", "ad_impression"}}) {
        Clear();
        // The 999 is passed to show that it is not used: the logged microvalue comes from the
        // value, 0.25 * 1000000 = 250000.
        a->LogAdImpression(c.network, "Interstitial", "mediation_x", "unit_1", 0.25, 999, "USD");
        EXPECT_EQ(FirebaseNames(), (std::vector<std::string>{c.event, "ad_impression"}));
        for (const auto& e : FirebaseAnalytics::Events())
            EXPECT_EQ(ShowAll(e),
                      (std::vector<std::string>{std::string("ad_platform=s:") + c.platform,
                                                "ad_source=s:mediation_x", "ad_unit_name=s:unit_1",
                                                "ad_format=s:Interstitial", "value=d:0.250000",
                                                "currency=s:USD"}));
        // "ad_impression_max" has a token in the table, so the empty list is not merely due to a
        // missing token.
        EXPECT_TRUE(Adjust::Events().empty()) << "impressions are not Adjust events";
        const std::string text = std::string("ad_platform: ") + c.platform +
                                 "; ad_source: mediation_x; ad_unit_name: unit_1; ad_format: "
                                 "Interstitial; value: 0.25; microvalue: 250000; currency: USD";
        EXPECT_TRUE(HasLine(Yellow(c.event, text))) << c.network;
        EXPECT_TRUE(HasLine(Yellow("ad_impression", text))) << c.network;
    }
    // Not before Firebase is initialised.
    Clear();
    // Turns off only the initialised flag while analytics stays enabled, which shows that this
    // path checks the flag itself.
    a->IsFirebaseInitialized = false;
    a->LogAdImpression("Admob", "Banner", "m", "u", 0.1, 0, "USD");
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
}

TEST_F(VelaAnalyticsTest, RevenueRecordsNameTheirSource) {
    // "Pangle" stands for a network without a mapping of its own and falls back to the AdMob
    // source.
    for (auto [network, source] :
         std::vector<std::pair<std::string, std::string>>{{"Admob", "admob_sdk"},
                                                          {"AppLovin", "applovin_max_sdk"},
                                                          {"IronSource", "ironsource_sdk"},
                                                          {"Pangle", "admob_sdk"}}) {
        Adjust::Reset();
        // Six arguments with similar types are easy to swap, so each field is checked: "meta"
        // becomes the revenue network, "Rewarded" the placement and "unit-9" the unit.
        adjust->LogRevenue(network, "meta", "Rewarded", 0.0125, "EUR", "unit-9");
        ASSERT_EQ(Adjust::AdRevenues().size(), 1u);
        const auto& r = Adjust::AdRevenues()[0];
        EXPECT_EQ(r.source, source);
        EXPECT_DOUBLE_EQ(r.revenue, 0.0125);
        EXPECT_EQ(r.currency, "EUR");
        EXPECT_EQ(r.adRevenueNetwork, "meta");
        EXPECT_EQ(r.adRevenueUnit, "unit-9");
        EXPECT_EQ(r.adRevenuePlacement, "Rewarded");
    }
}

TEST_F(VelaAnalyticsTest, UserPropertiesAdvanceTheStoredNumbers) {
    auto& user = *VelaFirebase::instance->userActiveData;
    user.UserActiveDay = 3;
    user.UserActiveSession = 7;
    a->SetPropertyUserActive();
    EXPECT_EQ(FirebaseAnalytics::UserProperty("day_count"), "day_3");
    EXPECT_EQ(FirebaseAnalytics::UserProperty("session_count"), "session_7");
    // Remembers the log length, because reading a property's value would not reveal that the same
    // value had been sent twice.
    const size_t sent = FirebaseAnalytics::UserPropertyLog().size();
    a->SetPropertyUserActive();
    EXPECT_EQ(FirebaseAnalytics::UserPropertyLog().size(), sent) << "not sent again";

    // Not initialised: the stored number still advances.
    a->IsFirebaseInitialized = false;
    // Day 4 is stored while Firebase is not ready, yet the last property sent stays at day_3.
    // Storing and sending are separate steps.
    user.UserActiveDay = 4;
    a->SetPropertyDay();
    EXPECT_EQ(VelaToolKit::VelaFirebaseData::propertyDay(), 4);
    EXPECT_EQ(FirebaseAnalytics::UserProperty("day_count"), "day_3");

    a->IsFirebaseInitialized = true;
    a->SetPropertyLevel(12);
    a->SetPropertyMode(VelaToolKit::LevelTrackingMode::battle);
    EXPECT_EQ(FirebaseAnalytics::UserProperty("up_level"), "level_12");
    EXPECT_EQ(FirebaseAnalytics::UserProperty("up_mode"), "battle");
}

TEST_F(VelaAnalyticsTest, FirstTimeMarkersAndTheFunnel) {
    // Asking uses the marker up: the first call returns TRUE and writes 1 to the preferences, so a
    // call made just to look would change the next answer.
    EXPECT_EQ(a->IsAdFirst("x"), "TRUE");
    EXPECT_EQ(a->IsAdFirst("x"), "FALSE");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("xis_first_time", 0), 1);
    // The funnel keeps its marker under the checkpoint name plus "checkpoint", apart from the ad
    // markers. A repeated checkpoint is still sent, only with is_first_time FALSE.
    a->FunnelUser("tutorial");
    a->FunnelUser("tutorial");
    ASSERT_EQ(FirebaseAnalytics::Events().size(), 2u);
    EXPECT_EQ(ShowAll(FirebaseAnalytics::Events()[0]),
              (std::vector<std::string>{"checkpoint=s:tutorial", "is_first_time=s:TRUE"}));
    EXPECT_EQ(ShowAll(FirebaseAnalytics::Events()[1]).back(), "is_first_time=s:FALSE");
    ASSERT_EQ(Adjust::Events().size(), 2u);
    EXPECT_EQ(Adjust::Events()[0].partnerParameters,
              (Pairs{{"checkpoint", "tutorial"}, {"is_first_time", "TRUE"}}));
    EXPECT_EQ(Adjust::Events()[1].partnerParameters.back().second, "FALSE");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("tutorialcheckpoint", 0), 1);
    EXPECT_EQ(VelaAnalytics::IsInternetAvailability(), "TRUE");
}

}  // namespace
}  // namespace toolkit_test
