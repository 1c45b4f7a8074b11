#include "ads/adapters/CustomAppLovin.h"

#include <utility>

#include "ads/Advertisements.h"
#include "ads/MobileAdsConstants.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/DeviceUtility.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "services/ValueText.h"
#include "services/VelaCommon.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace VelaToolKit {
namespace {

const bool kRegistered = (CustomAppLovin::Register(), true);

constexpr const char* kNotReady = "Ad not ready";

}  // namespace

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

SupportedAdTypes CustomAppLovin::TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return SupportedAdTypes::Interstitial;
        case Kind::Rewarded:
            return SupportedAdTypes::Rewarded;
        case Kind::AppOpen:
            return SupportedAdTypes::AppOpen;
    }
    return SupportedAdTypes::None;
}

const std::string& CustomAppLovin::UnitOf(Kind kind) const {
    switch (kind) {
        case Kind::Interstitial:
            return interstitialId;
        case Kind::Rewarded:
            return rewardedVideoId;
        case Kind::AppOpen:
            break;
    }
    return appOpenId;
}

AdEventData CustomAppLovin::Event(SupportedAdTypes type, const char* action) const {
    AdEventData e;
    e.AdPlatForm = kNetwork;
    e.AdAction = action;
    switch (type) {
        case SupportedAdTypes::Banner:
            e.AdUnitName = bannerId;
            e.AdSource = adSourceNameBanner;
            e.AdPlacement = ToString(Advertisements::Instance()->adsBannerPosition);
            break;
        case SupportedAdTypes::Interstitial:
            e.AdUnitName = interstitialId;
            e.AdSource = adSourceNameInterstitial;
            break;
        case SupportedAdTypes::Rewarded:
            e.AdUnitName = rewardedVideoId;
            e.AdSource = adSourceNameRewarded;
            break;
        case SupportedAdTypes::AppOpen:
            e.AdUnitName = appOpenId;
            e.AdSource = adSourceNameAppOpen;
            break;
        default:
            break;
    }
    return e;
}

AdEventData CustomAppLovin::BannerEvent(const char* action, BannerPosition position) const {
    AdEventData e = Event(SupportedAdTypes::Banner, action);
    e.AdSource.clear();
    e.AdPlacement = ToString(position);
    return e;
}

// ---- initialisation ----

void CustomAppLovin::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                   const std::vector<PlatformSettings>& platformSettings) {
    consent = consentValue;
    ccpaConsent = ccpaValue;
    Advertisements* ads = Advertisements::Instance();
    debug = ads->debug;
    maxRetryCount = ads->maxRetryLoadAd;
    waitAdditionRetryLoadAd = ads->waitAdditionRetryLoadAd;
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
        interstitialId = entry->idInterstitial.id;
        rewardedVideoId = entry->idRewarded.id;
        appOpenId = entry->idAppOpen.id;
        mrecId = entry->idMrec.id;
    } else {
        eng::Log::Warning("AppLovin: the ad settings have no Android entry; no ad is loaded");
    }

    eng::Ref<CustomAppLovin> self(this);
    eng::MaxSdkCallbacks::OnSdkInitializedEvent.Add(
        [self](const eng::MaxSdkConfiguration& configuration) {
            if (self) self->ApplovinInitialized(configuration);
        },
        this);

    VelaRemoteConfig* rc = VelaFirebase::RemoteConfig();
    if (rc && rc->ApplovinKey) {
        const AdKey& key = *rc->ApplovinKey;
        if (!key.interstitial_id.empty()) interstitialId = key.interstitial_id;
        if (!key.banner_id.empty()) bannerId = key.banner_id;
        if (!key.rewarded_id.empty()) rewardedVideoId = key.rewarded_id;
        if (!key.app_open_id.empty()) appOpenId = key.app_open_id;
        if (!key.mrec_id.empty()) mrecId = key.mrec_id;
    }

    eng::MaxSdk::SetTestDeviceAdvertisingIdentifiers({GetDeviceID(ads->enableTestAllDevices)});
    eng::MaxSdk::SetSdkKey(sdkKey);
    eng::MaxSdk::InitializeSdk();

    DebugLine(Name() + " Start Initialization");
    DebugLine(Name() + " SDK key: ");
    DebugLine("Applovin Banner ID: " + IdState(bannerId));
    DebugLine("Admob Interstitial ID: " + IdState(interstitialId));
    DebugLine("Applovin Rewarded Video ID: " + IdState(rewardedVideoId));
    DebugLine("Applovin App Open ID: " + IdState(appOpenId));
    initialized = true;
}

