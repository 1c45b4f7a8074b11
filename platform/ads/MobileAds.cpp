/*
 * Stands in for the mobile-ads SDK: every load, show and settings call is recorded through
 * AdStandIns, and its answer comes later from a script instead of a network. One State, reached
 * through S(), holds the initialisation flag, the request configuration, the adapter status and
 * the response counter. A load takes its LoadScript at the call and, after the scripted delay,
 * hands over either a new ad or a LoadAdError. Showing an ad hands a set of hooks to
 * AdStandIns::Present, and these turn what happens on screen into the ad's own events. An ad can
 * be shown once, and after Destroy its events stop.
 */
#include "platform/ads/MobileAds.h"

#include <algorithm>
#include <cmath>

#include "platform/JsonParse.h"
#include "platform/Screen.h"
#include "platform/ads/AdStandInSupport.h"
#include "platform/ads/AdStandIns.h"
#include "platform/ads/FullScreenAd.h"

namespace eng {
namespace {

struct State {
    bool initialized = false;
    bool mainThread = false;
    RequestConfiguration config;
    InitializationStatus status;
    uint64_t nextResponse = 1;
};

InitializationStatus DefaultStatus() {
    InitializationStatus s;
    s.AdapterStatusMap.push_back(
        {"com.google.android.gms.ads.MobileAds", {AdapterStatus::State::Ready, "", 0}});
    return s;
}

// Built on first use. A plain State has an empty adapter map, so the lambda puts the default
// status in before anyone can read it.
State& S() {
    static State s = [] {
        State st;
        st.status = DefaultStatus();
        return st;
    }();
    return s;
}

const char* kDomain = "com.google.android.gms.ads";

nlohmann::json ExtrasJson(const AdRequest& request) {
    // Starting from an object makes a request without extras record as {} and not as null.
    nlohmann::json extras = nlohmann::json::object();
    for (const auto& [k, v] : request.Extras) extras[k] = v;
    return extras;
}

const char* MethodOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "InterstitialAd";
        case AdFormat::Rewarded:
            return "RewardedAd";
        case AdFormat::AppOpen:
            return "AppOpenAd";
        case AdFormat::Banner:
            return "BannerView";
    }
    return "Ad";
}

}  // namespace

namespace ads_detail {

void ResetMobileAds() {
    State& s = S();
    // State{} leaves the adapter map empty, so the default status has to be set again after it.
    // The response counter goes back to 1 as well, so ids repeat from "standin-response-1".
    s = State{};
    s.status = DefaultStatus();
}

// A response for one request of the stand-in; filled requests name their
// ad source.
ResponseInfo MakeResponse(bool filled, const std::string& adSource) {
    ResponseInfo r;
    // Failed requests take a number too, so ids follow the order in which responses are made, not
    // the order of the loads.
    r.ResponseId = "standin-response-" + std::to_string(S().nextResponse++);
    if (filled) {
        r.MediationAdapterClassName = "com.google.ads.mediation.admob.AdMobAdapter";
        AdapterResponseInfo a;
        a.AdSourceName = adSource.empty() ? "AdMob Network" : adSource;
        a.AdSourceId = "5450213213286189855";
        a.AdapterClassName = r.MediationAdapterClassName;
        a.LatencyMillis = 500;
        r.LoadedAdapterResponseInfo = a;
    }
    return r;
}

LoadAdError MakeLoadError(LoadOutcome outcome) {
    LoadAdError e;
    e.Domain = kDomain;
    if (outcome == LoadOutcome::NoFill) {
        e.Code = LoadAdError::kNoFill;
        e.Message = "No fill.";
    } else if (outcome == LoadOutcome::NetworkError) {
        e.Code = LoadAdError::kNetworkError;
        e.Message = "Network error.";
    } else {
        // Any outcome other than NoFill and NetworkError ends up here as an internal error.
        e.Code = LoadAdError::kInternalError;
        e.Message = "Internal error.";
    }
    e.Response = MakeResponse(false, "");
    return e;
}

AdValue MakeValue(double revenue) {
    AdValue v;
    // A negative revenue means none was scripted and falls back to kRevenue; zero stays zero. The
    // unit becomes micros, so 0.0123 gives 12300, and rounding keeps a product that lands just
    // under a whole number from losing one micro.
    v.Value = std::llround((revenue < 0 ? AdStandIns::kRevenue : revenue) * 1e6);
    return v;
}

}  // namespace ads_detail

// Replacing a value keeps the key's place in the list, so extras stay in the order they were first
// added. Returning the request lets calls be chained.
AdRequest& AdRequest::AddExtra(const std::string& key, const std::string& value) {
    for (auto& [k, v] : Extras)
        if (k == key) {
            v = value;
            return *this;
        }
    Extras.emplace_back(key, value);
    return *this;
}

