// AdMob adapter: registration, start-up, manual loading, the per-frame and
// focus steps, and the records of its steps.
#include "ads/adapters/CustomAdmob.h"

#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/DeviceUtility.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace VelaToolKit {
namespace {

// Initialising this constant runs Register at program start, so no other code has to name the
// adapter. The comma expression merely gives the constant a value.
const bool kRegistered = (CustomAdmob::Register(), true);

}  // namespace

void CustomAdmob::Register() {
    // Only the factory is stored here; the component is created when the factory is called with a
    // host object.
    Advertisements::SetAdapterFactory(
        SupportedAdvertisers::Admob,
        [](eng::GameObject* host) -> ICustomAds* { return host->AddComponent<CustomAdmob>(); });
}

void CustomAdmob::DebugLine(const std::string& line) const {
    if (debug) eng::Log::Info(line);
}

// Banner details come from the adapter's own fields, those of full-screen kinds from their slot. A
// type with neither leaves the unit name and source at their defaults.
AdEventData CustomAdmob::Event(SupportedAdTypes type, AdStep step) const {
    AdEventData e;
    e.AdPlatForm = kNetwork;
    e.AdAction = AdStepWord(type, step);
    if (type == SupportedAdTypes::Banner) {
        e.AdUnitName = bannerId;
        e.AdSource = adSourceNameBanner;
    } else if (const FullScreenSlot* slot = slots.Find(type)) {
        e.AdUnitName = slot->id;
        e.AdSource = slot->adSource;
    }
    return e;
}

void CustomAdmob::Report(SupportedAdTypes type, AdStep step) const {
    ReportToMediator(type, step, Event(type, step));
}

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                const std::vector<PlatformSettings>& platformSettings) {
    Advertisements* ads = Advertisements::Instance();
    // Copied before the initialized check, so a repeated call refreshes these settings without
    // starting the SDK again.
    debug = ads->debug;
    maxRetryCount = ads->maxRetryLoadAd;
    waitAdditionRetryLoadAd = ads->waitAdditionRetryLoadAd;
    if (initialized) return;
    DebugLine("Admob Start Initialization");

    FullScreenSlot& inter = slots[FullScreenKind::Interstitial];
    FullScreenSlot& video = slots[FullScreenKind::Rewarded];
    FullScreenSlot& aoa = slots[FullScreenKind::AppOpen];
    const PlatformSettings* entry = nullptr;
    for (const PlatformSettings& p : platformSettings)
        if (p.platform == SupportedPlatforms::Android) {
            entry = &p;
            break;
        }
    if (entry) {
        bannerId = entry->idBanner.id;
        inter.id = entry->idInterstitial.id;
        video.id = entry->idRewarded.id;
        aoa.id = entry->idAppOpen.id;
        nativeId = entry->idNative.id;
        directedForChildren = entry->directedForChildren;
    } else {
        eng::Log::Warning("Admob: the ad settings have no Android entry; no ad is loaded");
    }

    VelaRemoteConfig* rc = VelaFirebase::RemoteConfig();
    if (rc && rc->AdmobKey) {
        const AdKey& key = *rc->AdmobKey;
        // Remote ids win over the settings, one by one, and only when not empty: a remote key with
        // just banner_id replaces the banner id and leaves the other four alone.
        if (!key.interstitial_id.empty()) inter.id = key.interstitial_id;
        if (!key.banner_id.empty()) bannerId = key.banner_id;
        if (!key.rewarded_id.empty()) video.id = key.rewarded_id;
        if (!key.app_open_id.empty()) aoa.id = key.app_open_id;
        if (!key.native_id.empty()) nativeId = key.native_id;
    }

    eng::RequestConfiguration config;
    // A child-directed app asks for G-rated content and sets both child and under-age tags. The
    // other branch writes every field too, leaving the choice unspecified.
    if (directedForChildren) {
        designedForFamilies = "true";
        config.maxAdContentRating = eng::MaxAdContentRating::G;
        config.tagForChildDirectedTreatment = eng::TagForChildDirectedTreatment::True;
        config.tagForUnderAgeOfConsent = eng::TagForUnderAgeOfConsent::True;
    } else {
        designedForFamilies = "false";
        config.maxAdContentRating = eng::MaxAdContentRating::Unspecified;
        config.tagForChildDirectedTreatment = eng::TagForChildDirectedTreatment::Unspecified;
        config.tagForUnderAgeOfConsent = eng::TagForUnderAgeOfConsent::Unspecified;
    }
    config.testDeviceIds = {GetDeviceID(ads->enableTestAllDevices)};
    // Must come before Initialize, whose completion starts the first loads; those requests should
    // already carry this configuration.
    eng::MobileAds::SetRequestConfiguration(config);
    eng::MobileAds::SetiOSAppPauseOnBackground(true);
    eng::MobileAds::RaiseAdEventsOnMainThread(true);

    DebugLine("Admob Banner ID: " + IdState(bannerId));
    DebugLine("Admob Interstitial ID: " + IdState(inter.id));
    DebugLine("Admob Rewarded Video ID: " + IdState(video.id));
    DebugLine("Admob App Open ID: " + IdState(aoa.id));
    DebugLine("Admob Native Ad ID: " + IdState(nativeId));
    DebugLine(std::string("Admob Directed for children: ") +
              (directedForChildren ? "True" : "False"));

    // Marks a denial: Deny gives "1", while Accept and Unset both give "0".
    consent = consentValue == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpaValue == UserConsent::Deny ? "1" : "0";

    // Initialisation finishes later, when this component may be destroyed; the reference then
    // tests false and the callback does nothing.
    eng::Ref<CustomAdmob> self(this);
    eng::MobileAds::Initialize([self](const eng::InitializationStatus& status) {
        if (self) self->InitComplete(status);
    });
    // Set once start-up has been requested, not when it completes, so a second call in between is
    // turned away.
    initialized = true;
}