void CustomAppLovin::ApplovinInitialized(const eng::MaxSdkConfiguration&) {
    if (sdkInitialized_) return;
    sdkInitialized_ = true;
    DebugLine(Name() + " Init Complete");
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
    LoadBannerAds();
    const bool manual = ads->loadAdsType == LoadAdsType::Manual;
    if (!appOpenId.empty() && !(manual && ads->appOpenLoadManual)) LoadAppOpenAds();
    if (!interstitialId.empty() && !(manual && ads->interLoadManual)) LoadInterstialAds();
    if (!rewardedVideoId.empty() && !(manual && ads->rewardLoadManual)) LoadRewardAds();
}

void CustomAppLovin::ActionLoadAdsManual() {
    if (isCallActionLoadAds) return;
    isCallActionLoadAds = true;
    Advertisements* ads = Advertisements::Instance();
    if (ads->loadAdsType != LoadAdsType::Manual) return;
    if (!appOpenId.empty() && ads->appOpenLoadManual) LoadAppOpenAds();
    if (!interstitialId.empty() && ads->interLoadManual) LoadInterstialAds();
    if (!rewardedVideoId.empty() && ads->rewardLoadManual) LoadRewardAds();
}

void CustomAppLovin::LoadAppOpenAds() {
    SubscribeAndLoad(Kind::AppOpen);
}
void CustomAppLovin::LoadInterstialAds() {
    SubscribeAndLoad(Kind::Interstitial);
}
void CustomAppLovin::LoadRewardAds() {
    SubscribeAndLoad(Kind::Rewarded);
}

void CustomAppLovin::SubscribeAndLoad(Kind kind) {
    const int k = int(kind);
    if (!subscribed_[k]) {
        subscribed_[k] = true;
        eng::MaxFullScreenCallbacks* c = &eng::MaxSdkCallbacks::Interstitial;
        if (kind == Kind::Rewarded) c = &eng::MaxSdkCallbacks::Rewarded;
        if (kind == Kind::AppOpen) c = &eng::MaxSdkCallbacks::AppOpen;
        eng::Ref<CustomAppLovin> self(this);
        c->OnAdLoadedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo& info) {
                if (self) self->OnLoaded(kind, unit, info);
            },
            this);
        c->OnAdLoadFailedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxErrorInfo& error) {
                if (self) self->OnLoadFailed(kind, unit, error);
            },
            this);
        c->OnAdDisplayedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo&) {
                if (self) self->OnDisplayed(kind, unit);
            },
            this);
        c->OnAdDisplayFailedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxErrorInfo& error,
                         const eng::MaxAdInfo& info) {
                if (self) self->OnDisplayFailed(kind, unit, error, info);
            },
            this);
        c->OnAdHiddenEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo&) {
                if (!self) return;
                if (kind == Kind::Interstitial) self->OnInterstitialDismissedEvent(unit);
                if (kind == Kind::Rewarded) self->OnRewardedAdDismissedEvent(unit);
                if (kind == Kind::AppOpen) self->OnAppOpenDismissedEvent(unit);
            },
            this);
        c->OnAdClickedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo&) {
                if (self) self->OnClicked(kind, unit);
            },
            this);
        c->OnAdRevenuePaidEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo& info) {
                if (self) self->OnRevenuePaid(kind, unit, info);
            },
            this);
        if (kind == Kind::Rewarded)
            eng::MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.Add(
                [self](const std::string& unit, const eng::MaxReward&, const eng::MaxAdInfo&) {
                    if (self) self->OnRewardedAdReceivedRewardEvent(unit);
                },
                this);
    }
    Load(kind);
}

