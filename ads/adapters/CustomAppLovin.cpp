// AppLovin MAX adapter: registration, start-up, manual loading, the
// per-frame and focus steps, and the records of its steps.
#include "ads/adapters/CustomAppLovin.h"

#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/DeviceUtility.h"
#include "platform/Log.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace VelaToolKit {
namespace {

// Starts the AppLovin adapter and decides when each kind of ad is first loaded. Registration
// happens while globals are initialized; once the component exists, InitializeAds settles the ids,
// subscribes and starts the SDK. The SDK's answer reaches ApplovinInitialized, which passes on the
// consent flags before it loads anything and leaves manual kinds to ActionLoadAdsManual. After
// that, Update and OnApplicationFocus can start further loads, and OnDestroy takes the
// subscriptions back. The slots hold the ids and load state these steps share.
const bool kRegistered = (CustomAppLovin::Register(), true);

}  // namespace

// Called from a global's initializer, where the order between source files is not fixed, so
// nothing here may rely on another file's dynamically initialized globals. The component is
// created later, when the factory is invoked.
void CustomAppLovin::Register() {
    Advertisements::SetAdapterFactory(
        SupportedAdvertisers::AppLovin,
        [](eng::GameObject* host) -> ICustomAds* { return host->AddComponent<CustomAppLovin>(); });
}

void CustomAppLovin::DebugLine(const std::string& line) const {
    if (debug) eng::Log::Info(line);
}

std::string CustomAppLovin::Name() const {
    return gameObject()->name();
}

AdEventData CustomAppLovin::Event(SupportedAdTypes type, AdStep step) const {
    AdEventData e;
    e.AdPlatForm = kNetwork;
    e.AdAction = AdStepWord(type, step);
    if (type == SupportedAdTypes::Banner) {
        e.AdUnitName = bannerId;
        e.AdSource = adSourceNameBanner;
        e.AdPlacement = ToString(Advertisements::Instance()->adsBannerPosition);
    } else if (const FullScreenSlot* slot = slots.Find(type)) {
        e.AdUnitName = slot->id;
        e.AdSource = slot->adSource;
    }
    return e;
}

void CustomAppLovin::Report(SupportedAdTypes type, AdStep step) const {
    ReportToMediator(type, step, Event(type, step));
}

AdEventData CustomAppLovin::BannerEvent(AdStep step, BannerPosition position) const {
    AdEventData e = Event(SupportedAdTypes::Banner, step);
    // Banner records built here go out before a network has answered, so the source kept from an
    // earlier load must not appear in them.
    e.AdSource.clear();
    e.AdPlacement = ToString(position);
    return e;
}

void CustomAppLovin::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                   const std::vector<PlatformSettings>& platformSettings) {
    consent = consentValue;
    ccpaConsent = ccpaValue;
    Advertisements* ads = Advertisements::Instance();
    debug = ads->debug;
    maxRetryCount = ads->maxRetryLoadAd;
    waitAdditionRetryLoadAd = ads->waitAdditionRetryLoadAd;
    // A repeated call refreshes the fields above and stops here, so the SDK is not subscribed to
    // or started twice. This flag means that start-up was requested; sdkInitialized_ means that
    // the SDK has answered.
    if (initialized) return;
    if (debug) eng::MaxSdk::SetVerboseLogging(true);

    const PlatformSettings* entry = nullptr;
    for (const PlatformSettings& p : platformSettings)
        if (p.platform == SupportedPlatforms::Android) {
            entry = &p;
            break;
        }
    // The SDK key itself never reaches a log.
    eng::Log::Info("APPID: ");
    std::string sdkKey;
    if (entry) {
        sdkKey = entry->appId.id;
        directedForChildren = entry->directedForChildren;
        bannerId = entry->idBanner.id;
        slots[FullScreenKind::Interstitial].id = entry->idInterstitial.id;
        slots[FullScreenKind::Rewarded].id = entry->idRewarded.id;
        slots[FullScreenKind::AppOpen].id = entry->idAppOpen.id;
        mrecId = entry->idMrec.id;
    } else {
        eng::Log::Warning("AppLovin: the ad settings have no Android entry; no ad is loaded");
    }

    eng::Ref<CustomAppLovin> self(this);
    // Added before InitializeSdk, so the answer cannot arrive without a listener. The trailing
    // this is the key by which OnDestroy removes the subscription.
    eng::MaxSdkCallbacks::OnSdkInitializedEvent.Add(
        [self](const eng::MaxSdkConfiguration& configuration) {
            if (self) self->ApplovinInitialized(configuration);
        },
        this);

    VelaRemoteConfig* rc = VelaFirebase::RemoteConfig();
    // Remote ids replace those of the settings one by one: a key with just rewarded_id filled
    // changes that id and leaves the other four. This has to precede InitializeSdk, as
    // ApplovinInitialized loads with the result.
    if (rc && rc->ApplovinKey) {
        const AdKey& key = *rc->ApplovinKey;
        if (!key.interstitial_id.empty())
            slots[FullScreenKind::Interstitial].id = key.interstitial_id;
        if (!key.banner_id.empty()) bannerId = key.banner_id;
        if (!key.rewarded_id.empty()) slots[FullScreenKind::Rewarded].id = key.rewarded_id;
        if (!key.app_open_id.empty()) slots[FullScreenKind::AppOpen].id = key.app_open_id;
        if (!key.mrec_id.empty()) mrecId = key.mrec_id;
    }

    eng::MaxSdk::SetTestDeviceAdvertisingIdentifiers({GetDeviceID(ads->enableTestAllDevices)});
    eng::MaxSdk::SetSdkKey(sdkKey);
    eng::MaxSdk::InitializeSdk();

    DebugLine(Name() + " Start Initialization");
    DebugLine(Name() + " SDK key: ");
    DebugLine("Applovin Banner ID: " + IdState(bannerId));
    DebugLine("Admob Interstitial ID: " + IdState(slots[FullScreenKind::Interstitial].id));
    DebugLine("Applovin Rewarded Video ID: " + IdState(slots[FullScreenKind::Rewarded].id));
    DebugLine("Applovin App Open ID: " + IdState(slots[FullScreenKind::AppOpen].id));
    initialized = true;
}

