/*
 * Turns game events into Firebase Analytics and Adjust calls. A named event checks
 * EnableAnalytics, builds its name from the enum words and goes to LogEvent, or to LogStructured
 * when it carries the day and session counts. Firebase is called only once IsFirebaseInitialized
 * is set; Adjust is reached through HandToAdjust, and VelaAdjust decides by token whether to send.
 * Ad impressions and user properties go to Firebase alone. The counts come from VelaFirebase's
 * user record, and the first-time markers live in PlayerPrefs.
 */
#include "services/VelaAnalytics.h"

#include <algorithm>

#include "platform/Layout.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/services/FirebaseAnalytics.h"
#include "services/EventNameTracking.h"
#include "services/LevelTrackingEvent.h"
#include "services/ParamEventTracking.h"
#include "services/ValueText.h"
#include "services/VelaAdjust.h"
#include "services/VelaCommon.h"
#include "services/VelaDebugLog.h"
#include "services/VelaFirebase.h"
#include "services/VelaFirebaseData.h"
#include "services/VelaLevelTracking.h"

using VelaToolKit::AdsTrackingEvent;
using VelaToolKit::EventNameTracking;
using VelaToolKit::LevelTrackingEvent;
using VelaToolKit::ObjectParams;
using VelaToolKit::ParamEventTracking;
using VelaToolKit::ParamValue;
using VelaToolKit::TextParams;
using VelaToolKit::VelaDebugLog;

namespace {

// This wrapper and the three after it return std::string so that call sites can append with +; two
// plain char pointers, such as ToString(...) + ": ", could not be added.
std::string Name(EventNameTracking e) {
    return VelaToolKit::ToString(e);
}
std::string Param(ParamEventTracking p) {
    return VelaToolKit::ToString(p);
}
std::string Word(AdsTrackingEvent a) {
    return VelaToolKit::ToString(a);
}

std::string Level(LevelTrackingEvent e) {
    return VelaToolKit::ToString(e);
}

// Keeps the order of the entries and picks the Firebase constructor by the type each value holds.
// An entry without a value matches no branch and is left out, as VelaAdjust::Track does for
// partner parameters.
std::vector<eng::AnalyticsParameter> ForFirebase(const ObjectParams& params) {
    std::vector<eng::AnalyticsParameter> out;
    for (const auto& [name, value] : params) {
        if (const auto* s = std::get_if<std::string>(&value))
            out.emplace_back(name, *s);
        else if (const auto* i = std::get_if<int64_t>(&value))
            out.emplace_back(name, *i);
        else if (const auto* d = std::get_if<double>(&value))
            out.emplace_back(name, *d);
    }
    return out;
}

}  // namespace

// The component is looked up through VelaFirebase until one is found, then served from instance.
// The result can be null, so callers have to check it.
VelaAnalytics* VelaAnalytics::Instance() {
    if (!instance) instance = VelaFirebase::Analytics();
    return instance.get();
}

// ---- basic forms ----

void VelaAnalytics::SendFirebaseSuccessLine() {
    // Follows the initialization flag alone; no result of the preceding send is read.
    if (IsFirebaseInitialized) VelaDebugLog::LogDebug("Send Firebase Success!!!");
}

// Adjust is optional: without its component the event is skipped silently. EnableAdjust and the
// token are checked inside VelaAdjust, so callers here need not know which events are configured
// there.
void VelaAnalytics::HandToAdjust(const std::string& eventName, const std::string& paramName,
                                 const ParamValue& value) {
    if (auto* adjust = VelaToolKit::VelaAdjust::Instance())
        adjust->LogEvent(eventName, paramName, value);
}

void VelaAnalytics::HandToAdjust(const std::string& eventName, const ObjectParams& params) {
    if (auto* adjust = VelaToolKit::VelaAdjust::Instance()) adjust->LogEvent(eventName, params);
}

void VelaAnalytics::LogEvent(const std::string& eventName) {
    if (!EnableAnalytics) return;
    if (IsFirebaseInitialized) eng::FirebaseAnalytics::LogEvent(eventName);
    // The empty value tells VelaAdjust::LogEvent to add no partner parameter, so the blank name is
    // not sent.
    HandToAdjust(eventName, "", std::monostate{});
    if (EnableDebug) {
        VelaDebugLog::LogDebug(eventName);
        SendFirebaseSuccessLine();
    }
}

