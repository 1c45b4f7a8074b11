/*
 * Simulates a mediation ad SDK for one process: it keeps a state record per ad unit, takes
 * scripted load and show outcomes from AdStandIns, and reports through the global MaxSdkCallbacks
 * events. Full-screen ads go through Load, Ready and Show, where a filled load makes the unit
 * ready and an accepted show uses it up. Banners follow their own path: creating one starts its
 * load, and UpdateStrip compares the banner's flags with what is drawn and shows or hides the
 * strip. Delayed callbacks carry the unit id and look the record up again when they run.
 */
#include "platform/ads/MaxSdk.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Screen.h"
#include "platform/ads/AdStandInSupport.h"
#include "platform/ads/AdStandIns.h"

namespace eng {
namespace {

// State of one full-screen unit, shared by the three full-screen formats; format tells which kind
// was last requested under this id.
struct Unit {
    AdFormat format = AdFormat::Interstitial;
    uint64_t load = 0;  // the current load; earlier answers are dropped
    // Set by a filled load, cleared by a failed load or an accepted show. Starting a new load
    // leaves it alone, so an ad already held can still be shown meanwhile.
    bool ready = false;
    MaxAdInfo info;
};

// Everything held for one banner: the state handed out by MaxSdk::Banner plus the bookkeeping for
// loading, drawing and paying.
struct BannerUnit {
    MaxSdk::BannerState state;
    uint64_t load = 0;
    // Handle of the drawn strip; 0 means nothing is drawn.
    uint64_t strip = 0;
    // A filled load has not had its revenue event scheduled yet. It stays set while the banner is
    // hidden, so a banner loaded out of sight pays after its first show.
    bool paidDue = false;
    MaxAdInfo info;
};

struct State {
    std::string sdkKey;
    std::vector<std::string> testDevices;
    bool verbose = false;
    // Answers IsInitialized and fills the configuration; no load or show here waits for it.
    bool initialized = false;
    bool hasUserConsent = false;
    bool ageRestricted = false;
    bool doNotSell = false;
    // Affects only the height of non-adaptive banners.
    bool tablet = false;
    std::string countryCode = "US";
    std::map<std::string, Unit> units;
    std::map<std::string, BannerUnit> banners;
};

// The one state object, built on first use. References into its maps stay valid when other units
// are added, as std::map does not move its nodes, but assigning a fresh State ends them.
State& S() {
    static State s;
    return s;
}

// Logs a call under its public name, so "LoadInterstitial" is recorded as
// "MaxSdk.LoadInterstitial". Calls about the SDK as a whole leave the unit empty.
void Record(std::string method, std::string unit = {},
            nlohmann::json args = nlohmann::json::object()) {
    AdStandIns::Record(AdNetwork::AppLovin, "MaxSdk." + std::move(method), std::move(unit),
                       std::move(args));
}

// Picks the event group of a full-screen format. Banners must not come here, as the default case
// would send them to the interstitial group; they raise MaxSdkCallbacks::Banner directly.
MaxFullScreenCallbacks& CallbacksOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return MaxSdkCallbacks::Rewarded;
        case AdFormat::AppOpen:
            return MaxSdkCallbacks::AppOpen;
        default:
            return MaxSdkCallbacks::Interstitial;
    }
}

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
    }
    // Reached only by a value outside the enumerators; the switch has no default, which lets
    // compilers warn when a new format is not handled.
    return "INTER";
}

MaxAdInfo MakeInfo(const std::string& unit, AdFormat format, const LoadScript& script) {
    MaxAdInfo info;
    info.AdUnitIdentifier = unit;
    info.AdFormat = FormatName(format);
    info.NetworkName = script.adSource.empty() ? "AppLovin" : script.adSource;
    info.NetworkPlacement = "standin";
    info.CreativeIdentifier = "standin-creative";
    // A negative scripted revenue means "not set" and gives the default; 0 is kept as a real
    // value, so a script can serve an ad that pays nothing.
    info.Revenue = script.revenue < 0 ? AdStandIns::kRevenue : script.revenue;
    return info;
}

