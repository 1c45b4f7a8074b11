/*
 * Takes the remote configuration from built-in defaults through a fetch to typed fields, and reads
 * it again on real-time updates. Initialize merges the custom key lists, and InitializeRemote must
 * follow it because it registers those entries as defaults. A connection probe then chooses
 * between fetching and reading what the client already holds. The offline, failure, time-out and
 * activation routes all meet in SetFetchDone, which lets just its first call through. The custom
 * getters parse their stored text on each call, so they also work before a fetch.
 */
#include "services/VelaRemoteConfig.h"

#include <limits>

#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "services/PendingRequest.h"
#include "services/ValueText.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaDebugLog.h"
#include "services/VelaFirebase.h"

namespace VelaToolKit {
namespace {

using K = VelaRemoteConfigKey;

// The order in which the defaults are registered.
constexpr K kDefaultOrder[] = {
    K::interval_appopen_from_start,
    K::interval_between_appopen,
    K::interval_between_appopen_interstitial,
    K::interval_between_appopen_rewarded,
    K::interval_interstitial_from_start,
    K::interval_between_interstitial,
    K::interval_between_interstitial_appopen,
    K::interval_between_interstitial_rewarded,
    K::max_retry_load_ad,
    K::wait_addition_retry_load_ad,
    K::enable_show_loading_ads,
    K::time_show_loading_ads,
    K::notification_permissions_android,
    K::enable_network_reachable,
    K::enable_internet_connection,
    K::interval_check_internet_connection,
    K::banner_type,
    K::banner_position,
    K::use_collapsible_banner,
    K::interval_collapsible_banner_from_start,
    K::show_collapsible_banner_on_refresh,
    K::hide_banner_when_show_appopen,
    K::hide_banner_when_show_interstitial,
    K::hide_banner_when_show_rewarded,
    K::interval_beetween_collasible_banner,
    K::mrec_position,
    K::admob_key,
    K::applovin_key,
    K::ads_order,
    K::rate_order,
};

// The order in which the values are read.
constexpr K kReadOrder[] = {
    K::admob_key,
    K::applovin_key,
    K::ads_order,
    K::rate_order,
    K::notification_permissions_android,
    K::interval_appopen_from_start,
    K::interval_between_appopen,
    K::interval_between_appopen_interstitial,
    K::interval_between_appopen_rewarded,
    K::interval_interstitial_from_start,
    K::interval_between_interstitial,
    K::interval_between_interstitial_appopen,
    K::interval_between_interstitial_rewarded,
    K::remove_native_ad_when_remove_ads,
    K::max_retry_load_ad,
    K::wait_addition_retry_load_ad,
    K::enable_show_loading_ads,
    K::time_show_loading_ads,
    K::banner_type,
    K::banner_position,
    K::use_collapsible_banner,
    K::interval_collapsible_banner_from_start,
    K::show_collapsible_banner_on_refresh,
    K::hide_banner_when_show_appopen,
    K::hide_banner_when_show_interstitial,
    K::hide_banner_when_show_rewarded,
    K::interval_beetween_collasible_banner,
    K::mrec_position,
    K::enable_network_reachable,
    K::enable_internet_connection,
    K::interval_check_internet_connection,
};

// Narrows with a check instead of wrapping: 3000000000 is above 2147483647 and throws. The text
// serves the message alone. InitMobileAdsConfig catches the exception, but from GetIntCustomConfig
// it reaches the caller.
int ToInt(int64_t v, const std::string& text) {
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw eng::ConfigFormatError("remote config value \"" + eng::SanitizeForLog(text) +
                                     "\" is out of range");
    return int(v);
}

// Wraps a stored text as a remote value, so custom entries go through the same ConfigValue
// conversions as values that come from the client.
eng::ConfigValue Parsed(const std::string& text) {
    return eng::ConfigValue(text, eng::ValueSource::Remote);
}

// Null while there is no bootstrap component, and does not create one. The pointer leads into that
// component, so use it at once and do not keep it.
const FirebaseSettings* Settings() {
    VelaFirebase* fb = VelaFirebase::instance.get();
    return fb ? &fb->firebaseSettings : nullptr;
}

}  // namespace

VelaRemoteConfig* VelaRemoteConfig::Instance() {
    // Null until VelaFirebase has added the component. A null is not kept, so a later call looks
    // again.
    if (!instance) instance = VelaFirebase::RemoteConfig();
    return instance.get();
}

// ---- the game's key list ----

bool VelaRemoteConfig::HasCustom(const std::string& key) const {
    return FindCustom(key) != nullptr;
}

// Initialize admits each key once, so the first match is the sole match. The pointer goes into the
// vector and is invalid once Initialize rebuilds the list.
const CustomRemoteConfig* VelaRemoteConfig::FindCustom(const std::string& key) const {
    for (const auto& e : customRemoteConfigs)
        if (e.key == key) return &e;
    return nullptr;
}

void VelaRemoteConfig::Initialize() {
    // Rebuilt from nothing, so a repeated call does not take its own earlier entries for
    // duplicates.
    customRemoteConfigs.clear();
    // Runtime entries go in first and therefore win: with "a" = "1" set at run time and "a" = "2"
    // in the settings, "1" stays and the settings entry is skipped.
    for (const auto& e : runtimeCustomRemoteConfigs) {
        if (HasCustom(e.key)) {
            if (EnableDebug)
                VelaDebugLog::LogDebug("ERROR: Runtime Remote Config Duplicate Key " + e.key);
            continue;
        }
        customRemoteConfigs.push_back(e);
    }
    const FirebaseSettings* settings = Settings();
    // Without settings the runtime entries are still in place, and the notification switch keeps
    // its present value.
    if (!settings) return;
    for (const auto& e : settings->CustomRemoteConfigs) {
        if (HasCustom(e.key)) {
            if (EnableDebug)
                VelaDebugLog::LogDebug("ERROR: Editor Remote Config Duplicate Key " + e.key);
            continue;
        }
        customRemoteConfigs.push_back(e);
    }
    NotificationPermissionsAndroid = settings->notificationPermissionsAndroid;
}

// Entries gathered here reach the working list when Initialize next runs, so register them before
// that. The first value for a key stands; a repeat answers false even when the value is the same.
bool VelaRemoteConfig::SetRuntimeCustomConfig(const std::string& key, const std::string& value) {
    if (key.empty()) {
        if (EnableDebug)
            VelaDebugLog::LogDebug("[ERROR] Set Runtime Remote Config Key is Null Or Empty");
        return false;
    }
    for (const auto& e : runtimeCustomRemoteConfigs)
        if (e.key == key) {
            if (EnableDebug)
                VelaDebugLog::LogDebug("ERROR: Set Runtime Remote Config Duplicate Key " + key);
            return false;
        }
    runtimeCustomRemoteConfigs.push_back({key, value});
    return true;
}

// ---- the remote sequence ----

eng::ConfigDefault VelaRemoteConfig::DefaultOf(K key) const {
    // For the keys in kDefaultOrder the kind of value returned here fits the way ReadKey reads it:
    // true or false for flags, text for text keys, a number for the rest. Keep the two in step
    // when adding a key.
    switch (key) {
        case K::notification_permissions_android: {
            // The project's setting is the default, so a key that the server does not define reads
            // back as that setting.
            const FirebaseSettings* s = Settings();
            return s ? s->notificationPermissionsAndroid : NotificationPermissionsAndroid;
        }
        case K::banner_type:
            return "Adaptive";
        case K::banner_position:
            return "Bottom";
        case K::mrec_position:
            return "BottomCenter";
        case K::use_collapsible_banner:
        case K::show_collapsible_banner_on_refresh:
        case K::hide_banner_when_show_appopen:
        case K::hide_banner_when_show_interstitial:
        case K::hide_banner_when_show_rewarded:
            return true;
        case K::enable_show_loading_ads:
            return false;
        case K::admob_key:
        case K::applovin_key:
        case K::ads_order:
        case K::rate_order:
            return "";
        // The three connectivity defaults are the values VelaCommonConfig holds now. ReadKey
        // writes to the same fields, so without a remote value they come back unchanged.
        case K::enable_network_reachable:
            return VelaCommonConfig::EnableNetworkReachable;
        case K::enable_internet_connection:
            return VelaCommonConfig::EnableInternetConnection;
        case K::interval_check_internet_connection:
            return VelaCommonConfig::IntervalCheckInternetConnection;
        default:
            return 0;  // the interval, retry and time keys
    }
}

void VelaRemoteConfig::InitializeRemote() {
    if (EnableDebug) VelaDebugLog::LogDebugGameProces("Remote Config", "Initialize");
    std::vector<std::pair<std::string, eng::ConfigDefault>> defaults;
    // The custom entries are registered with their built-in texts, which is what InitCustomConfig
    // gets back for a key without a remote value.
    for (const auto& e : customRemoteConfigs) {
        defaults.emplace_back(e.key, e.value);
        if (EnableDebug) VelaDebugLog::LogDebug("Custom Remote Config " + e.key + " " + e.value);
    }
    for (K key : kDefaultOrder) defaults.emplace_back(ToString(key), DefaultOf(key));
    // Written in every build.
    VelaDebugLog::LogDebugGameProces("Remote Config", "Import default data");
    VelaDebugLog::LogDebugGameProces("Remote Config", "Set Real Time remote");
    eng::Ref<VelaRemoteConfig> self(this);
    // The probe starts from this callback, so a read without a connection comes after the attempt
    // to register the defaults. The status is ignored: stopping on a failure here would leave the
    // start-up without its done step.
    eng::FirebaseRemoteConfig::SetDefaultsAsync(defaults, [self](eng::TaskStatus) {
        if (!self) return;
        if (self->EnableDebug) VelaDebugLog::LogDebug("RemoteConfig configured and ready!");
        self->StartCoroutine(self->CheckInternetConnection());
    });
}

// Probes the first listed domain alone; an empty list counts as offline.
eng::Routine VelaRemoteConfig::CheckInternetConnection() {
    bool online = false;
    if (!VelaCommonConfig::DomainsCheckInternet.empty()) {
        // A local of the coroutine, so it lives across the wait below, where the answer is read
        // through a plain pointer.
        PendingRequest probe(VelaCommonConfig::DomainsCheckInternet.front(), kProbeTimeout);
        const PendingRequest::Answer* answer = probe.answer().get();
        co_await eng::WaitUntil([answer] { return answer->done; });
        online = answer->ok;
    }
    if (online) {
        FetchDataAsync();
        co_return;
    }
    if (EnableDebug) VelaDebugLog::LogDebug("RemoteConfig error with no internet!");
    // Offline, the client still answers with the defaults or with values activated earlier, so the
    // fields are filled from those.
    ReadAllAndFinish();
}

// Reads first and reports done last, so that subscribers to the done event find the fields filled.
// IsFetchSuccess tells that this step was reached, not that a fetch went through: the offline and
// time-out routes set it too.
void VelaRemoteConfig::ReadAllAndFinish() {
    IsFetchSuccess = true;
    InitMobileAdsConfig(false);
    InitCustomConfig();
    SetFetchDone();
}

void VelaRemoteConfig::FetchDataAsync() {
    if (EnableDebug) VelaDebugLog::LogDebug("Fetching data...");
    eng::ConfigSettings settings;
    settings.fetchTimeoutInMilliseconds = kFetchTimeoutMs;
    // Zero here and in the FetchAsync call asks for fresh values instead of accepting a recent
    // fetch from the cache.
    settings.minimumFetchIntervalInMilliseconds = 0;
    // Issued ahead of the fetch because the time limit in these settings is meant for it.
    eng::FirebaseRemoteConfig::SetConfigSettingsAsync(settings);
    eng::Ref<VelaRemoteConfig> self(this);
    eng::FirebaseRemoteConfig::FetchAsync(0, [self](eng::TaskStatus status) {
        if (self) self->FetchComplete(status);
    });
}

// The task's status goes to the log alone; which way to continue is decided by the last fetch
// status that the client reports.
void VelaRemoteConfig::FetchComplete(eng::TaskStatus status) {
    if (EnableDebug) {
        if (status == eng::TaskStatus::Canceled)
            VelaDebugLog::LogDebug("Fetch canceled.");
        else if (status == eng::TaskStatus::Faulted)
            VelaDebugLog::LogDebug("Fetch encountered an error.");
        else
            VelaDebugLog::LogDebug("Fetch completed successfully!");
    }
    // Started before the branch so that it covers a slow activation. The failure and pending
    // branches finish at once, and the timer then finds the work done and does nothing.
    StartCoroutine(DelayCheckTimeout());
    const eng::ConfigInfo info = eng::FirebaseRemoteConfig::Info();
    switch (info.lastFetchStatus) {
        case eng::LastFetchStatus::Success: {
            eng::Ref<VelaRemoteConfig> self(this);
            // The flag is ignored because false can simply mean that there was nothing new to
            // activate; the values are read either way.
            eng::FirebaseRemoteConfig::ActivateAsync([self](bool) {
                if (!self) return;
                // After a time-out this reads the new values once more; the
                // done step has already run and does nothing.
                self->ReadAllAndFinish();
                if (self->EnableDebug)
                    VelaDebugLog::LogDebug("Remote data loaded and ready (last fetch time " +
                                           eng::FirebaseRemoteConfig::Info().fetchTime.ToString() +
                                           ").");
            });
            break;
        }
        case eng::LastFetchStatus::Failure:
            if (EnableDebug) {
                if (info.lastFetchFailureReason == eng::FetchFailureReason::Throttled)
                    VelaDebugLog::LogDebug("Fetch throttled until " +
                                           info.throttledEndTime.ToString());
                else if (info.lastFetchFailureReason == eng::FetchFailureReason::Error)
                    VelaDebugLog::LogDebug("Fetch failed for unknown reason");
            }
            // Nothing is read on this branch: the typed fields and the custom values stay as they
            // were before the fetch. The pending branch does the same.
            SetFetchDone();
            break;
        case eng::LastFetchStatus::Pending:
            if (EnableDebug) VelaDebugLog::LogDebug("Latest Fetch call still pending.");
            SetFetchDone();
            break;
    }
}

eng::Routine VelaRemoteConfig::DelayCheckTimeout() {
    // Counts real time, so a paused or slowed game clock does not stretch the limit.
    co_await eng::WaitRealSeconds(kActivationTimeout);
    // A slow activation: go on with the values the client holds.
    if (!IsFetchDone) ReadAllAndFinish();
}

// Reached from several routes, among them VelaFirebase when Firebase is not available, and by a
// late activation after the time-out. The guard is set before the event is raised, so a subscriber
// that leads back here cannot raise it again.
void VelaRemoteConfig::SetFetchDone() {
    if (isSetFetchDone) return;
    isSetFetchDone = true;
    // Also opens the way for real-time updates, which are not read before this is set.
    IsFetchDone = true;
    if (EnableDebug) VelaDebugLog::LogDebugGameProces("Remote Config", "Fetch Done");
    if (VelaFirebase* fb = VelaFirebase::instance.get())
        eng::Guard("OnRemoteFetchDoneEvent", [fb] { fb->OnRemoteFetchDoneEvent(); });
}

// ---- reading ----

std::string VelaRemoteConfig::ReadKey(K key) {
    // Stores the key's value in its field and returns the text to show in the log. The helpers
    // below share this one value, and they convert before they assign, so a conversion that throws
    // leaves the field as it was.
    const eng::ConfigValue v = eng::FirebaseRemoteConfig::GetValue(ToString(key));
    // Goes through a whole number although the field is a float, so these keys carry whole numbers
    // and not fractions.
    auto seconds = [&](float& field) {
        field = float(v.LongValue());
        return ValueText::Float(field);
    };
    auto flag = [&](bool& field) {
        field = v.BooleanValue();
        return std::string(ValueText::Bool(field));
    };
    auto text = [&](std::string& field) {
        field = v.StringValue();
        return field;
    };
    // Empty text, which is also the registered default, leaves the present ad key in place instead
    // of clearing it.
    auto adKey = [&](std::optional<AdKey>& field) {
        const std::string& t = v.StringValue();
        if (!t.empty()) field = AdKey::FromText(t);
        return t;
    };
    switch (key) {
        case K::admob_key:
            return adKey(AdmobKey);
        case K::applovin_key:
            return adKey(ApplovinKey);
        case K::ads_order:
            return text(AdOrderJson);
        case K::rate_order:
            return text(RateOrderJson);
        case K::notification_permissions_android:
            return flag(NotificationPermissionsAndroid);
        case K::interval_appopen_from_start:
            return seconds(IntervalAppOpenFromStart);
        case K::interval_between_appopen:
            return seconds(IntervalBetweenAppOpen);
        case K::interval_between_appopen_interstitial:
            return seconds(IntervalBetweenAppOpenInterstitial);
        case K::interval_between_appopen_rewarded:
            return seconds(IntervalBetweenAppOpenRewarded);
        case K::interval_interstitial_from_start:
            return seconds(IntervalInterstitialFromStart);
        case K::interval_between_interstitial:
            return seconds(IntervalBetweenInterstitial);
        case K::interval_between_interstitial_appopen:
            return seconds(IntervalBetweenInterstitialAppOpen);
        case K::interval_between_interstitial_rewarded:
            return seconds(IntervalBetweenInterstitialRewarded);
        case K::remove_native_ad_when_remove_ads:
            return flag(RemoveNativeAdsWhenRemoveAds);
        case K::max_retry_load_ad:
            // A number outside the int range throws before the assignment, so the previous retry
            // limit stays.
            MaxRetryLoadAd = ToInt(v.LongValue(), v.StringValue());
            return std::to_string(MaxRetryLoadAd);
        case K::wait_addition_retry_load_ad:
            return seconds(WaitAdditionRetryLoadAd);
        case K::enable_show_loading_ads:
            return flag(EnableShowLoadingAds);
        case K::time_show_loading_ads:
            return seconds(TimeShowLoadingAds);
        case K::banner_type:
            return text(BannerType);
        case K::banner_position:
            return text(BannerPosition);
        case K::use_collapsible_banner:
            return flag(UseCollapsibleBanner);
        case K::interval_collapsible_banner_from_start:
            return seconds(IntervalCollapsibleBannerFromStart);
        case K::show_collapsible_banner_on_refresh:
            return flag(ShowCollapsibleBannerOnRefresh);
        case K::hide_banner_when_show_appopen:
            return flag(HideBannerWhenShowAppOpen);
        case K::hide_banner_when_show_interstitial:
            return flag(HideBannerWhenShowInterstitial);
        case K::hide_banner_when_show_rewarded:
            return flag(HideBannerWhenShowRewarded);
        case K::interval_beetween_collasible_banner:
            return seconds(IntervalBetweenCollapsibleBanner);
        case K::mrec_position:
            return text(MrecPosition);
        // This key and the next two write to the shared VelaCommonConfig, not to this component,
        // so a remote value changes the connectivity settings for whatever else reads them.
        case K::enable_network_reachable:
            return flag(VelaCommonConfig::EnableNetworkReachable);
        case K::enable_internet_connection:
            return flag(VelaCommonConfig::EnableInternetConnection);
        case K::interval_check_internet_connection:
            VelaCommonConfig::IntervalCheckInternetConnection =
                ToInt(v.LongValue(), v.StringValue());
            return std::to_string(VelaCommonConfig::IntervalCheckInternetConnection);
        // Neither key is in kReadOrder, so the read loop does not come here; a direct call gives
        // empty text and changes no field.
        case K::version_force_update:
        case K::rate_type:
            break;  // no reader
    }
    return {};
}

// Reads in the fixed order of kReadOrder and stops at the first failure. A bad max_retry_load_ad,
// for example, leaves the interval keys before it updated and the banner keys after it with their
// old values. The flag changes the logging alone, not what is read.
void VelaRemoteConfig::InitMobileAdsConfig(bool useForRealTimeConfig) {
    if (EnableDebug) VelaDebugLog::LogDebug("== Init Mobile Ads Remote Config ==");
    for (K key : kReadOrder) {
        std::string shown;
        try {
            shown = ReadKey(key);
        } catch (const std::exception& e) {
            // The keys after a bad value keep what they held.
            eng::Log::Error(std::string("Remote Config: cannot read ") + ToString(key) + ": " +
                            e.what());
            // Ends this method and nothing more: its callers go on to the custom keys, and the
            // start-up still reaches its done step.
            return;
        }
        // These three are read like the others but kept out of the per-key log.
        const bool connectivity = key == K::enable_network_reachable ||
                                  key == K::enable_internet_connection ||
                                  key == K::interval_check_internet_connection;
        if (EnableDebug && !useForRealTimeConfig && !connectivity)
            VelaDebugLog::LogDebug(ToString(key), shown);
    }
}

void VelaRemoteConfig::InitCustomConfig() {
    if (EnableDebug) VelaDebugLog::LogDebug("== Init Custom Remote Config ==");
    // Taken by reference, since the new text must land in the list that the getters search. It
    // replaces the built-in text for good; the next Initialize starts again from the original
    // lists.
    for (auto& e : customRemoteConfigs) {
        try {
            e.value = eng::FirebaseRemoteConfig::GetValue(e.key).StringValue();
        } catch (const std::exception& ex) {
            eng::Log::Error("Remote Config: cannot read " + e.key + ": " + ex.what());
            // Entries before the failing one have their new texts, the rest keep what they held.
            return;
        }
        if (EnableDebug) VelaDebugLog::LogDebug(e.key, e.value);
    }
}

// ---- typed getters ----

int VelaRemoteConfig::GetIntCustomConfig(const std::string& key) const {
    // An unknown key gives 0, just like a stored 0; use HasCustom to tell them apart. A number
    // beyond the int range throws to the caller.
    const CustomRemoteConfig* e = FindCustom(key);
    return e ? ToInt(Parsed(e->value).LongValue(), e->value) : 0;
}

// Takes the full 64-bit range: "3000000000" is returned here, while the int getter throws on it.
int64_t VelaRemoteConfig::GetLongCustomConfig(const std::string& key) const {
    const CustomRemoteConfig* e = FindCustom(key);
    return e ? Parsed(e->value).LongValue() : 0;
}

double VelaRemoteConfig::GetDoubleCustomConfig(const std::string& key) const {
    const CustomRemoteConfig* e = FindCustom(key);
    return e ? Parsed(e->value).DoubleValue() : 0.0;
}

// Parsed as a double and then narrowed, so digits beyond float precision are lost.
float VelaRemoteConfig::GetFloatCustomConfig(const std::string& key) const {
    const CustomRemoteConfig* e = FindCustom(key);
    return e ? float(Parsed(e->value).DoubleValue()) : 0.f;
}

// The one getter here that separates an unknown key, nullopt, from an entry whose text is empty.
std::optional<std::string> VelaRemoteConfig::GetStringCustomConfig(const std::string& key) const {
    const CustomRemoteConfig* e = FindCustom(key);
    if (!e) return std::nullopt;
    return e->value;
}

// An unknown key reads as false, so name a switch such that false is the right answer when it is
// missing.
bool VelaRemoteConfig::GetBoolCustomConfig(const std::string& key) const {
    const CustomRemoteConfig* e = FindCustom(key);
    return e ? Parsed(e->value).BooleanValue() : false;
}

// ---- real-time updates ----

void VelaRemoteConfig::ConfigUpdateListenerEventHandler(const std::vector<std::string>& updatedKeys,
                                                        const std::string& error) {
    // On an error nothing is activated or read, and the present values stay in force.
    if (!error.empty()) {
        eng::Log::Error("Error occurred while listening: " + eng::SanitizeForLog(error));
        return;
    }
    if (EnableDebug) {
        std::string joined;
        // The separator is left out while the text is still empty, so two keys read as "a, b".
        for (const auto& k : updatedKeys) joined += (joined.empty() ? "" : ", ") + k;
        VelaDebugLog::LogDebug("Updated keys: " + joined);
    }
    eng::Ref<VelaRemoteConfig> self(this);
    // New values must be activated before GetValue returns them, so the reading waits for this
    // callback.
    eng::FirebaseRemoteConfig::ActivateAsync([self](bool) {
        // An update that arrives during start-up is activated but not read here, so it does not
        // fill the fields ahead of the start-up's own read.
        if (!self || !self->IsFetchDone) return;
        // Reads the whole set again, not just the updated keys, which serve the log alone. The
        // done event is not raised a second time, so code that copied a value at start-up has to
        // read it again to see the change.
        self->InitMobileAdsConfig(true);
        self->InitCustomConfig();
        if (self->EnableDebug)
            VelaDebugLog::LogDebugGameProces("Remote Config", "Get Data Real Time");
    });
}

}  // namespace VelaToolKit

ENG_REGISTER_COMPONENT(VelaToolKit::VelaRemoteConfig);