// Common end of the single-parameter overloads below. Firebase has a separate call for each value
// type, hence the branches. A value holding nothing matches none of them and would send Firebase
// no event, but the overloads all pass a real value.
void VelaAnalytics::LogValue(const std::string& eventName, const std::string& paramName,
                             const ParamValue& value) {
    if (!EnableAnalytics) return;
    if (IsFirebaseInitialized) {
        if (const auto* s = std::get_if<std::string>(&value))
            eng::FirebaseAnalytics::LogEvent(eventName, paramName, *s);
        else if (const auto* i = std::get_if<int64_t>(&value))
            eng::FirebaseAnalytics::LogEvent(eventName, paramName, *i);
        else if (const auto* d = std::get_if<double>(&value))
            eng::FirebaseAnalytics::LogEvent(eventName, paramName, *d);
    }
    HandToAdjust(eventName, paramName, value);
    if (EnableDebug) {
        VelaDebugLog::LogDebug(eventName, paramName + " : " + VelaToolKit::ParamText(value));
        SendFirebaseSuccessLine();
    }
}

void VelaAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                             const std::string& paramValue) {
    LogValue(eventName, paramName, paramValue);
}
void VelaAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                             const char* paramValue) {
    // A std::string must not be built from a null pointer, so null is sent as empty text.
    LogValue(eventName, paramName, std::string(paramValue ? paramValue : ""));
}
void VelaAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                             int paramValue) {
    // Widened to the integer type that ParamValue holds; both integer overloads therefore reach
    // the sinks in the same form.
    LogValue(eventName, paramName, int64_t(paramValue));
}
void VelaAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                             int64_t paramValue) {
    LogValue(eventName, paramName, paramValue);
}
void VelaAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                             double paramValue) {
    LogValue(eventName, paramName, paramValue);
}

void VelaAnalytics::LogEvent(const std::string& eventName, const TextParams& dicParams) {
    if (!EnableAnalytics) return;
    ObjectParams params;
    // Copied into the general parameter form so that ForFirebase and HandToAdjust read the same
    // list and both sinks get the same entries in the same order.
    for (const auto& [k, v] : dicParams) params.emplace_back(k, v);
    if (IsFirebaseInitialized) eng::FirebaseAnalytics::LogEvent(eventName, ForFirebase(params));
    HandToAdjust(eventName, params);
    if (EnableDebug) {
        VelaDebugLog::LogDebug(eventName, eventName);
        SendFirebaseSuccessLine();
    }
}

// Goes to Adjust only, with a debug line. It does not look at EnableAnalytics; the switch that
// applies is EnableAdjust inside VelaAdjust.
void VelaAnalytics::LogObjectParamEvent(const std::string& eventName,
                                        const ObjectParams& paramObj) {
    HandToAdjust(eventName, paramObj);
    if (EnableDebug) VelaDebugLog::LogDebug(eventName, eventName);
}

// Passes straight to Adjust, with no Firebase call and no debug line from this class. VelaAdjust
// writes its own line when its enableDebug is set.
void VelaAnalytics::LogAdjustEvent(const std::string& eventName, const std::string& paramName,
                                   const ParamValue& paramValue) {
    HandToAdjust(eventName, paramName, paramValue);
}

void VelaAnalytics::LogAdjustEvent(const std::string& eventName, const ObjectParams& parameters) {
    HandToAdjust(eventName, parameters);
}

// ---- structured events ----

int VelaAnalytics::UserActiveDay() {
    // Reads the existing instance and does not create one. Before VelaFirebase or its user record
    // exists the count is 0, which callers cannot tell from a real first day.
    VelaFirebase* fb = VelaFirebase::instance.get();
    return fb && fb->userActiveData ? fb->userActiveData->UserActiveDay : 0;
}

int VelaAnalytics::UserActiveSession() {
    VelaFirebase* fb = VelaFirebase::instance.get();
    return fb && fb->userActiveData ? fb->userActiveData->UserActiveSession : 0;
}