void CustomAppLovin::ApplovinInitialized(const eng::MaxSdkConfiguration&) {
    if (sdkInitialized_) return;
    sdkInitialized_ = true;
    DebugLine(Name() + " Init Complete");
    // The flags are set ahead of the first load below, so that its request is made under them.
    // With both values Unset, the SDK gets true for user consent and false for do-not-sell, since
    // Deny is the one value tested.
    eng::MaxSdk::SetHasUserConsent(consent != UserConsent::Deny);
    eng::MaxSdk::SetIsAgeRestrictedUser(directedForChildren);
    eng::MaxSdk::SetDoNotSell(ccpaConsent == UserConsent::Deny);

    Advertisements* ads = Advertisements::Instance();
    if (!subscribedManual_) {
        subscribedManual_ = true;
        eng::Ref<CustomAppLovin> self(this);
        ads->ActionLoadAdManual.Add(
            [self] {
                if (self) self->ActionLoadAdsManual();
            },
            this);
    }
    // Subscribes to the banner notifications and loads nothing; the banner is created later, from
    // ShowBanner.
    LoadBannerAds();
    const bool manual = ads->loadAdsType == LoadAdsType::Manual;
    // A kind is held back when the load type is Manual and its own flag is set. With Manual and
    // interLoadManual alone, app-open and rewarded ads load here and the interstitial waits for
    // ActionLoadAdsManual.
    if (!(manual && ads->appOpenLoadManual)) SubscribeAndLoad(FullScreenKind::AppOpen);
    if (!(manual && ads->interLoadManual)) SubscribeAndLoad(FullScreenKind::Interstitial);
    if (!(manual && ads->rewardLoadManual)) SubscribeAndLoad(FullScreenKind::Rewarded);
    // Asked for while the SDK was starting.
    if (ads->manualLoadAsked) ActionLoadAdsManual();
}

void CustomAppLovin::ActionLoadAdsManual() {
    // The first call sets the flag whatever the load type is; later calls return at once.
    if (isCallActionLoadAds) return;
    isCallActionLoadAds = true;
    Advertisements* ads = Advertisements::Instance();
    if (ads->loadAdsType != LoadAdsType::Manual) return;
    if (ads->appOpenLoadManual) SubscribeAndLoad(FullScreenKind::AppOpen);
    if (ads->interLoadManual) SubscribeAndLoad(FullScreenKind::Interstitial);
    if (ads->rewardLoadManual) SubscribeAndLoad(FullScreenKind::Rewarded);
}

void CustomAppLovin::Update() {
    slots.StepOfflineLock(Online(), [this](FullScreenKind k) { return Ready(k); },
                          [this](FullScreenKind k) { Load(k); });
}

void CustomAppLovin::OnApplicationFocus(bool focus) {
    if (!focus) return;
    for (FullScreenKind kind : kFullScreenKinds) {
        const FullScreenSlot& s = slots[kind];
        // Returning to the game revives a slot that has given up. A ready ad or a pending load
        // leaves the slot alone, so repeated focus changes do not stack loads.
        if (!s.id.empty() && !Ready(kind) && s.gaveUp && !LoadPending(kind)) Load(kind);
    }
}

void CustomAppLovin::OnDestroy() {
    eng::MaxSdkCallbacks::OnSdkInitializedEvent.Remove(this);
    // The casts give the three members one pointer type, which the braced list needs. The reward
    // event is removed separately because the loop works through the shared base.
    for (eng::MaxFullScreenCallbacks* c :
         {static_cast<eng::MaxFullScreenCallbacks*>(&eng::MaxSdkCallbacks::Interstitial),
          static_cast<eng::MaxFullScreenCallbacks*>(&eng::MaxSdkCallbacks::Rewarded),
          static_cast<eng::MaxFullScreenCallbacks*>(&eng::MaxSdkCallbacks::AppOpen)}) {
        c->OnAdLoadedEvent.Remove(this);
        c->OnAdLoadFailedEvent.Remove(this);
        c->OnAdDisplayedEvent.Remove(this);
        c->OnAdDisplayFailedEvent.Remove(this);
        c->OnAdHiddenEvent.Remove(this);
        c->OnAdClickedEvent.Remove(this);
        c->OnAdRevenuePaidEvent.Remove(this);
    }
    eng::MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.Remove(this);
    auto& b = eng::MaxSdkCallbacks::Banner;
    b.OnAdLoadedEvent.Remove(this);
    b.OnAdLoadFailedEvent.Remove(this);
    b.OnAdClickedEvent.Remove(this);
    b.OnAdRevenuePaidEvent.Remove(this);
    // The mediator may already be gone at shutdown, hence the test of the pointer.
    if (subscribedManual_ && Advertisements::instance)
        Advertisements::instance->ActionLoadAdManual.Remove(this);
    subscribedManual_ = false;
}

std::string CustomAppLovin::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

}  // namespace VelaToolKit