void CustomAppLovin::LoadAppOpenAd() {
    Load(Kind::AppOpen);
}
void CustomAppLovin::LoadInterstitial() {
    Load(Kind::Interstitial);
}
void CustomAppLovin::LoadRewardedVideo() {
    Load(Kind::Rewarded);
}

void CustomAppLovin::Load(Kind kind) {
    const std::string& unit = UnitOf(kind);
    if (unit.empty()) return;
    const int k = int(kind);
    if (!Online()) {
        switch (kind) {
            case Kind::Interstitial:
                retryNumberInterstitial = 0;
                isLockReloadInter = true;
                break;
            case Kind::Rewarded:
                retryNumberRewarded = 0;
                isLockReloadReward = true;
                break;
            case Kind::AppOpen:
                retryNumberAppOpen = 0;
                isLockReloadAppOpen = true;
                break;
        }
        return;
    }
    const SupportedAdTypes type = TypeOf(kind);
    AdEventData callLoad = Event(type, "call_load");
    callLoad.AdSource.clear();
    ReportToMediator(type, callLoad);
    if (kind == Kind::Interstitial) DebugLine(Name() + " Load Interstitial");
    if (kind == Kind::Rewarded) DebugLine(Name() + " Load Rewarded Video");
    AdEventData request = Event(type, "request");
    request.AdSource.clear();
    ReportToMediator(type, request);
    loading_[k] = true;
    gaveUp_[k] = false;
    switch (kind) {
        case Kind::Interstitial:
            eng::MaxSdk::LoadInterstitial(unit);
            break;
        case Kind::Rewarded:
            eng::MaxSdk::LoadRewardedAd(unit);
            break;
        case Kind::AppOpen:
            eng::MaxSdk::LoadAppOpenAd(unit);
            break;
    }
}

bool CustomAppLovin::Ready(Kind kind) const {
    const std::string& unit = UnitOf(kind);
    if (unit.empty()) return false;
    switch (kind) {
        case Kind::Interstitial:
            return eng::MaxSdk::IsInterstitialReady(unit);
        case Kind::Rewarded:
            return eng::MaxSdk::IsRewardedAdReady(unit);
        case Kind::AppOpen:
            return eng::MaxSdk::IsAppOpenAdReady(unit);
    }
    return false;
}

bool CustomAppLovin::LoadPending(Kind kind) const {
    const char* names[] = {"LoadInterstitial", "LoadRewardedVideo", "LoadAppOpenAd"};
    const int k = int(kind);
    return loading_[k] || IsInvoking(names[k]);
}

// ---- notifications of the full-screen kinds ----

void CustomAppLovin::OnLoaded(Kind kind, const std::string& unit, const eng::MaxAdInfo& info) {
    if (unit != UnitOf(kind)) return;
    loading_[int(kind)] = false;
    switch (kind) {
        case Kind::AppOpen:
            DebugLine(Name() + " app open was successfully loaded");
            retryNumberAppOpen = 0;
            adSourceNameAppOpen = info.NetworkName;
            break;
        case Kind::Interstitial:
            DebugLine(Name() + " interstitial ad was loaded");
            retryNumberInterstitial = 0;
            adSourceNameInterstitial = info.NetworkName;
            break;
        case Kind::Rewarded:
            DebugLine(Name() + " rewarded video was successfully loaded");
            retryNumberRewarded = 0;
            adSourceNameRewarded = info.NetworkName;
            break;
    }
    ReportToMediator(TypeOf(kind), Event(TypeOf(kind), "loaded"));
}