// Sends one list to both sinks. It does not check EnableAnalytics, so each caller must do that
// first, as LogStructured's callers, ADSEvent and LevelStartEvent do.
void VelaAnalytics::SendBoth(const std::string& eventName, const ObjectParams& params) {
    if (IsFirebaseInitialized) eng::FirebaseAnalytics::LogEvent(eventName, ForFirebase(params));
    HandToAdjust(eventName, params);
    if (EnableDebug) VelaDebugLog::LogDebug(eventName, eventName);
}

// Puts day and session in front of the caller's entries: the three entries of SpendVirtualCurrency
// become five. Nothing is merged, so extra should not repeat those two names. EnableAnalytics is
// left to the caller here too.
void VelaAnalytics::LogStructured(const std::string& eventName, const ObjectParams& extra) {
    ObjectParams params{{Param(ParamEventTracking::day), int64_t(UserActiveDay())},
                        {Param(ParamEventTracking::session), int64_t(UserActiveSession())}};
    params.insert(params.end(), extra.begin(), extra.end());
    SendBoth(eventName, params);
}

// A plain linear search, so the lists need no order. An empty list contains nothing and thereby
// switches off the events it gates.
bool VelaAnalytics::Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// ---- named events ----

void VelaAnalytics::LoadingStart() {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::loading_start));
}

void VelaAnalytics::LoadingEnd() {
    if (!EnableAnalytics) return;
    VelaFirebase* fb = VelaFirebase::instance.get();
    // Time since VelaFirebase recorded its start. Without that component the subtraction uses 0
    // and the full engine time is sent. Being a double, it selects the floating-point overload of
    // LogEvent.
    const double since = eng::Time::time() - (fb ? fb->TimeStart : 0);
    LogEvent(Name(EventNameTracking::loading_end), Param(ParamEventTracking::loading_time), since);
}

void VelaAnalytics::TutorialBegin() {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::tutorial_begin));
}

void VelaAnalytics::TutorialComplete() {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::tutorial_complete));
}

void VelaAnalytics::TutorialStep(int step) {
    if (!EnableAnalytics) return;
    // The step is part of the event name and not a parameter, so every step number is a separate
    // event, and needs its own row in the Adjust settings to be forwarded.
    LogEvent(Name(EventNameTracking::tutorial_step_) + std::to_string(step));
}

void VelaAnalytics::SettingSound(int value) {
    if (!EnableAnalytics) return;
    // The int argument selects the integer overload, so the sinks receive a number and not text.
    // SettingMusic and SettingVibrate work the same way and differ only in the event name.
    LogEvent(Name(EventNameTracking::setting_sound), Param(ParamEventTracking::value), value);
}

void VelaAnalytics::SettingMusic(int value) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::setting_music), Param(ParamEventTracking::value), value);
}

void VelaAnalytics::SettingVibrate(int value) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::setting_vibrate), Param(ParamEventTracking::value), value);
}

void VelaAnalytics::RateShow(const std::string& position) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::rate_show), Param(ParamEventTracking::rate_position),
             position);
}

void VelaAnalytics::RateNotNow() {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::rate_notnow));
}

void VelaAnalytics::RateSubmit(int star) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::rate_submit), Param(ParamEventTracking::rate_star), star);
}

void VelaAnalytics::SpendVirtualCurrency(int64_t value, const std::string& currencyName,
                                         const std::string& itemName) {
    if (!EnableAnalytics) return;
    // Currency events use the structured form, so each carries the player's day and session counts
    // as well as the amount. The amount stays a 64-bit integer all the way to the sinks.
    LogStructured(Name(EventNameTracking::spend_virtual_currency),
                  {{Param(ParamEventTracking::value), value},
                   {Param(ParamEventTracking::virtual_currency_name), currencyName},
                   {Param(ParamEventTracking::item_name), itemName}});
}

void VelaAnalytics::EarnVirtualCurrency(int64_t value, const std::string& currencyName,
                                        const std::string& source) {
    if (!EnableAnalytics) return;
    // Mirrors SpendVirtualCurrency, but the last entry names where the currency came from instead
    // of the item it bought.
    LogStructured(Name(EventNameTracking::earn_virtual_currency),
                  {{Param(ParamEventTracking::value), value},
                   {Param(ParamEventTracking::virtual_currency_name), currencyName},
                   {Param(ParamEventTracking::source), source}});
}