std::optional<std::string> AdRequest::Extra(const std::string& key) const {
    for (const auto& [k, v] : Extras)
        if (k == key) return v;
    return std::nullopt;
}

AdSize AdSize::Banner() {
    return {320, 50, Type::Standard};
}

AdSize AdSize::SmartBanner() {
    const float heightDp = float(Screen::height()) / AdStandIns::Density();
    // The limit is in dp, not pixels: a screen 1920 pixels high at density 2 is 960 dp and gets
    // 90, while exactly 720 dp still gets 50.
    return {FullWidth, heightDp > 720 ? 90 : 50, Type::SmartBanner};
}

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    const float density = AdStandIns::Density();
    const int w = width == FullWidth ? int(std::lround(Screen::width() / density)) : width;
    const float heightDp = float(Screen::height()) / density;
    // Never under 50 dp, never over 90 dp or 15% of the screen's height.
    const int maxHeight = std::max(50, std::min(90, int(heightDp * 0.15f)));
    // The height keeps the 320 by 50 shape within the limits. On a screen 800 dp high the limit is
    // 90, so width 360 gives 56 and width 640 gives 90. At 300 dp, 15% is only 45, and the outer
    // max above lifts it to 50, because std::clamp needs an upper bound no lower than its lower
    // one.
    const int h = std::clamp(int(std::lround(w * 50.0 / 320.0)), 50, maxHeight);
    return {w, h, Type::AnchoredAdaptive};
}

std::string ResponseInfo::ToString() const {
    nlohmann::json j = nlohmann::json::object();
    j["Response ID"] = ResponseId;
    j["Mediation Adapter Class Name"] = MediationAdapterClassName;
    nlohmann::json responses = nlohmann::json::array();
    if (LoadedAdapterResponseInfo)
        responses.push_back({{"Adapter", LoadedAdapterResponseInfo->AdapterClassName},
                             {"Ad Source Name", LoadedAdapterResponseInfo->AdSourceName},
                             {"Latency", LoadedAdapterResponseInfo->LatencyMillis}});
    j["Adapter Responses"] = responses;
    return j.dump();
}

std::string LoadAdError::ToString() const {
    nlohmann::json j = nlohmann::json::object();
    j["Code"] = Code;
    j["Message"] = Message;
    j["Domain"] = Domain;
    j["Cause"] = "null";
    // The response is parsed back from its text so that it nests as an object; assigning the
    // string would store it as quoted, escaped text.
    j["Response Info"] = json::ParseBounded<nlohmann::json>(Response.ToString());
    return j.dump();
}

const char* ToString(AdValue::PrecisionType precision) {
    switch (precision) {
        case AdValue::PrecisionType::Unknown:
            return "Unknown";
        case AdValue::PrecisionType::Estimated:
            return "Estimated";
        case AdValue::PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case AdValue::PrecisionType::Precise:
            return "Precise";
    }
    return "Unknown";
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
    AdStandIns::Record(AdNetwork::AdMob, "MobileAds.Initialize");
    ads_detail::Later([done = std::move(done)] {
        S().initialized = true;
        // The status is read when the callback runs, so a SetInitializationStatus made between the
        // call and the answer still counts. Initialized() likewise stays as it was until this
        // point.
        if (done) done(S().status);
    });
}

bool MobileAds::Initialized() {
    return S().initialized;
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& config) {
    S().config = config;
    AdStandIns::Record(AdNetwork::AdMob, "MobileAds.SetRequestConfiguration", "",
                       {{"maxAdContentRating", int(config.maxAdContentRating)},
                        {"tagForChildDirectedTreatment", int(config.tagForChildDirectedTreatment)},
                        {"tagForUnderAgeOfConsent", int(config.tagForUnderAgeOfConsent)},
                        {"testDeviceIds", config.testDeviceIds}});
}

const RequestConfiguration& MobileAds::GetRequestConfiguration() {
    return S().config;
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    AdStandIns::Record(AdNetwork::AdMob, "MobileAds.SetiOSAppPauseOnBackground", "",
                       {{"pause", pause}});
}

void MobileAds::RaiseAdEventsOnMainThread(bool on) {
    S().mainThread = on;
    AdStandIns::Record(AdNetwork::AdMob, "MobileAds.RaiseAdEventsOnUnityMainThread", "",
                       {{"on", on}});
}

bool MobileAds::RaisesAdEventsOnMainThread() {
    return S().mainThread;
}

void MobileAds::SetInitializationStatus(InitializationStatus status) {
    S().status = std::move(status);
}

// ---- full-screen ads ----

FullScreenAd::FullScreenAd(AdFormat format, std::string unit, ResponseInfo response, double revenue)
    : format_(format), unit_(std::move(unit)), response_(std::move(response)), revenue_(revenue) {}

bool FullScreenAd::CanShowAd() const {
    // shown_ is set only once Present has accepted the ad, so a refused show leaves it usable.
    return !shown_ && !destroyed_;
}