void CustomAppLovin::OnLoadFailed(Kind kind, const std::string& unit,
                                  const eng::MaxErrorInfo& error) {
    if (unit != UnitOf(kind)) return;
    const int k = int(kind);
    loading_[k] = false;
    int* counter = &retryNumberInterstitial;
    float* delay = &reloadTimeOfInterstitial;
    const char* retryLine = "MAX RETRY Interstitial ";
    const char* invokeName = "LoadInterstitial";
    const std::string code = eng::ToString(error.Code);
    switch (kind) {
        case Kind::AppOpen:
            counter = &retryNumberAppOpen;
            delay = &reloadTimeOfAppOpen;
            retryLine = "MAX RETRY App Open ";
            invokeName = "LoadAppOpenAd";
            DebugLine(Name() + " App Open failed to load " + code + " " + error.Message);
            DebugLine("MAX App Open Load Failed, Retry Number [" + std::to_string(*counter) + "]");
            break;
        case Kind::Interstitial:
            DebugLine(Name() + " interstitial ad failed to load: " + code);
            DebugLine("MAX Interstitial Load Failed, Retry Number [" + std::to_string(*counter) +
                      "]");
            break;
        case Kind::Rewarded:
            counter = &retryNumberRewarded;
            delay = &reloadTimeOfRewardVideo;
            retryLine = "MAX RETRY Reward Video ";
            invokeName = "LoadRewardedVideo";
            DebugLine(Name() + " rewarded video failed to load " + code + " " + error.Message);
            DebugLine("MAX Rewarded Video Load Failed, Retry Number [" + std::to_string(*counter) +
                      "]");
            break;
    }
    auto report = [this, kind, &error] {
        AdEventData e = Event(TypeOf(kind), "load_failed");
        e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.Message);
        ReportToMediator(TypeOf(kind), e);
    };
    if (kind == Kind::AppOpen)
        eng::Guard("AppLovin app open load failed", report);
    else
        report();

    if (*counter >= maxRetryCount) {
        // Rests until the application regains focus.
        gaveUp_[k] = true;
        return;
    }
    *counter += 1;
    DebugLine(retryLine + std::to_string(*counter));
    *delay = RetryDelay(waitAdditionRetryLoadAd, float(reloadInterval), *counter);
    Invoke(invokeName, *delay, [this, kind] { Load(kind); });
}

void CustomAppLovin::OnDisplayed(Kind kind, const std::string& unit) {
    if (unit != UnitOf(kind)) return;
    if (kind == Kind::Interstitial) DebugLine(Name() + " interstitial ad was Show");
    if (kind == Kind::Rewarded) DebugLine(Name() + " rewarded video displayed");
    ReportToMediator(TypeOf(kind), Event(TypeOf(kind), "open"));
}