void VelaAnalytics::CampaignLevelUp(int level) {
    // Only listed levels are reported. With 5 and 10 in campaignValidArray, level 5 sends an event
    // whose name ends in 5, and level 6 sends nothing.
    if (!EnableAnalytics || !Contains(campaignValidArray, level)) return;
    LogStructured(Name(EventNameTracking::campaign_levelup_) + std::to_string(level), {});
}

void VelaAnalytics::CampaignLevelComplete(int level) {
    if (!EnableAnalytics || !Contains(campaignValidArray, level)) return;
    LogStructured(Name(EventNameTracking::campaign_level_complete_) + std::to_string(level), {});
}

void VelaAnalytics::CampaignAdTotalView(int value) {
    // The ad-view counters are gated by the same campaignValidArray as the levels, so editing that
    // list changes which levels and which view counts are reported.
    if (!EnableAnalytics || !Contains(campaignValidArray, value)) return;
    LogStructured(Name(EventNameTracking::campaign_ad_total_view_) + std::to_string(value), {});
}

void VelaAnalytics::CampaignAdInterView(int value) {
    if (!EnableAnalytics || !Contains(campaignValidArray, value)) return;
    LogStructured(Name(EventNameTracking::campaign_ad_inter_view_) + std::to_string(value), {});
}

void VelaAnalytics::CampaignAdVideoView(int value) {
    if (!EnableAnalytics || !Contains(campaignValidArray, value)) return;
    LogStructured(Name(EventNameTracking::campaign_ad_video_view_) + std::to_string(value), {});
}

void VelaAnalytics::CampaignDay() {
    if (!EnableAnalytics) return;
    // Read once, so the number tested against the list is the number in the event name. A missing
    // user record reads as day 0, which is sent only if campaignDayValid lists 0.
    const int day = UserActiveDay();
    if (!Contains(campaignDayValid, day)) return;
    LogEvent(Name(EventNameTracking::campaign_day_) + std::to_string(day));
}

void VelaAnalytics::CampaignSession() {
    if (!EnableAnalytics) return;
    // Same pattern as CampaignDay, with its own list. Neither adds day and session parameters,
    // because the count is already in the name.
    const int session = UserActiveSession();
    if (!Contains(campaignSessionValid, session)) return;
    LogEvent(Name(EventNameTracking::campaign_session_) + std::to_string(session));
}

void VelaAnalytics::CampaignFirstOpen() {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::campaign_first_open));
}

void VelaAnalytics::GeneralUserActive() {
    if (!EnableAnalytics) return;
    // Sends no entries of its own; the day and session added by LogStructured are the whole
    // content.
    LogStructured(Name(EventNameTracking::general_user_active), {});
}

void VelaAnalytics::CrossFrameShow(const std::string& position) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::cross_frame_show),
             Param(ParamEventTracking::cross_frame_position), position);
}

void VelaAnalytics::CrossListShow(const std::string& position) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::cross_list_show),
             Param(ParamEventTracking::cross_list_position), position);
}

void VelaAnalytics::CrossFrameClick(const std::string& position, const std::string& packageName) {
    if (!EnableAnalytics) return;
    // Two parameters need the list form of LogEvent. Naming TextParams selects that overload for
    // the braced list.
    LogEvent(Name(EventNameTracking::cross_frame_click),
             TextParams{{Param(ParamEventTracking::cross_frame_position), position},
                        {Param(ParamEventTracking::package_name), packageName}});
}

void VelaAnalytics::CrossListClick(const std::string& position, const std::string& packageName) {
    if (!EnableAnalytics) return;
    LogEvent(Name(EventNameTracking::cross_list_click),
             TextParams{{Param(ParamEventTracking::cross_list_position), position},
                        {Param(ParamEventTracking::package_name), packageName}});
}