void FullScreenAd::Destroy() {
    AdStandIns::Record(AdNetwork::AdMob, std::string(MethodOf(format_)) + ".Destroy", unit_);
    destroyed_ = true;
}

// Shared by the three ad types. done gets an ad and no error, or a null ad and an error; with
// NeverAnswers it is not called at all.
template <class T>
void FullScreenAd::LoadAd(
    AdFormat format, const std::string& unit, const AdRequest& request,
    std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done) {
    AdStandIns::Record(AdNetwork::AdMob, std::string(MethodOf(format)) + ".Load", unit,
                       {{"extras", ExtrasJson(request)}});
    // The script is taken now and not after the delay, so scripts match loads in the order they
    // were called, even when a later load answers first.
    const LoadScript script = AdStandIns::TakeLoad(AdNetwork::AdMob, format, unit);
    if (script.outcome == LoadOutcome::NeverAnswers) return;
    ads_detail::AfterReal(AdStandIns::DelayOf(script), [unit, script, done = std::move(done)] {
        if (!done) return;
        if (IsLoadFailure(script.outcome)) {
            done(nullptr, ads_detail::MakeLoadError(script.outcome));
            return;
        }
        // The ad must be owned by a shared_ptr, since ShowAd relies on weak_from_this.
        done(std::make_shared<T>(unit, ads_detail::MakeResponse(true, script.adSource),
                                 script.revenue),
             std::nullopt);
    });
}

// Refusals are reported through OnAdFullScreenContentFailed on a later turn, never from inside
// this call, so callers can treat them like any other event.
void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
    AdStandIns::Record(AdNetwork::AdMob, std::string(MethodOf(format_)) + ".Show", unit_);
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // The hooks hold the ad weakly, so a presentation doesn't keep it alive. Each event asks again
    // whether the ad still exists and isn't destroyed, and is dropped if not.
    auto live = [weak]() -> std::shared_ptr<FullScreenAd> {
        auto ad = weak.lock();
        return ad && !ad->destroyed_ ? ad : nullptr;
    };
    auto fail = [live](const std::string& message) {
        if (auto ad = live()) {
            AdError e;
            e.Code = 1;
            e.Domain = kDomain;
            e.Message = message;
            ad->OnAdFullScreenContentFailed(e);
        }
    };
    if (!CanShowAd()) {
        // shown_ is copied at the call, so the message tells why this show was refused even if the
        // ad changes before it is delivered.
        ads_detail::Later([fail, shown = shown_] {
            fail(shown ? "The ad has already been shown." : "The ad is not ready.");
        });
        return;
    }
    FullScreenHooks hooks;
    hooks.opened = [live] {
        if (auto ad = live()) ad->OnAdFullScreenContentOpened();
    };
    hooks.impression = [live] {
        if (auto ad = live()) ad->OnAdImpressionRecorded();
        // live() is asked a second time because the impression handler may have destroyed or
        // released the ad; then no payment is reported.
        if (auto ad = live()) ad->OnAdPaid(ads_detail::MakeValue(ad->revenue_));
    };
    hooks.rewarded = [live, onReward] {
        if (auto ad = live())
            if (onReward) onReward(Reward{});
    };
    hooks.clicked = [live] {
        if (auto ad = live()) ad->OnAdClicked();
    };
    hooks.closed = [live] {
        if (auto ad = live()) ad->OnAdFullScreenContentClosed();
    };
    hooks.failed = fail;
    // Taken after the CanShowAd check, so a show refused there uses up no script.
    const ShowScript script = AdStandIns::TakeShow(AdNetwork::AdMob, format_, unit_);
    if (!AdStandIns::Present(AdNetwork::AdMob, format_, unit_, script, std::move(hooks))) {
        ads_detail::Later([fail] { fail("An ad is already showing."); });
        return;
    }
    shown_ = true;
}

void InterstitialAd::Load(const std::string& unit, const AdRequest& request, LoadCallback done) {
    LoadAd<InterstitialAd>(AdFormat::Interstitial, unit, request, std::move(done));
}
void InterstitialAd::Show() {
    // Without a reward callback the rewarded hook does nothing, as it tests onReward before
    // calling it.
    ShowAd(nullptr);
}

void RewardedAd::Load(const std::string& unit, const AdRequest& request, LoadCallback done) {
    LoadAd<RewardedAd>(AdFormat::Rewarded, unit, request, std::move(done));
}
void RewardedAd::Show(std::function<void(const Reward&)> onReward) {
    ShowAd(std::move(onReward));
}

void AppOpenAd::Load(const std::string& unit, const AdRequest& request, LoadCallback done) {
    LoadAd<AppOpenAd>(AdFormat::AppOpen, unit, request, std::move(done));
}
void AppOpenAd::Show() {
    ShowAd(nullptr);
}

}  // namespace eng