MaxErrorInfo MakeError(MaxErrorCode code, std::string message) {
    MaxErrorInfo e;
    e.Code = code;
    e.Message = std::move(message);
    return e;
}

// Translates a scripted failure into the SDK's code. A scripted NetworkError becomes NoNetwork,
// not the enumerator of the same name, and any outcome without its own case ends as AdLoadFailed.
MaxErrorInfo LoadError(LoadOutcome outcome) {
    if (outcome == LoadOutcome::NoFill) return MakeError(MaxErrorCode::NoFill, "No Fill");
    if (outcome == LoadOutcome::NetworkError)
        return MakeError(MaxErrorCode::NoNetwork, "No network connection");
    return MakeError(MaxErrorCode::AdLoadFailed, "Internal error");
}

void Load(const std::string& unit, AdFormat format, const char* method) {
    Record(method, unit);
    Unit& u = S().units[unit];
    u.format = format;
    // Numbered before the script is examined, so even a load that never answers makes a pending
    // earlier one stale: after loads 1 and 2, the answer to 1 is ignored.
    const uint64_t load = ++u.load;
    const LoadScript script = AdStandIns::TakeLoad(AdNetwork::AppLovin, format, unit);
    if (script.outcome == LoadOutcome::NeverAnswers) return;
    ads_detail::AfterReal(AdStandIns::DelayOf(script), [unit, format, load, script] {
        auto it = S().units.find(unit);
        if (it == S().units.end() || it->second.load != load) return;
        Unit& u = it->second;
        auto& callbacks = CallbacksOf(format);
        if (IsLoadFailure(script.outcome)) {
            // A failed reload also gives up an ad that was still held from an earlier load.
            u.ready = false;
            callbacks.OnAdLoadFailedEvent(unit, LoadError(script.outcome));
            return;
        }
        // State is updated before the event is raised, so a handler that asks for readiness or
        // shows the ad at once finds it ready.
        u.ready = true;
        u.info = MakeInfo(unit, format, script);
        callbacks.OnAdLoadedEvent(unit, u.info);
    });
}

// The format must match too: a unit loaded as rewarded is not ready as an interstitial. Uses find
// so that asking about an unknown unit adds no entry.
bool Ready(const std::string& unit, AdFormat format) {
    auto it = S().units.find(unit);
    return it != S().units.end() && it->second.format == format && it->second.ready;
}