void CustomAppLovin::OnDisplayFailed(Kind kind, const std::string& unit,
                                     const eng::MaxErrorInfo& error, const eng::MaxAdInfo& info) {
    if (unit != UnitOf(kind)) return;
    const std::string code = eng::ToString(error.Code);
    switch (kind) {
        case Kind::Interstitial:
            DebugLine(Name() + " interstitial ad failed to display: " + code);
            adSourceNameInterstitial = info.NetworkName;
            break;
        case Kind::Rewarded:
            DebugLine(Name() + " rewarded video failed to display " + code + " " + error.Message);
            adSourceNameRewarded = info.NetworkName;
            break;
        case Kind::AppOpen:
            adSourceNameAppOpen = info.NetworkName;
            break;
    }
    AdEventData e = Event(TypeOf(kind), "show_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.Message);
    ReportToMediator(TypeOf(kind), e);
    if (kind == Kind::AppOpen) {
        auto closed = std::move(OnAppOpenAdClosed);
        OnAppOpenAdClosed = nullptr;
        RunGuarded("AppLovin app-open continuation", closed);
    }
    if (!Ready(kind) && !LoadPending(kind)) Load(kind);
    if (kind == Kind::Interstitial) {
        auto closed = std::move(OnInterstitialClosed);
        OnInterstitialClosed = nullptr;
        RunGuarded("AppLovin interstitial continuation", closed);
        auto closedWith = std::move(OnInterstitialClosedWithAdvertiser);
        OnInterstitialClosedWithAdvertiser = nullptr;
        if (closedWith)
            RunGuarded("AppLovin interstitial continuation",
                       [&closedWith] { closedWith(kNetwork); });
    }
}

void CustomAppLovin::OnClicked(Kind kind, const std::string& unit) {
    if (unit != UnitOf(kind)) return;
    if (kind == Kind::AppOpen) DebugLine(Name() + " app open clicked");
    if (kind == Kind::Rewarded) DebugLine(Name() + " rewarded video clicked");
    ReportToMediator(TypeOf(kind), Event(TypeOf(kind), "clicked"));
}

void CustomAppLovin::OnRevenuePaid(Kind kind, const std::string& unit, const eng::MaxAdInfo& info) {
    if (unit != UnitOf(kind)) return;
    PaidEvent(TypeOf(kind), info);
}

void CustomAppLovin::OnInterstitialDismissedEvent(const std::string& unit) {
    if (unit != interstitialId) return;
    DebugLine(Name() + " interstitial ad was closed");
    // The mediator learns of the close before the game's continuation runs.
    AdEventData e = Event(SupportedAdTypes::Interstitial, "closed");
    e.AdDuration = MillisSince(timeShowInterstitial);
    e.AdDistance = 0;
    ReportToMediator(SupportedAdTypes::Interstitial, e);
    timeShowInterstitial = RealNow();
    auto closed = std::move(OnInterstitialClosed);
    OnInterstitialClosed = nullptr;
    RunGuarded("AppLovin interstitial continuation", closed);
    auto closedWith = std::move(OnInterstitialClosedWithAdvertiser);
    OnInterstitialClosedWithAdvertiser = nullptr;
    if (closedWith)
        RunGuarded("AppLovin interstitial continuation", [&closedWith] { closedWith(kNetwork); });
    LoadInterstitial();
}

void CustomAppLovin::OnRewardedAdReceivedRewardEvent(const std::string& unit) {
    if (unit != rewardedVideoId) return;
    DebugLine(Name() + " rewarded video was completed");
    rewardedVideoCompleted = true;
    ReportToMediator(SupportedAdTypes::Rewarded, Event(SupportedAdTypes::Rewarded, "receive"));
}

void CustomAppLovin::OnRewardedAdDismissedEvent(const std::string& unit) {
    if (unit != rewardedVideoId) return;
    DebugLine(Name() + " rewarded video was closed");
    const bool completed = rewardedVideoCompleted;
    auto complete = std::move(OnCompleteMethod);
    OnCompleteMethod = nullptr;
    if (complete) RunGuarded("AppLovin reward", [&complete, completed] { complete(completed); });
    auto completeWith = std::move(OnCompleteMethodWithAdvertiser);
    OnCompleteMethodWithAdvertiser = nullptr;
    if (completeWith)
        RunGuarded("AppLovin reward",
                   [&completeWith, completed] { completeWith(completed, kNetwork); });
    AdEventData e = Event(SupportedAdTypes::Rewarded, "closed");
    e.AdDuration = MillisSince(timeShowRewarded);
    e.AdDistance = 0;
    ReportToMediator(SupportedAdTypes::Rewarded, e);
    timeShowRewarded = RealNow();
    LoadRewardedVideo();
}

void CustomAppLovin::OnAppOpenDismissedEvent(const std::string& unit) {
    if (unit != appOpenId) return;
    AdEventData e = Event(SupportedAdTypes::AppOpen, "closed");
    e.AdDuration = MillisSince(timeShowAppOpen);
    e.AdDistance = 0;
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    timeShowAppOpen = RealNow();
    auto closed = std::move(OnAppOpenAdClosed);
    OnAppOpenAdClosed = nullptr;
    RunGuarded("AppLovin app-open continuation", closed);
    LoadAppOpenAd();
}

// ---- shows ----

bool CustomAppLovin::IsAppOpenAvailable() {
    return Ready(Kind::AppOpen);
}
bool CustomAppLovin::IsRewardVideoAvailable() {
    return Ready(Kind::Rewarded);
}
bool CustomAppLovin::IsInterstitialAvailable() {
    return Ready(Kind::Interstitial);
}

void CustomAppLovin::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(Kind::AppOpen, nullptr);
        return;
    }
    AdEventData e = Event(SupportedAdTypes::AppOpen, "call_show");
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowAppOpen);
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    timeShowAppOpen = RealNow();
    eng::MaxSdk::ShowAppOpenAd(appOpenId);
}