void CustomAdmob::InitComplete(const eng::InitializationStatus& status) {
    if (debug) {
        eng::Log::Info(gameObject()->name() + " Init Complete: ");
        for (const auto& [name, adapter] : status.AdapterStatusMap)
            eng::Log::Info(name + " " +
                           (adapter.InitializationState == eng::AdapterStatus::State::Ready
                                ? "Ready"
                                : "NotReady") +
                           " " + adapter.Description);
    }
    Advertisements* ads = Advertisements::Instance();
    // Keeps a repeated completion from subscribing twice.
    if (!subscribedManual_) {
        subscribedManual_ = true;
        eng::Ref<CustomAdmob> self(this);
        ads->ActionLoadAdManual.Add(
            [self] {
                if (self) self->ActionLoadAdsManual();
            },
            this);
    }
    const bool manual = ads->loadAdsType == LoadAdsType::Manual;
    // A kind is held back only when the general mode is Manual and its own flag is set. With
    // Manual and just interLoadManual, app-open and rewarded load here and the interstitial waits
    // for ActionLoadAdsManual.
    if (!(manual && ads->appOpenLoadManual)) Load(FullScreenKind::AppOpen);
    if (!(manual && ads->interLoadManual)) Load(FullScreenKind::Interstitial);
    if (!(manual && ads->rewardLoadManual)) Load(FullScreenKind::Rewarded);
    // Asked for while the SDK was starting.
    if (ads->manualLoadAsked) ActionLoadAdsManual();
}

void CustomAdmob::ActionLoadAdsManual() {
    // Acts once per component: the request can come both from the mediator's event and from
    // InitComplete, and the second must not load the same kinds again.
    if (isCallActionLoadAds) return;
    isCallActionLoadAds = true;
    Advertisements* ads = Advertisements::Instance();
    if (ads->loadAdsType != LoadAdsType::Manual) return;
    // The mirror of the conditions in InitComplete, so in Manual mode each kind is loaded by
    // exactly one of the two.
    if (ads->appOpenLoadManual) Load(FullScreenKind::AppOpen);
    if (ads->interLoadManual) Load(FullScreenKind::Interstitial);
    if (ads->rewardLoadManual) Load(FullScreenKind::Rewarded);
}