void VelaAnalytics::FunnelUser(const std::string& checkpoint) {
    // Has to come before IsCheckPointFirst, which stores its marker when asked: a checkpoint
    // passed while analytics is off must not use up its first time.
    if (!EnableAnalytics) return;
    // Asked once, so both sinks get the same answer.
    const std::string first = IsCheckPointFirst(checkpoint);
    LogEvent("funnel_user", TextParams{{"checkpoint", checkpoint}, {"is_first_time", first}});
}

// ---- ads ----

void VelaAnalytics::ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& d) {
    // Checked before anything else because IsAdFirst below records the event as seen. SendBoth
    // would not check it.
    if (!EnableAnalytics) return;
    // The name joins the ad word and the action with an underscore, so each pair is a separate
    // event and has its own first-time marker.
    const std::string eventName = Word(adEventKey) + "_" + d.AdAction;
    // Asked once and placed in the shared list. A second call for the other sink would already
    // answer "FALSE".
    const std::string adFirst = IsAdFirst(eventName);
    const std::string internet = IsInternetAvailability();
    const ObjectParams params{
        {Word(AdsTrackingEvent::ad_platform), d.AdPlatForm},
        {Word(AdsTrackingEvent::ad_placement), d.AdPlacement},
        {Word(AdsTrackingEvent::ad_source), d.AdSource},
        {Word(AdsTrackingEvent::ad_unit_name), d.AdUnitName},
        {Word(AdsTrackingEvent::ad_error_message), d.AdErrorMessage},
        {Word(AdsTrackingEvent::ad_duration), d.AdDuration},
        {Word(AdsTrackingEvent::ad_first), adFirst},
        {Word(AdsTrackingEvent::internet_status), internet},
        {Word(AdsTrackingEvent::ad_distance), d.AdDistance},
    };
    SendBoth(eventName, params);
}

void VelaAnalytics::LogAdImpression(const std::string& network, const std::string& adType,
                                    const std::string& mediation, const std::string& adUnit,
                                    double value, double /*microValue*/,
                                    const std::string& currencyCode) {
    // Firebase is the only receiver here, so without it there is nothing to do, and the debug
    // lines are skipped as well. Adjust gets paid impressions through VelaAdjust::LogRevenue.
    if (!EnableAnalytics || !IsFirebaseInitialized) return;
    std::string platform;
    std::string eventName = Param(ParamEventTracking::ad_impression);
    // The network picks both the platform word and the network's own event name. The comparison is
    // case-sensitive, and the words sent may differ in case from the names tested.
    if (network == "Admob") {
        platform = Param(ParamEventTracking::Admob);
        eventName = Param(ParamEventTracking::ad_impression_admob);
    } else if (network == "AppLovin") {
        platform = Param(ParamEventTracking::Applovin);
        eventName = Param(ParamEventTracking::ad_impression_max);
    } else if (network == "IronSource") {
        platform = Param(ParamEventTracking::ironSource);
        eventName = Param(ParamEventTracking::ad_impression_iron);
    }
    const std::vector<eng::AnalyticsParameter> params{
        {Param(ParamEventTracking::ad_platform), platform},
        {Param(ParamEventTracking::ad_source), mediation},
        {Param(ParamEventTracking::ad_unit_name), adUnit},
        {Param(ParamEventTracking::ad_format), adType},
        {Param(ParamEventTracking::value), value},
        {Param(ParamEventTracking::currency), currencyCode},
    };
    // A known network's impression is logged twice with the same parameters: under its own name
    // here and under the common ad_impression next. Adding up revenue across both names would
    // count it double.
    eng::FirebaseAnalytics::LogEvent(eventName, params);
    eng::FirebaseAnalytics::LogEvent(Param(ParamEventTracking::ad_impression), params);
    if (EnableDebug) {
        // The microvalue is worked out from value for this text only and is not among the Firebase
        // parameters: 0.5 is shown as 500000.
        const std::string text = Param(ParamEventTracking::ad_platform) + ": " + platform + "; " +
                                 Param(ParamEventTracking::ad_source) + ": " + mediation + "; " +
                                 Param(ParamEventTracking::ad_unit_name) + ": " + adUnit + "; " +
                                 Param(ParamEventTracking::ad_format) + ": " + adType + "; " +
                                 Param(ParamEventTracking::value) + ": " +
                                 VelaToolKit::ValueText::Double(value) + "; " +
                                 Param(ParamEventTracking::microvalue) + ": " +
                                 VelaToolKit::ValueText::Double(value * 1000000) + "; " +
                                 Param(ParamEventTracking::currency) + ": " + currencyCode;
        VelaDebugLog::LogDebug(eventName, text);
        VelaDebugLog::LogDebug(Param(ParamEventTracking::ad_impression), text);
    }
}