// Shows a ready ad by handing a set of hooks to AdStandIns::Present, each of which raises one
// event. Refusals are reported as display failures through Later, never from inside this call.
// customData is only recorded; placement also travels in the info of the events.
void Show(const std::string& unit, AdFormat format, const char* method,
          const std::string& placement, const std::string& customData) {
    Record(method, unit, {{"placement", placement}, {"customData", customData}});
    auto displayFailed = [unit, format](MaxErrorInfo error, MaxAdInfo info) {
        ads_detail::Later([unit, format, error, info] {
            CallbacksOf(format).OnAdDisplayFailedEvent(unit, error, info);
        });
    };
    // Checked before a show script is taken, so a call without a ready ad takes none.
    if (!Ready(unit, format)) {
        MaxAdInfo info;
        info.AdUnitIdentifier = unit;
        info.AdFormat = FormatName(format);
        displayFailed(MakeError(MaxErrorCode::FullscreenAdNotReady, "Ad not ready"), info);
        return;
    }
    Unit& u = S().units[unit];
    // Copied, because a new load of the same unit may replace u.info while this ad is on screen;
    // the hooks go on reporting the ad that was shown.
    MaxAdInfo info = u.info;
    info.Placement = placement;
    // Remembers the generation at show time; a hook that fires after it has changed raises
    // nothing.
    const uint64_t gen = ads_detail::Generation();
    auto live = [gen] { return gen == ads_detail::Generation(); };
    FullScreenHooks hooks;
    hooks.opened = [unit, format, info, live] {
        if (live()) CallbacksOf(format).OnAdDisplayedEvent(unit, info);
    };
    hooks.impression = [unit, format, info, live] {
        if (live()) CallbacksOf(format).OnAdRevenuePaidEvent(unit, info);
    };
    hooks.rewarded = [unit, info, live] {
        if (live()) MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent(unit, MaxReward{}, info);
    };
    hooks.clicked = [unit, format, info, live] {
        if (live()) CallbacksOf(format).OnAdClickedEvent(unit, info);
    };
    hooks.closed = [unit, format, info, live] {
        if (live()) CallbacksOf(format).OnAdHiddenEvent(unit, info);
    };
    hooks.failed = [unit, format, info, live](const std::string& message) {
        if (live())
            CallbacksOf(format).OnAdDisplayFailedEvent(
                unit, MakeError(MaxErrorCode::AdDisplayFailed, message), info);
    };
    const ShowScript script = AdStandIns::TakeShow(AdNetwork::AppLovin, format, unit);
    if (!AdStandIns::Present(AdNetwork::AppLovin, format, unit, script, std::move(hooks))) {
        displayFailed(MakeError(MaxErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing"),
                      info);
        return;
    }
    // Cleared only once the show was accepted. If another ad was in the way, the function has
    // already returned and this ad stays ready for another try.
    u.ready = false;
}

// Height of an adaptive banner in dp: 50 per 320 of width, rounded, at least 50 and at most 15% of
// the screen height, itself capped at 90. On a screen 800 dp high the limit is 90, so width 411
// gives 64 and width 600 gives 90; at 400 dp high the latter gives 60. The limit is never below
// 50, which std::clamp needs for a valid range.
float AdaptiveHeightDp(float widthDp) {
    const float heightDp = float(Screen::height()) / AdStandIns::Density();
    const float maxHeight = std::max(50.f, std::min(90.f, heightDp * 0.15f));
    return std::clamp(std::round(widthDp * 50.f / 320.f), 50.f, maxHeight);
}

// Brings the drawn strip in line with the banner's flags. Call it after changing loaded, shown or
// destroyed; repeated calls with the same flags draw nothing new.
void UpdateStrip(const std::string& unit) {
    auto it = S().banners.find(unit);
    if (it == S().banners.end()) return;
    BannerUnit& b = it->second;
    const bool want = b.state.created && b.state.loaded && b.state.shown && !b.state.destroyed;
    if (!want) {
        if (b.strip) AdStandIns::HideBannerStrip(b.strip);
        b.strip = 0;
        return;
    }
    // Position, height and width are read only when a strip is put up; one already drawn keeps its
    // geometry.
    if (!b.strip) {
        BannerStrip s;
        s.network = AdNetwork::AppLovin;
        const auto p = b.state.position;
        // The three top positions go to the top edge; all others, the centred ones included, count
        // as bottom.
        s.top = p == MaxBannerPosition::TopLeft || p == MaxBannerPosition::TopCenter ||
                p == MaxBannerPosition::TopRight;
        s.heightPx = MaxSdk::BannerHeightPixels(unit);
        s.widthPx = b.state.width > 0 ? b.state.width * AdStandIns::Density() : 0;
        const uint64_t gen = ads_detail::Generation();
        s.clicked = [unit, gen] {
            ads_detail::Later([unit, gen] {
                auto found = S().banners.find(unit);
                if (gen != ads_detail::Generation() || found == S().banners.end()) return;
                MaxSdkCallbacks::Banner.OnAdClickedEvent(unit, found->second.info);
            });
        };
        b.strip = AdStandIns::ShowBannerStrip(std::move(s));
    }
    if (!b.paidDue) return;
    // The impression of a newly loaded banner is paid once it is on screen.
    b.paidDue = false;
    // Paid later and only if the strip is still up by then. The flag was cleared first, so hiding
    // and showing again does not pay the same load twice.
    const uint64_t load = b.load;
    ads_detail::Later([unit, load] {
        auto found = S().banners.find(unit);
        if (found == S().banners.end() || found->second.load != load || !found->second.strip)
            return;
        MaxSdkCallbacks::Banner.OnAdRevenuePaidEvent(unit, found->second.info);
    });
}

// Loads a created banner and, after a failure, calls itself again following the retry delay. A
// script that never answers ends the chain: no event and no retry.
void LoadBanner(const std::string& unit) {
    BannerUnit& b = S().banners[unit];
    const uint64_t load = ++b.load;
    const LoadScript script = AdStandIns::TakeLoad(AdNetwork::AppLovin, AdFormat::Banner, unit);
    if (script.outcome == LoadOutcome::NeverAnswers) return;
    ads_detail::AfterReal(AdStandIns::DelayOf(script), [unit, load, script] {
        auto it = S().banners.find(unit);
        if (it == S().banners.end() || it->second.load != load || it->second.state.destroyed)
            return;
        BannerUnit& b = it->second;
        if (IsLoadFailure(script.outcome)) {
            ads_detail::AfterReal(MaxSdk::kBannerRetryDelay, [unit, load] {
                auto again = S().banners.find(unit);
                if (again == S().banners.end() || again->second.load != load ||
                    again->second.state.destroyed)
                    return;
                // Takes a fresh script, so each attempt may end differently.
                LoadBanner(unit);
            });
            MaxSdkCallbacks::Banner.OnAdLoadFailedEvent(unit, LoadError(script.outcome));
            return;
        }
        // loaded, info and paidDue must be set before UpdateStrip, which reads the first and last
        // to draw the strip and schedule the payment; the payment event then reads info.
        b.state.loaded = true;
        b.info = MakeInfo(unit, AdFormat::Banner, script);
        b.info.Placement = b.state.placement;
        b.paidDue = true;
        UpdateStrip(unit);
        MaxSdkCallbacks::Banner.OnAdLoadedEvent(unit, b.info);
    });
}

}  // namespace