void CustomAppLovin::ShowAppOpenAd(AppOpenAdClosed appOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(Kind::AppOpen, std::move(appOpenAdClosed));
        return;
    }
    AdEventData e = Event(SupportedAdTypes::AppOpen, "call_show");
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowAppOpen);
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    timeShowAppOpen = RealNow();
    OnAppOpenAdClosed = std::move(appOpenAdClosed);
    eng::MaxSdk::ShowAppOpenAd(appOpenId);
}

void CustomAppLovin::ShowRewardVideo(CompleteMethod completeMethod) {
    AdEventData e = Event(SupportedAdTypes::Rewarded, "call_show");
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowRewarded);
    ReportToMediator(SupportedAdTypes::Rewarded, e);
    timeShowRewarded = RealNow();
    if (!IsRewardVideoAvailable()) {
        NotShownNextFrame(Kind::Rewarded, nullptr);
        return;
    }
    OnCompleteMethod = std::move(completeMethod);
    rewardedVideoCompleted = false;
    eng::MaxSdk::ShowRewardedAd(rewardedVideoId);
}

void CustomAppLovin::ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) {
    if (!IsRewardVideoAvailable()) {
        NotShownNextFrame(Kind::Rewarded, nullptr);
        return;
    }
    OnCompleteMethodWithAdvertiser = std::move(completeMethod);
    rewardedVideoCompleted = false;
    eng::MaxSdk::ShowRewardedAd(rewardedVideoId);
}

void CustomAppLovin::ShowInterstitial(InterstitialClosed interstitialClosed) {
    AdEventData e = Event(SupportedAdTypes::Interstitial, "call_show");
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowInterstitial);
    ReportToMediator(SupportedAdTypes::Interstitial, e);
    timeShowInterstitial = RealNow();
    if (!IsInterstitialAvailable()) {
        NotShownNextFrame(Kind::Interstitial, std::move(interstitialClosed));
        return;
    }
    OnInterstitialClosed = std::move(interstitialClosed);
    eng::MaxSdk::ShowInterstitial(interstitialId);
}

void CustomAppLovin::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
    if (!IsInterstitialAvailable()) {
        NotShownNextFrame(Kind::Interstitial, [interstitialClosed] {
            if (interstitialClosed) interstitialClosed(kNetwork);
        });
        return;
    }
    OnInterstitialClosedWithAdvertiser = std::move(interstitialClosed);
    eng::MaxSdk::ShowInterstitial(interstitialId);
}

void CustomAppLovin::NotShownNextFrame(Kind kind, std::function<void()> continuation) {
    eng::Ref<CustomAppLovin> self(this);
    StartCoroutine(NextFrameThen([self, kind, continuation = std::move(continuation)] {
        if (!self) return;
        AdEventData e = self->Event(TypeOf(kind), "show_failed");
        e.AdErrorMessage = kNotReady;
        ReportToMediator(TypeOf(kind), e);
        if (!self->Ready(kind) && !self->LoadPending(kind)) self->Load(kind);
        RunGuarded("AppLovin continuation", continuation);
    }));
}

eng::Routine CustomAppLovin::NextFrameThen(std::function<void()> fn) {
    co_await eng::NextFrame();
    fn();
}

// ---- paid impressions ----

void CustomAppLovin::PaidEvent(SupportedAdTypes type, const eng::MaxAdInfo& info) {
    if (type == SupportedAdTypes::Interstitial || type == SupportedAdTypes::Rewarded)
        DebugLine(Name() + " revenue " + ValueText::Double(info.Revenue) + " countryCode " +
                  eng::MaxSdk::GetSdkConfiguration().CountryCode + " networkName " +
                  info.NetworkName + " placement " + info.Placement);
    AdEventData e = Event(type, "paid");
    e.AdPaidValue = info.Revenue;
    ReportToMediator(type, e);
    AdPaidData d;
    d.DefaultValue = info.Revenue;
    d.Value = info.Revenue;
    d.MicroValue = info.Revenue * 1000000.0;
    d.Precision = info.RevenuePrecision;
    d.AdUnit = info.AdUnitIdentifier;
    d.Mediation = info.NetworkName;
    d.CurrencyCode = "USD";
    Advertisements::Instance()->HandlePaidEvent(SupportedAdvertisers::AppLovin, type, d);
}