// ---- level tracking ----

void VelaAnalytics::LevelStartEvent(VelaLevelTracking& t) {
    if (!EnableAnalytics) return;
    using E = LevelTrackingEvent;
    ObjectParams params{{Level(E::level_name), t.levelName()},
                        {Level(E::level_mode), t.levelMode()}};
    // -1 means the level does not track this resource, and the parameter is then left out. An
    // amount of 0 is a real value and is sent.
    if (t.resourceAmount() != -1)
        params.emplace_back(Level(E::resource_amount), int64_t(t.resourceAmount()));
    if (t.resourceAmountType2() != -1)
        params.emplace_back(Level(E::resource_amount_type_2), int64_t(t.resourceAmountType2()));
    // Sent as the text "True" or "False", unlike the ad and checkpoint markers, which use "TRUE"
    // and "FALSE". Filters on these values have to match the case.
    params.emplace_back(Level(E::is_first_time),
                        std::string(VelaToolKit::ValueText::Bool(t.isFirstTimeStart())));
    SendBoth(Level(E::level_start), params);
}

void VelaAnalytics::LevelEndEvent(VelaLevelTracking& t) {
    if (!EnableAnalytics) return;
    using E = LevelTrackingEvent;
    // Firebase gets the amount left after the level, Adjust the amount at its start.
    ObjectParams firebase{{Level(E::level_name), t.levelName()},
                          {Level(E::level_mode), t.levelMode()}};
    // Copied after the level's name and mode are in, so both lists start alike. From here on every
    // entry has to be added to both, or the sinks drift apart.
    ObjectParams adjust = firebase;
    // Adds the same entry to both lists. It captures them by reference, so it must not outlive
    // this method.
    auto both = [&](LevelTrackingEvent name, const VelaToolKit::ParamValue& value) {
        firebase.emplace_back(Level(name), value);
        adjust.emplace_back(Level(name), value);
    };
    // Handles one resource: its amount, what came in and what went out. An amount of -1 leaves out
    // all three entries, even when in or out is not zero.
    auto amounts = [&](int amount, int in, int out, E amountName, E inName, E outName) {
        if (amount == -1) return;
        // Starting with 100, gaining 30 and spending 20, Firebase gets 110 and Adjust gets 100.
        // The cast comes before the sum, so the arithmetic runs in 64 bits and cannot overflow
        // int.
        firebase.emplace_back(Level(amountName), int64_t(amount) + in - out);
        adjust.emplace_back(Level(amountName), int64_t(amount));
        both(inName, int64_t(in));
        both(outName, int64_t(out));
    };
    amounts(t.resourceAmount(), t.resourceIn(), t.resourceOut(), E::resource_amount, E::resource_in,
            E::resource_out);
    amounts(t.resourceAmountType2(), t.resourceInType2(), t.resourceOutType2(),
            E::resource_amount_type_2, E::resource_in_type_2, E::resource_out_type_2);
    both(E::result, int64_t(t.result()));
    both(E::is_first_time, std::string(VelaToolKit::ValueText::Bool(t.isFirstTimeEnd())));
    // Sent as 1 or 0 and not as text, so it can be summed or averaged, unlike is_first_time just
    // above.
    both(E::is_win, int64_t(t.isWin() ? 1 : 0));
    both(E::play_time, int64_t(t.playTime()));
    both(E::inter_show, int64_t(t.interShow()));
    both(E::video_reward, int64_t(t.videoReward()));
    both(E::banner_show, int64_t(t.bannerShow()));
    both(E::native_show, int64_t(t.nativeShow()));
    both(E::mrec_show, int64_t(t.mrecShow()));
    both(E::aoa_show, int64_t(t.aoaShow()));
    both(E::revenue_in_level, t.revenueInLevel());
    const std::string eventName = Level(E::level_end);
    // SendBoth takes a single list, so its steps are repeated here with one list per sink. A
    // change to SendBoth's order or conditions has to be made here too.
    if (IsFirebaseInitialized) eng::FirebaseAnalytics::LogEvent(eventName, ForFirebase(firebase));
    HandToAdjust(eventName, adjust);
    if (EnableDebug) VelaDebugLog::LogDebug(eventName, eventName);
}