namespace ads_detail {
// Returns the SDK to its starting state. The events are static members outside State, so their
// subscribers have to be cleared one by one; a new event in a callback struct needs a line here as
// well.
void ResetMaxSdk() {
    S() = State{};
    MaxSdkCallbacks::OnSdkInitializedEvent.Clear();
    for (MaxFullScreenCallbacks* c :
         {static_cast<MaxFullScreenCallbacks*>(&MaxSdkCallbacks::Interstitial),
          static_cast<MaxFullScreenCallbacks*>(&MaxSdkCallbacks::Rewarded),
          static_cast<MaxFullScreenCallbacks*>(&MaxSdkCallbacks::AppOpen)}) {
        c->OnAdLoadedEvent.Clear();
        c->OnAdLoadFailedEvent.Clear();
        c->OnAdDisplayedEvent.Clear();
        c->OnAdDisplayFailedEvent.Clear();
        c->OnAdHiddenEvent.Clear();
        c->OnAdClickedEvent.Clear();
        c->OnAdRevenuePaidEvent.Clear();
    }
    MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.Clear();
    for (MaxBannerCallbacks* c : {&MaxSdkCallbacks::Banner, &MaxSdkCallbacks::MRec}) {
        c->OnAdLoadedEvent.Clear();
        c->OnAdLoadFailedEvent.Clear();
        c->OnAdClickedEvent.Clear();
        c->OnAdRevenuePaidEvent.Clear();
        c->OnAdExpandedEvent.Clear();
        c->OnAdCollapsedEvent.Clear();
    }
}
}  // namespace ads_detail

const char* ToString(MaxErrorCode code) {
    switch (code) {
        case MaxErrorCode::Unspecified:
            return "Unspecified";
        case MaxErrorCode::NoFill:
            return "NoFill";
        case MaxErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case MaxErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case MaxErrorCode::NetworkError:
            return "NetworkError";
        case MaxErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MaxErrorCode::NoNetwork:
            return "NoNetwork";
        case MaxErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case MaxErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
    }
    return "Unspecified";
}