// ---- banner ----

void CustomAppLovin::LoadBannerAds() {
    if (subscribedBanner_) return;
    subscribedBanner_ = true;
    eng::Ref<CustomAppLovin> self(this);
    auto& b = eng::MaxSdkCallbacks::Banner;
    b.OnAdLoadedEvent.Add(
        [self](const std::string& unit, const eng::MaxAdInfo& info) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad loaded");
            self->DebugLine(self->Name() + " banner ad shown");
            self->bannerLoaded_ = true;
            self->BannerShown();
            self->adSourceNameBanner = info.NetworkName;
            ReportToMediator(SupportedAdTypes::Banner,
                             self->Event(SupportedAdTypes::Banner, "loaded"));
        },
        this);
    b.OnAdLoadFailedEvent.Add(
        [self](const std::string& unit, const eng::MaxErrorInfo& error) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad failed to load " +
                            eng::ToString(error.Code) + " " + error.Message);
            self->bannerLoaded_ = false;
            self->AnswerBanner(false);
            AdEventData e = self->Event(SupportedAdTypes::Banner, "load_failed");
            e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.Message);
            ReportToMediator(SupportedAdTypes::Banner, e);
        },
        this);
    b.OnAdClickedEvent.Add(
        [self](const std::string& unit, const eng::MaxAdInfo&) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad clicked");
            ReportToMediator(SupportedAdTypes::Banner,
                             self->Event(SupportedAdTypes::Banner, "clicked"));
            ReportToMediator(SupportedAdTypes::Banner,
                             self->Event(SupportedAdTypes::Banner, "opened"));
        },
        this);
    b.OnAdRevenuePaidEvent.Add(
        [self](const std::string& unit, const eng::MaxAdInfo& info) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad revenue paid");
            self->PaidEvent(SupportedAdTypes::Banner, info);
        },
        this);
}

void CustomAppLovin::AnswerBanner(bool displayed) {
    auto answer = std::move(displayResult);
    displayResult = nullptr;
    if (answer) answer(displayed);
}

void CustomAppLovin::BannerShown() {
    AnswerBanner(true);
}

void CustomAppLovin::ShowBanner(DisplayResult result) {
    displayResult = std::move(result);
    bannerUsed = true;
    LoadBanner(Advertisements::Instance()->adsBannerPosition);
    if (bannerId.empty() || !isCalledCreateBanner || bannerDestroyed_) {
        // No banner can be shown: the mediator goes on to the next network.
        AnswerBanner(false);
        return;
    }
    eng::MaxSdk::ShowBanner(bannerId);
    // A banner that has loaded before reports no new load for this show.
    if (bannerLoaded_) AnswerBanner(true);
}

void CustomAppLovin::LoadBanner(BannerPosition position) {
    if (bannerId.empty() || !Online()) return;
    ReportToMediator(SupportedAdTypes::Banner, BannerEvent("load", position));
    if (isCalledCreateBanner) return;
    isCalledCreateBanner = true;
    CreateMaxBannerAd(position);
    ReportToMediator(SupportedAdTypes::Banner, BannerEvent("create", position));
    eng::MaxSdk::SetBannerBackgroundColor(bannerId, eng::Color(0, 0, 0, 1));
}

void CustomAppLovin::CreateMaxBannerAd(BannerPosition position) {
    eng::MaxSdk::CreateBanner(bannerId, position == BannerPosition::Bottom
                                            ? eng::MaxBannerPosition::BottomCenter
                                            : eng::MaxBannerPosition::TopCenter);
    if (Advertisements::Instance()->adsBannerType == BannerType::Banner) {
        eng::MaxSdk::SetBannerExtraParameter(bannerId, "adaptive_banner", "false");
        eng::MaxSdk::SetBannerWidth(bannerId, eng::MaxSdk::IsTablet() ? 480 : 320);
    }
    eng::MaxSdk::SetBannerPlacement(bannerId, kBannerPlacement);
}