// Turns flags raised since the last frame into steps: first the delayed reloads, then the ad
// callbacks, then the offline check.
void CustomAdmob::Update() {
    for (FullScreenKind kind : kFullScreenKinds) {
        FullScreenSlot& s = slots[kind];
        if (!s.retryDue) continue;
        // Cleared at once so that one failure schedules one delayed Load, not one per frame until
        // reloadTime has passed.
        s.retryDue = false;
        Invoke(s.reloadName, s.reloadTime, [this, kind] { Load(kind); });
    }

    // Each flag is cleared before its step, so a step may raise it anew.
    auto run = [](bool& flag, const std::function<void()>& step) {
        if (!flag) return;
        flag = false;
        step();
    };
    FullScreenSlot& inter = slots[FullScreenKind::Interstitial];
    FullScreenSlot& video = slots[FullScreenKind::Rewarded];
    // The order of these calls decides what happens when flags coincide: a rewarded close is
    // handled before the reward, an interstitial open before its close. A step that raises a flag
    // already passed in this list is answered in the next frame.
    run(video.closedDue, [this] { Closed(FullScreenKind::Rewarded); });
    run(video.openedDue, [this] { Opened(FullScreenKind::Rewarded); });
    run(isRewardEarnCallback, [this] { RewardedVideoWatched(); });
    run(inter.openedDue, [this] { Opened(FullScreenKind::Interstitial); });
    run(inter.closedDue, [this] { Closed(FullScreenKind::Interstitial); });
    run(isBannerLoadedCallback, [this] { BannerLoadSucces(); });
    run(isBannerShowCallback, [this] { OnBannerShow(); });

    slots.StepOfflineLock(Online(), [this](FullScreenKind k) { return Ready(k); },
                          [this](FullScreenKind k) { Load(k); });
}

void CustomAdmob::OnApplicationFocus(bool focus) {
    if (!focus) return;
    for (FullScreenKind kind : kFullScreenKinds) {
        const FullScreenSlot& s = slots[kind];
        // Coming back to the game gives a kind another chance only if it has an id, no ad ready,
        // its retries given up and no load pending. Without the last two checks, a focus change
        // could start a load beside a scheduled one.
        if (!s.id.empty() && !Ready(kind) && s.gaveUp && !LoadPending(kind)) Load(kind);
    }
}

void CustomAdmob::OnDestroy() {
    // The mediator may be destroyed first, so it is checked before the handler is removed.
    if (subscribedManual_ && Advertisements::instance)
        Advertisements::instance->ActionLoadAdManual.Remove(this);
    subscribedManual_ = false;
}

// Reports the request as a native CallShow step but never returns an ad, so callers must expect an
// empty result. The record is built by hand because the native id lives in nativeId, which Event
// doesn't read.
std::optional<NativeAdData> CustomAdmob::GetNativeAdData() {
    AdEventData e;
    e.AdPlatForm = kNetwork;
    e.AdAction = AdStepWord(SupportedAdTypes::Native, AdStep::CallShow);
    e.AdSource = kNetwork;
    e.AdUnitName = nativeId;
    ReportToMediator(SupportedAdTypes::Native, AdStep::CallShow, e);
    return std::nullopt;
}

std::string CustomAdmob::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

void CustomAdmob::PauseGame() {
    // Stops scaled game time; waits counted in real seconds, such as the loading overlay's
    // time-out, go on.
    eng::Time::SetTimeScale(0);
}

void CustomAdmob::ResumeGame() {
    // Sets normal speed whatever the scale was before the pause.
    eng::Time::SetTimeScale(1);
}

void CustomAdmob::HandleNativeClicked() {
    DebugLine("==> Native Ad Clicked");
}

}  // namespace VelaToolKit