// ---- user properties ----

void VelaAnalytics::SetUserPropertiesData(VelaToolKit::LevelTrackingProperty property,
                                          const std::string& value) {
    // User properties exist only on the Firebase side, so nothing is handed to Adjust. The other
    // property setters all go through this check.
    if (!EnableAnalytics || !IsFirebaseInitialized) return;
    eng::FirebaseAnalytics::SetUserProperty(VelaToolKit::ToString(property), value);
}

void VelaAnalytics::SetPropertyDay() {
    const int day = UserActiveDay();
    // The stored number is a high-water mark: the property is set only when the day has grown.
    // With 2 stored, day 3 stores 3 and sets "day_3"; another call on day 3 returns here.
    if (VelaToolKit::VelaFirebaseData::propertyDay() >= day) return;
    VelaToolKit::VelaFirebaseData::SetpropertyDay(day);
    SetUserPropertiesData(VelaToolKit::LevelTrackingProperty::day_count,
                          "day_" + std::to_string(day));
}

void VelaAnalytics::SetPropertySession() {
    const int session = UserActiveSession();
    // Works as in SetPropertyDay, with a separate stored mark, so a new session on the same day
    // updates this property and leaves the day alone.
    if (VelaToolKit::VelaFirebaseData::propertySession() >= session) return;
    VelaToolKit::VelaFirebaseData::SetpropertySession(session);
    SetUserPropertiesData(VelaToolKit::LevelTrackingProperty::session_count,
                          "session_" + std::to_string(session));
}

void VelaAnalytics::SetPropertyUserActive() {
    // Each call compares with its own mark, so their order does not matter and repeated calls are
    // cheap.
    SetPropertyDay();
    SetPropertySession();
}

void VelaAnalytics::SetPropertyLevel(int currentLevel) {
    // Has no stored mark: every call sets the property, and a lower level replaces a higher one.
    SetUserPropertiesData(VelaToolKit::LevelTrackingProperty::up_level,
                          "level_" + std::to_string(currentLevel));
}

void VelaAnalytics::SetPropertyMode(VelaToolKit::LevelTrackingMode levelModeType) {
    SetUserPropertiesData(VelaToolKit::LevelTrackingProperty::up_mode,
                          VelaToolKit::ToString(levelModeType));
}

// ---- first-time markers ----

std::string VelaAnalytics::IsAdFirst(const std::string& eventName) {
    // Asking also marks: the first call for a name returns "TRUE" and stores 1, and later calls
    // return "FALSE". Call it once per event and keep the answer. The suffix is part of the saved
    // key, so changing it would make every event a first one again.
    const std::string key = eventName + "is_first_time";
    if (eng::PlayerPrefs::GetInt(key, 0) == 1) return "FALSE";
    eng::PlayerPrefs::SetInt(key, 1);
    return "TRUE";
}

std::string VelaAnalytics::IsCheckPointFirst(const std::string& checkpoint) {
    // Same ask-and-mark scheme under another suffix: checkpoint "shop" is stored as
    // "shopcheckpoint". The different suffix keeps these markers apart from the ad markers.
    const std::string key = checkpoint + "checkpoint";
    if (eng::PlayerPrefs::GetInt(key, 0) == 1) return "FALSE";
    eng::PlayerPrefs::SetInt(key, 1);
    return "TRUE";
}

// Gives the answer as upper-case text to match the first-time markers in the same event. It stores
// nothing, so it can be asked repeatedly.
std::string VelaAnalytics::IsInternetAvailability() {
    return VelaCommon::IsInternetAvailability() ? "TRUE" : "FALSE";
}

ENG_REGISTER_COMPONENT(VelaAnalytics);