void CustomAppLovin::HideBanner() {
    if (bannerId.empty()) return;
    eng::Guard("AppLovin hide banner", [this] { eng::MaxSdk::HideBanner(bannerId); });
}

void CustomAppLovin::DestroyBanner() {
    eng::Guard("AppLovin destroy banner", [this] { eng::MaxSdk::DestroyBanner(bannerId); });
    // Not created again in this run.
    bannerDestroyed_ = true;
    bannerLoaded_ = false;
    AnswerBanner(false);
}

// ---- per-frame and focus steps ----

void CustomAppLovin::Update() {
    if (!Online()) {
        retryNumberInterstitial = 0;
        retryNumberRewarded = 0;
        retryNumberAppOpen = 0;
        return;
    }
    if (isLockReloadInter) {
        isLockReloadInter = false;
        if (!Ready(Kind::Interstitial)) LoadInterstitial();
    }
    if (isLockReloadReward) {
        isLockReloadReward = false;
        if (!Ready(Kind::Rewarded)) LoadRewardedVideo();
    }
    if (isLockReloadAppOpen) {
        isLockReloadAppOpen = false;
        if (!Ready(Kind::AppOpen)) LoadAppOpenAd();
    }
}

void CustomAppLovin::OnApplicationFocus(bool focus) {
    if (!focus) return;
    for (Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::AppOpen}) {
        const int k = int(kind);
        if (!UnitOf(kind).empty() && !Ready(kind) && gaveUp_[k] && !LoadPending(kind)) Load(kind);
    }
}

void CustomAppLovin::OnDestroy() {
    eng::MaxSdkCallbacks::OnSdkInitializedEvent.Remove(this);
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
    if (subscribedManual_ && Advertisements::instance)
        Advertisements::instance->ActionLoadAdManual.Remove(this);
    subscribedManual_ = false;
}

// ---- consent ----

void CustomAppLovin::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
    eng::MaxSdk::SetHasUserConsent(consentValue != UserConsent::Deny);
    eng::MaxSdk::SetDoNotSell(ccpaValue == UserConsent::Deny);
}

void CustomAppLovin::ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) {
    DebugLine(std::string("ShowBuiltInConsentWindow Not supported on ") + kNetwork);
    // There is no form to wait for; whoever asked goes on.
    if (consentPopupClosed) consentPopupClosed();
}

std::string CustomAppLovin::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

bool CustomAppLovin::ConsentWasSet(const std::string& key) {
    return eng::PlayerPrefs::HasKey(key);
}

int CustomAppLovin::GetConsent(const std::string& key) {
    return eng::PlayerPrefs::GetInt(key, 0);
}

bool CustomAppLovin::GDPRConsentWasSet() {
    return ConsentWasSet(ToString(MobileAdsConstants::UserConsent));
}

bool CustomAppLovin::CCPAConsentWasSet() {
    return ConsentWasSet(ToString(MobileAdsConstants::CcpaConsent));
}

int CustomAppLovin::GetGDPRConsent() {
    return GetConsent(ToString(MobileAdsConstants::UserConsent));
}

int CustomAppLovin::GetCCPAConsent() {
    return GetConsent(ToString(MobileAdsConstants::CcpaConsent));
}

void CustomAppLovin::SetGDPRConsent(bool accept) {
    eng::PlayerPrefs::SetInt(ToString(MobileAdsConstants::UserConsent), accept ? 1 : 2);
    eng::MaxSdk::SetHasUserConsent(accept);
}

void CustomAppLovin::SetCCPAConsent(bool accept) {
    eng::PlayerPrefs::SetInt(ToString(MobileAdsConstants::CcpaConsent), accept ? 1 : 2);
    eng::MaxSdk::SetDoNotSell(!accept);
}

}  // namespace VelaToolKit