void MaxSdk::SetSdkKey(const std::string& key) {
    S().sdkKey = key;
    // The key itself stays out of the record.
    Record("SetSdkKey", "", {{"set", !key.empty()}});
}

void MaxSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    S().testDevices = ids;
    Record("SetTestDeviceAdvertisingIdentifiers", "", {{"ids", ids}});
}

void MaxSdk::SetVerboseLogging(bool on) {
    S().verbose = on;
    Record("SetVerboseLogging", "", {{"on", on}});
}

bool MaxSdk::IsVerboseLoggingEnabled() {
    return S().verbose;
}

void MaxSdk::InitializeSdk() {
    Record("InitializeSdk");
    ads_detail::Later([] {
        // Set before the event, so the configuration passed to handlers already reports success.
        S().initialized = true;
        MaxSdkCallbacks::OnSdkInitializedEvent(GetSdkConfiguration());
    });
}

bool MaxSdk::IsInitialized() {
    return S().initialized;
}

MaxSdkConfiguration MaxSdk::GetSdkConfiguration() {
    MaxSdkConfiguration c;
    c.IsSuccessfullyInitialized = S().initialized;
    c.CountryCode = S().countryCode;
    return c;
}

void MaxSdk::SetHasUserConsent(bool consent) {
    S().hasUserConsent = consent;
    Record("SetHasUserConsent", "", {{"value", consent}});
}
bool MaxSdk::HasUserConsent() {
    return S().hasUserConsent;
}
void MaxSdk::SetIsAgeRestrictedUser(bool restricted) {
    S().ageRestricted = restricted;
    Record("SetIsAgeRestrictedUser", "", {{"value", restricted}});
}
bool MaxSdk::IsAgeRestrictedUser() {
    return S().ageRestricted;
}
void MaxSdk::SetDoNotSell(bool doNotSell) {
    S().doNotSell = doNotSell;
    Record("SetDoNotSell", "", {{"value", doNotSell}});
}
bool MaxSdk::IsDoNotSell() {
    return S().doNotSell;
}

void MaxSdk::LoadInterstitial(const std::string& unit) {
    Load(unit, AdFormat::Interstitial, "LoadInterstitial");
}
bool MaxSdk::IsInterstitialReady(const std::string& unit) {
    return Ready(unit, AdFormat::Interstitial);
}
void MaxSdk::ShowInterstitial(const std::string& unit, const std::string& placement,
                              const std::string& customData) {
    Show(unit, AdFormat::Interstitial, "ShowInterstitial", placement, customData);
}

void MaxSdk::LoadRewardedAd(const std::string& unit) {
    Load(unit, AdFormat::Rewarded, "LoadRewardedAd");
}
bool MaxSdk::IsRewardedAdReady(const std::string& unit) {
    return Ready(unit, AdFormat::Rewarded);
}
void MaxSdk::ShowRewardedAd(const std::string& unit, const std::string& placement,
                            const std::string& customData) {
    Show(unit, AdFormat::Rewarded, "ShowRewardedAd", placement, customData);
}

void MaxSdk::LoadAppOpenAd(const std::string& unit) {
    Load(unit, AdFormat::AppOpen, "LoadAppOpenAd");
}
bool MaxSdk::IsAppOpenAdReady(const std::string& unit) {
    return Ready(unit, AdFormat::AppOpen);
}
void MaxSdk::ShowAppOpenAd(const std::string& unit, const std::string& placement,
                           const std::string& customData) {
    Show(unit, AdFormat::AppOpen, "ShowAppOpenAd", placement, customData);
}

// Starts a banner afresh, also for a unit that had one. Width, placement, colour and extra
// parameters set earlier are wiped, so set them after this call. The new banner is not shown until
// ShowBanner.
void MaxSdk::CreateBanner(const std::string& unit, MaxBannerPosition position) {
    Record("CreateBanner", unit, {{"position", int(position)}});
    BannerUnit& b = S().banners[unit];
    // Must come before the assignment below, which overwrites the only handle to the old strip.
    if (b.strip) AdStandIns::HideBannerStrip(b.strip);
    b = BannerUnit{};
    b.state.created = true;
    b.state.position = position;
    LoadBanner(unit);
}

void MaxSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                     const std::string& value) {
    Record("SetBannerExtraParameter", unit, {{"key", key}, {"value", value}});
    // One entry per key: setting a key again replaces its value in place.
    auto& extras = S().banners[unit].state.extras;
    for (auto& [k, v] : extras)
        if (k == key) {
            v = value;
            return;
        }
    extras.emplace_back(key, value);
}

void MaxSdk::SetBannerWidth(const std::string& unit, float width) {
    Record("SetBannerWidth", unit, {{"width", width}});
    S().banners[unit].state.width = width;
}

void MaxSdk::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    Record("SetBannerPlacement", unit, {{"placement", placement}});
    BannerUnit& b = S().banners[unit];
    // Kept in both places: info serves the events of a banner already loaded, while state supplies
    // the placement when a later load answer builds a new info.
    b.state.placement = placement;
    b.info.Placement = placement;
}

void MaxSdk::SetBannerBackgroundColor(const std::string& unit, Color color) {
    Record("SetBannerBackgroundColor", unit, {{"color", color.ToHex()}});
    S().banners[unit].state.background = color;
}

void MaxSdk::ShowBanner(const std::string& unit) {
    Record("ShowBanner", unit);
    auto it = S().banners.find(unit);
    if (it == S().banners.end() || !it->second.state.created) return;
    // May come before the load has answered; the wish is remembered and the strip appears when the
    // load fills.
    it->second.state.shown = true;
    UpdateStrip(unit);
}

void MaxSdk::HideBanner(const std::string& unit) {
    Record("HideBanner", unit);
    auto it = S().banners.find(unit);
    if (it == S().banners.end()) return;
    it->second.state.shown = false;
    UpdateStrip(unit);
}

void MaxSdk::DestroyBanner(const std::string& unit) {
    Record("DestroyBanner", unit);
    auto it = S().banners.find(unit);
    if (it == S().banners.end() || !it->second.state.created) return;
    // The entry stays, marked destroyed, which stops pending answers and retries and keeps a later
    // ShowBanner from drawing. Only CreateBanner brings the unit back.
    it->second.state.destroyed = true;
    it->second.state.shown = false;
    UpdateStrip(unit);
}

const std::string& MaxSdk::SdkKey() {
    return S().sdkKey;
}

const std::vector<std::string>& MaxSdk::TestDeviceAdvertisingIdentifiers() {
    return S().testDevices;
}

void MaxSdk::SetTablet(bool tablet) {
    S().tablet = tablet;
}
bool MaxSdk::IsTablet() {
    return S().tablet;
}
void MaxSdk::SetCountryCode(const std::string& code) {
    S().countryCode = code;
}

// Returns a copy, so later changes to the banner do not show in it.
MaxSdk::BannerState MaxSdk::Banner(const std::string& unit) {
    auto it = S().banners.find(unit);
    return it == S().banners.end() ? BannerState{} : it->second.state;
}

// Works in dp and converts at the end. With no width set, a screen 640 pixels wide at density 2 is
// 320 dp wide, giving 50 dp or 100 pixels. An unknown unit is measured as a full-width adaptive
// banner.
float MaxSdk::BannerHeightPixels(const std::string& unit) {
    const BannerState b = Banner(unit);
    bool adaptive = true;
    for (const auto& [k, v] : b.extras)
        if (k == "adaptive_banner") adaptive = v != "false";
    const float density = AdStandIns::Density();
    const float widthDp = b.width > 0 ? b.width : float(Screen::width()) / density;
    const float heightDp = adaptive ? AdaptiveHeightDp(widthDp) : (S().tablet ? 90.f : 50.f);
    return heightDp * density;
}

}  // namespace eng
