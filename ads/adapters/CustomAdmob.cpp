#include "ads/adapters/CustomAdmob.h"

#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/DeviceUtility.h"
#include "platform/Guard.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "services/VelaCommon.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace VelaToolKit {
namespace {

const bool kRegistered = (CustomAdmob::Register(), true);

constexpr const char* kNotReady = "The ad is not ready.";

std::string SourceOf(const eng::ResponseInfo& response) {
    const auto& loaded = response.GetLoadedAdapterResponseInfo();
    return loaded ? loaded->AdSourceName : std::string();
}

}  // namespace

void CustomAdmob::Register() {
    Advertisements::SetAdapterFactory(
        SupportedAdvertisers::Admob,
        [](eng::GameObject* host) -> ICustomAds* { return host->AddComponent<CustomAdmob>(); });
}

void CustomAdmob::DebugLine(const std::string& line) const {
    if (debug) eng::Log::Info(line);
}

AdEventData CustomAdmob::Event(SupportedAdTypes type, const char* action) const {
    AdEventData e;
    e.AdPlatForm = kNetwork;
    e.AdAction = action;
    switch (type) {
        case SupportedAdTypes::Banner:
            e.AdUnitName = bannerId;
            e.AdSource = adSourceNameBanner;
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

// ---- initialisation and loading ----

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                const std::vector<PlatformSettings>& platformSettings) {
    Advertisements* ads = Advertisements::Instance();
    debug = ads->debug;
    maxRetryCount = ads->maxRetryLoadAd;
    waitAdditionRetryLoadAd = ads->waitAdditionRetryLoadAd;
    if (initialized) return;
    DebugLine("Admob Start Initialization");

    const PlatformSettings* entry = nullptr;
    for (const PlatformSettings& p : platformSettings)
        if (p.platform == SupportedPlatforms::Android) {
            entry = &p;
            break;
        }
    if (entry) {
        bannerId = entry->idBanner.id;
        interstitialId = entry->idInterstitial.id;
        rewardedVideoId = entry->idRewarded.id;
        appOpenId = entry->idAppOpen.id;
        nativeId = entry->idNative.id;
        directedForChildren = entry->directedForChildren;
    } else {
        eng::Log::Warning("Admob: the ad settings have no Android entry; no ad is loaded");
    }

    VelaRemoteConfig* rc = VelaFirebase::RemoteConfig();
    if (rc && rc->AdmobKey) {
        const AdKey& key = *rc->AdmobKey;
        if (!key.interstitial_id.empty()) interstitialId = key.interstitial_id;
        if (!key.banner_id.empty()) bannerId = key.banner_id;
        if (!key.rewarded_id.empty()) rewardedVideoId = key.rewarded_id;
        if (!key.app_open_id.empty()) appOpenId = key.app_open_id;
        if (!key.native_id.empty()) nativeId = key.native_id;
    }

    eng::RequestConfiguration config;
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
    eng::MobileAds::SetRequestConfiguration(config);
    eng::MobileAds::SetiOSAppPauseOnBackground(true);
    eng::MobileAds::RaiseAdEventsOnMainThread(true);

    DebugLine("Admob Banner ID: " + IdState(bannerId));
    DebugLine("Admob Interstitial ID: " + IdState(interstitialId));
    DebugLine("Admob Rewarded Video ID: " + IdState(rewardedVideoId));
    DebugLine("Admob App Open ID: " + IdState(appOpenId));
    DebugLine("Admob Native Ad ID: " + IdState(nativeId));
    DebugLine(std::string("Admob Directed for children: ") +
              (directedForChildren ? "True" : "False"));

    consent = consentValue == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpaValue == UserConsent::Deny ? "1" : "0";

    eng::Ref<CustomAdmob> self(this);
    eng::MobileAds::Initialize([self](const eng::InitializationStatus& status) {
        if (self) self->InitComplete(status);
    });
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
    if (!appOpenId.empty() && !(manual && ads->appOpenLoadManual)) LoadAppOpenAd();
    if (!interstitialId.empty() && !(manual && ads->interLoadManual)) LoadInterstitial();
    if (!rewardedVideoId.empty() && !(manual && ads->rewardLoadManual)) LoadRewardedVideo();
}

void CustomAdmob::ActionLoadAdsManual() {
    if (isCallActionLoadAds) return;
    isCallActionLoadAds = true;
    Advertisements* ads = Advertisements::Instance();
    if (ads->loadAdsType != LoadAdsType::Manual) return;
    if (!appOpenId.empty() && ads->appOpenLoadManual) LoadAppOpenAd();
    if (!interstitialId.empty() && ads->interLoadManual) LoadInterstitial();
    if (!rewardedVideoId.empty() && ads->rewardLoadManual) LoadRewardedVideo();
}

eng::AdRequest CustomAdmob::CreateRequest(SupportedAdTypes type) {
    eng::AdRequest request;
    request.AddExtra("npa", consent);
    request.AddExtra("is_designed_for_families", designedForFamilies);
    request.AddExtra("rdp", ccpaConsent);
    if (type == SupportedAdTypes::Banner && isCallLoadCollapsibleBanner) {
        eng::Guard("Admob collapsible banner", [this, &request] {
            Advertisements* ads = Advertisements::Instance();
            if (!ads->CanShowCollapsibleBanner()) return;
            isCallLoadCollapsibleBannerTime = true;
            request.AddExtra("collapsible",
                             ads->adsBannerPosition == BannerPosition::Bottom ? "bottom" : "top");
            if (UUID.empty()) UUID = eng::NewGuid();
            request.AddExtra("collapsible_request_id", UUID);
        });
    }
    isCallLoadCollapsibleBanner = false;
    return request;
}

void CustomAdmob::LoadInterstitial() {
    if (interstitialId.empty()) return;
    if (!Online()) {
        isLockReloadInter = true;
        return;
    }
    ReportToMediator(SupportedAdTypes::Interstitial, [this] {
        AdEventData e = Event(SupportedAdTypes::Interstitial, "call_load");
        e.AdSource.clear();
        return e;
    }());
    DebugLine("Admob Start Loading Interstitial");
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    AdEventData request = Event(SupportedAdTypes::Interstitial, "request");
    request.AdSource.clear();
    ReportToMediator(SupportedAdTypes::Interstitial, request);
    loadingInterstitial_ = true;
    gaveUpInterstitial_ = false;
    eng::Ref<CustomAdmob> self(this);
    eng::InterstitialAd::Load(
        interstitialId, CreateRequest(SupportedAdTypes::Interstitial),
        [self](std::shared_ptr<eng::InterstitialAd> ad, std::optional<eng::LoadAdError> error) {
            if (self) self->InterstitialLoadCallback(std::move(ad), std::move(error));
        });
}

void CustomAdmob::LoadRewardedVideo() {
    if (rewardedVideoId.empty()) return;
    if (!Online()) {
        isLockReloadReward = true;
        return;
    }
    AdEventData callLoad = Event(SupportedAdTypes::Rewarded, "call_load");
    callLoad.AdSource.clear();
    callLoad.AdDuration = 0;
    callLoad.AdDistance = 0;
    ReportToMediator(SupportedAdTypes::Rewarded, callLoad);
    DebugLine("Admob Start Loading Rewarded Video");
    if (rewardedVideo) {
        rewardedVideo->Destroy();
        rewardedVideo.reset();
    }
    AdEventData request = Event(SupportedAdTypes::Rewarded, "request");
    request.AdSource.clear();
    ReportToMediator(SupportedAdTypes::Rewarded, request);
    loadingRewarded_ = true;
    gaveUpRewarded_ = false;
    eng::Ref<CustomAdmob> self(this);
    eng::RewardedAd::Load(
        rewardedVideoId, CreateRequest(SupportedAdTypes::Rewarded),
        [self](std::shared_ptr<eng::RewardedAd> ad, std::optional<eng::LoadAdError> error) {
            if (self) self->LoadRewardedVideoCallback(std::move(ad), std::move(error));
        });
}

void CustomAdmob::LoadAppOpenAd() {
    if (appOpenId.empty()) return;
    if (!Online()) {
        isLockReloadAppOpen = true;
        return;
    }
    AdEventData callLoad = Event(SupportedAdTypes::AppOpen, "call_load");
    callLoad.AdSource.clear();
    ReportToMediator(SupportedAdTypes::AppOpen, callLoad);
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    AdEventData request = Event(SupportedAdTypes::AppOpen, "request");
    request.AdSource.clear();
    ReportToMediator(SupportedAdTypes::AppOpen, request);
    loadingAppOpen_ = true;
    gaveUpAppOpen_ = false;
    eng::Ref<CustomAdmob> self(this);
    eng::AppOpenAd::Load(
        appOpenId, eng::AdRequest{},
        [self](std::shared_ptr<eng::AppOpenAd> ad, std::optional<eng::LoadAdError> error) {
            if (self) self->AppOpenLoadCallback(std::move(ad), std::move(error));
        });
}

void CustomAdmob::InterstitialLoadCallback(std::shared_ptr<eng::InterstitialAd> ad,
                                           std::optional<eng::LoadAdError> error) {
    loadingInterstitial_ = false;
    if (!ad || error) {
        InterstitialFailed(error ? *error : eng::LoadAdError{});
        return;
    }
    // Two loads may overlap; the newer ad replaces the one held.
    if (interstitial && interstitial != ad) interstitial->Destroy();
    interstitial = ad;
    RegisterEventHandlers(ad);
    currentRetryInterstitial = 0;
    adSourceNameInterstitial = SourceOf(ad->GetResponseInfo());
    ReportToMediator(SupportedAdTypes::Interstitial,
                     Event(SupportedAdTypes::Interstitial, "loaded"));
    DebugLine("Admob Interstitial Loaded");
}

void CustomAdmob::LoadRewardedVideoCallback(std::shared_ptr<eng::RewardedAd> ad,
                                            std::optional<eng::LoadAdError> error) {
    loadingRewarded_ = false;
    if (!ad || error) {
        RewardedVideoFailed(error ? *error : eng::LoadAdError{});
        return;
    }
    if (rewardedVideo && rewardedVideo != ad) rewardedVideo->Destroy();
    rewardedVideo = ad;
    RegisterRewardVideoEventHandlers(ad);
    currentRetryRewardedVideo = 0;
    adSourceNameRewarded = SourceOf(ad->GetResponseInfo());
    ReportToMediator(SupportedAdTypes::Rewarded, Event(SupportedAdTypes::Rewarded, "loaded"));
    DebugLine("Admob Rewarded Video Loaded.");
}

void CustomAdmob::AppOpenLoadCallback(std::shared_ptr<eng::AppOpenAd> ad,
                                      std::optional<eng::LoadAdError> error) {
    loadingAppOpen_ = false;
    if (!ad || error) {
        OnAppOpenLoadFailed(error ? *error : eng::LoadAdError{});
        return;
    }
    if (appOpenAd && appOpenAd != ad) appOpenAd->Destroy();
    appOpenAd = ad;
    RegisterAppOpenEventHandlers(ad);
    currentRetryAppOpen = 0;
    adSourceNameAppOpen = SourceOf(ad->GetResponseInfo());
    appOpenExpireTime = eng::WallClock::Now().AddSeconds(APPOPEN_TIMEOUT);
    ReportToMediator(SupportedAdTypes::AppOpen, Event(SupportedAdTypes::AppOpen, "loaded"));
    DebugLine("App Open ad loaded. Please background the app and return.");
}

AdLoadFailedData CustomAdmob::FailedData(const eng::LoadAdError& error) {
    AdLoadFailedData d;
    d.ErrorDomain = error.GetDomain();
    d.ErrorCode = std::to_string(error.GetCode());
    d.ErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    d.ErrorResponse = error.GetResponseInfo().ToString();
    return d;
}

void CustomAdmob::InterstitialFailed(const eng::LoadAdError& error) {
    const std::string text = error.ToString();
    eng::Log::Info("Load error string: " + text);
    DebugLine("Admob Interstitial Load Failed, Retry Number [" +
              std::to_string(currentRetryInterstitial) + "]");
    DebugLine("Admob Interstitial -> Load error string: " + text);
    DebugLine("Admob Interstitial -> Response info: " + error.GetResponseInfo().ToString());
    interstitialErrorLoadFailed = FailedData(error);
    AdEventData e = Event(SupportedAdTypes::Interstitial, "load_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    ReportToMediator(SupportedAdTypes::Interstitial, e);
    RetryStep(Kind::Interstitial);
}

void CustomAdmob::RewardedVideoFailed(const eng::LoadAdError& error) {
    const std::string text = error.ToString();
    DebugLine("Admob Rewarded Video Load Failed, Retry Number [" +
              std::to_string(currentRetryRewardedVideo) + "]");
    DebugLine("Admob Rewarded Video -> Load error string: " + text);
    DebugLine("Admob Rewarded Video -> Response info: " + error.GetResponseInfo().ToString());
    RetryStep(Kind::Rewarded);
    rewardedErrorLoadFailed = FailedData(error);
    AdEventData e = Event(SupportedAdTypes::Rewarded, "load_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    ReportToMediator(SupportedAdTypes::Rewarded, e);
}

void CustomAdmob::OnAppOpenLoadFailed(const eng::LoadAdError& error) {
    DebugLine("App open ad failed to load with error: " + error.ToString());
    DebugLine("Admob App Open Load Failed, Retry Number [" + std::to_string(currentRetryAppOpen) +
              "]");
    AdEventData e = Event(SupportedAdTypes::AppOpen, "load_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    RetryStep(Kind::AppOpen);
}

void CustomAdmob::RetryStep(Kind kind) {
    int* counter = nullptr;
    float* delay = nullptr;
    bool* failed = nullptr;
    bool* gaveUp = nullptr;
    const char* line = "";
    switch (kind) {
        case Kind::Interstitial:
            counter = &currentRetryInterstitial;
            delay = &reloadTimeOfInterstitial;
            failed = &interstitialFailedToLoad;
            gaveUp = &gaveUpInterstitial_;
            line = "Admob RETRY Interstitial ";
            break;
        case Kind::Rewarded:
            counter = &currentRetryRewardedVideo;
            delay = &reloadTimeOfRewardVideo;
            failed = &rewardedVideoFailedToLoad;
            gaveUp = &gaveUpRewarded_;
            line = "Admob RETRY Reward Video ";
            break;
        case Kind::AppOpen:
            counter = &currentRetryAppOpen;
            delay = &reloadTimeOfAppOpen;
            failed = &appOpenFailedToLoad;
            gaveUp = &gaveUpAppOpen_;
            line = "Admob RETRY App Open ";
            break;
    }
    if (*counter >= maxRetryCount) {
        // Rests until the application regains focus.
        *gaveUp = true;
        return;
    }
    *counter += 1;
    DebugLine(line + std::to_string(*counter));
    *delay = RetryDelay(waitAdditionRetryLoadAd, 1, *counter);
    *failed = true;
}

// ---- per-frame and focus steps ----

void CustomAdmob::Update() {
    if (interstitialFailedToLoad) {
        interstitialFailedToLoad = false;
        Invoke("LoadInterstitial", reloadTimeOfInterstitial, [this] { LoadInterstitial(); });
    }
    if (rewardedVideoFailedToLoad) {
        rewardedVideoFailedToLoad = false;
        Invoke("LoadRewardedVideo", reloadTimeOfRewardVideo, [this] { LoadRewardedVideo(); });
    }
    if (appOpenFailedToLoad) {
        appOpenFailedToLoad = false;
        Invoke("LoadAppOpenAd", reloadTimeOfAppOpen, [this] { LoadAppOpenAd(); });
    }

    // Each flag is cleared before its step, so a step may raise it anew.
    auto run = [](bool& flag, const std::function<void()>& step) {
        if (!flag) return;
        flag = false;
        step();
    };
    run(isRewardCloseCallback, [this] { OnAdClosed(); });
    run(isRewardShowCallback, [this] { OnAdOpening(); });
    run(isRewardEarnCallback, [this] { RewardedVideoWatched(); });
    run(isInterShowCallback, [this] { InterstitialOpening(); });
    run(isInterCloseCallback, [this] { InterstitialClosedEvent(); });
    run(isBannerLoadedCallback, [this] { BannerLoadSucces(); });
    run(isBannerShowCallback, [this] { OnBannerShow(); });

    if (Online()) {
        if (isLockReloadInter) {
            isLockReloadInter = false;
            if (!IsInterstitialReady()) LoadInterstitial();
        }
        if (isLockReloadReward) {
            isLockReloadReward = false;
            if (!IsRewardedReady()) LoadRewardedVideo();
        }
        if (isLockReloadAppOpen) {
            isLockReloadAppOpen = false;
            if (!IsAppOpenAvailable()) LoadAppOpenAd();
        }
    } else {
        currentRetryInterstitial = 0;
        currentRetryRewardedVideo = 0;
        currentRetryAppOpen = 0;
    }
}

void CustomAdmob::OnApplicationFocus(bool focus) {
    if (!focus) return;
    if (!interstitialId.empty() && !IsInterstitialReady() && gaveUpInterstitial_ &&
        !LoadPending(Kind::Interstitial))
        LoadInterstitial();
    if (!rewardedVideoId.empty() && !IsRewardedReady() && gaveUpRewarded_ &&
        !LoadPending(Kind::Rewarded))
        LoadRewardedVideo();
    if (!appOpenId.empty() && !IsAppOpenAvailable() && gaveUpAppOpen_ &&
        !LoadPending(Kind::AppOpen))
        LoadAppOpenAd();
}

bool CustomAdmob::IsInterstitialReady() const {
    return interstitial && interstitial->CanShowAd();
}

bool CustomAdmob::IsRewardedReady() const {
    return rewardedVideo && rewardedVideo->CanShowAd();
}

bool CustomAdmob::LoadPending(Kind kind) const {
    switch (kind) {
        case Kind::Interstitial:
            return loadingInterstitial_ || interstitialFailedToLoad ||
                   IsInvoking("LoadInterstitial");
        case Kind::Rewarded:
            return loadingRewarded_ || rewardedVideoFailedToLoad || IsInvoking("LoadRewardedVideo");
        case Kind::AppOpen:
            return loadingAppOpen_ || appOpenFailedToLoad || IsInvoking("LoadAppOpenAd");
    }
    return false;
}

void CustomAdmob::OnDestroy() {
    if (subscribedManual_ && Advertisements::instance)
        Advertisements::instance->ActionLoadAdManual.Remove(this);
    subscribedManual_ = false;
}

// ---- ad handlers ----

void CustomAdmob::RegisterEventHandlers(const std::shared_ptr<eng::InterstitialAd>& ad) {
    eng::Ref<CustomAdmob> self(this);
    ad->OnAdPaid.Add([self](const eng::AdValue& v) {
        if (self) self->PaidEvent(SupportedAdTypes::Interstitial, v);
    });
    ad->OnAdFullScreenContentOpened.Add([self] {
        if (self) self->isInterShowCallback = true;
    });
    ad->OnAdFullScreenContentClosed.Add([self] {
        if (self) self->isInterCloseCallback = true;
    });
    ad->OnAdFullScreenContentFailed.Add([self](const eng::AdError& error) {
        if (self) self->InterstitialShowFailed(error.GetMessage());
    });
    ad->OnAdClicked.Add([self] {
        if (!self) return;
        self->DebugLine("Admob InterstitialClicked");
        ReportToMediator(SupportedAdTypes::Interstitial,
                         self->Event(SupportedAdTypes::Interstitial, "clicked"));
    });
}

void CustomAdmob::RegisterRewardVideoEventHandlers(const std::shared_ptr<eng::RewardedAd>& ad) {
    eng::Ref<CustomAdmob> self(this);
    ad->OnAdPaid.Add([self](const eng::AdValue& v) {
        if (self) self->PaidEvent(SupportedAdTypes::Rewarded, v);
    });
    ad->OnAdFullScreenContentOpened.Add([self] {
        if (self) self->isRewardShowCallback = true;
    });
    ad->OnAdFullScreenContentClosed.Add([self] {
        if (self) self->isRewardCloseCallback = true;
    });
    ad->OnAdFullScreenContentFailed.Add([self](const eng::AdError& error) {
        if (self) self->OnAdFailedToShow(error.GetMessage());
    });
    ad->OnAdClicked.Add([self] {
        if (!self) return;
        self->DebugLine("Admob OnAdClicked");
        ReportToMediator(SupportedAdTypes::Rewarded,
                         self->Event(SupportedAdTypes::Rewarded, "clicked"));
    });
}

void CustomAdmob::RegisterAppOpenEventHandlers(const std::shared_ptr<eng::AppOpenAd>& ad) {
    eng::Ref<CustomAdmob> self(this);
    ad->OnAdPaid.Add([self](const eng::AdValue& v) {
        if (self) self->PaidEvent(SupportedAdTypes::AppOpen, v);
    });
    ad->OnAdFullScreenContentOpened.Add([self] {
        if (self) self->OnAppOpenShow();
    });
    ad->OnAdFullScreenContentClosed.Add([self] {
        if (self) self->OnAppOpenClosed();
    });
    ad->OnAdFullScreenContentFailed.Add([self](const eng::AdError& error) {
        if (self) self->OnAppOpenFailedToShow(error.GetMessage());
    });
    ad->OnAdClicked.Add([self] {
        if (self)
            ReportToMediator(SupportedAdTypes::AppOpen,
                             self->Event(SupportedAdTypes::AppOpen, "clicked"));
    });
}

// ---- full-screen shows ----

std::optional<NativeAdData> CustomAdmob::GetNativeAdData() {
    AdEventData e;
    e.AdPlatForm = kNetwork;
    e.AdAction = "call_show";
    e.AdSource = kNetwork;
    e.AdUnitName = nativeId;
    ReportToMediator(SupportedAdTypes::Native, e);
    return std::nullopt;
}

bool CustomAdmob::IsAppOpenAvailable() {
    return appOpenAd && eng::WallClock::Now() < appOpenExpireTime;
}

void CustomAdmob::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(Kind::AppOpen, nullptr);
        return;
    }
    AdEventData e = Event(SupportedAdTypes::AppOpen, "call_show");
    e.AdSource.clear();
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowAppOpen);
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    timeShowAppOpen = RealNow();
    appOpenAd->Show();
}

void CustomAdmob::ShowAppOpenAd(AppOpenAdClosed appOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(Kind::AppOpen, std::move(appOpenAdClosed));
        return;
    }
    AdEventData e = Event(SupportedAdTypes::AppOpen, "call_show");
    e.AdSource.clear();
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowAppOpen);
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    timeShowAppOpen = RealNow();
    if (!appOpenAd->CanShowAd()) {
        NotShownNextFrame(Kind::AppOpen, std::move(appOpenAdClosed));
        return;
    }
    OnAppOpenAdClosed = std::move(appOpenAdClosed);
    appOpenAd->Show();
}

bool CustomAdmob::IsRewardVideoAvailable() {
    return IsRewardedReady();
}

void CustomAdmob::ShowRewardVideo(CompleteMethod completeMethod) {
    if (!IsRewardedReady()) {
        NotShownNextFrame(Kind::Rewarded, nullptr);
        return;
    }
    AdEventData e = Event(SupportedAdTypes::Rewarded, "call_show");
    e.AdSource.clear();
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowRewarded);
    ReportToMediator(SupportedAdTypes::Rewarded, e);
    timeShowRewarded = RealNow();
    OnCompleteMethod = std::move(completeMethod);
    eng::Ref<CustomAdmob> self(this);
    rewardedVideo->Show([self](const eng::Reward&) {
        if (self) self->HandleRewardedVideoWatched();
    });
}

void CustomAdmob::ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) {
    if (!IsRewardedReady()) {
        NotShownNextFrame(Kind::Rewarded, nullptr);
        return;
    }
    OnCompleteMethodWithAdvertiser = std::move(completeMethod);
    eng::Ref<CustomAdmob> self(this);
    rewardedVideo->Show([self](const eng::Reward&) {
        if (self) self->HandleRewardedVideoWatched();
    });
}

bool CustomAdmob::IsInterstitialAvailable() {
    return IsInterstitialReady();
}

void CustomAdmob::ShowInterstitial(InterstitialClosed interstitialClosed) {
    if (!IsInterstitialReady()) {
        NotShownNextFrame(Kind::Interstitial, std::move(interstitialClosed));
        return;
    }
    AdEventData e = Event(SupportedAdTypes::Interstitial, "call_show");
    e.AdSource.clear();
    e.AdDuration = 0;
    e.AdDistance = MillisSince(timeShowInterstitial);
    ReportToMediator(SupportedAdTypes::Interstitial, e);
    OnInterstitialClosed = std::move(interstitialClosed);
    timeShowInterstitial = RealNow();
    interstitial->Show();
}

void CustomAdmob::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
    if (!IsInterstitialReady()) {
        NotShownNextFrame(Kind::Interstitial, [interstitialClosed] {
            if (interstitialClosed) interstitialClosed(kNetwork);
        });
        return;
    }
    OnInterstitialClosedWithAdvertiser = std::move(interstitialClosed);
    interstitial->Show();
}

void CustomAdmob::NotShownNextFrame(Kind kind, std::function<void()> continuation) {
    eng::Ref<CustomAdmob> self(this);
    StartCoroutine(NextFrameThen([self, kind, continuation = std::move(continuation)] {
        if (!self) return;
        CustomAdmob* me = self.get();
        switch (kind) {
            case Kind::Interstitial: {
                if (!me->IsInterstitialReady() && !me->LoadPending(Kind::Interstitial)) {
                    me->reloadTimeOfInterstitial = waitWaterfallLoadAd;
                    me->interstitialFailedToLoad = true;
                }
                RunGuarded("Admob interstitial continuation", continuation);
                AdEventData e = me->Event(SupportedAdTypes::Interstitial, "show_failed");
                e.AdErrorMessage = kNotReady;
                ReportToMediator(SupportedAdTypes::Interstitial, e);
                break;
            }
            case Kind::Rewarded: {
                if (!me->IsRewardedReady() && !me->LoadPending(Kind::Rewarded)) {
                    me->reloadTimeOfRewardVideo = waitWaterfallLoadAd;
                    me->rewardedVideoFailedToLoad = true;
                }
                AdEventData e = me->Event(SupportedAdTypes::Rewarded, "show_failed");
                e.AdErrorMessage = kNotReady;
                ReportToMediator(SupportedAdTypes::Rewarded, e);
                break;
            }
            case Kind::AppOpen: {
                const bool ready = me->IsAppOpenAvailable() && me->appOpenAd->CanShowAd();
                if (!ready && !me->LoadPending(Kind::AppOpen)) me->LoadAppOpenAd();
                RunGuarded("Admob app-open continuation", continuation);
                AdEventData e = me->Event(SupportedAdTypes::AppOpen, "show_failed");
                e.AdErrorMessage = kNotReady;
                ReportToMediator(SupportedAdTypes::AppOpen, e);
                break;
            }
        }
    }));
}

eng::Routine CustomAdmob::NextFrameThen(std::function<void()> fn) {
    co_await eng::NextFrame();
    fn();
}

void CustomAdmob::InterstitialOpening() {
    ReportToMediator(SupportedAdTypes::Interstitial, Event(SupportedAdTypes::Interstitial, "open"));
}

void CustomAdmob::InterstitialClosedEvent() {
    DebugLine("Admob Reload Interstitial");
    // The game's continuation runs before the mediator learns of the close.
    auto closed = std::move(OnInterstitialClosed);
    OnInterstitialClosed = nullptr;
    RunGuarded("Admob interstitial continuation", closed);
    auto closedWith = std::move(OnInterstitialClosedWithAdvertiser);
    OnInterstitialClosedWithAdvertiser = nullptr;
    if (closedWith)
        RunGuarded("Admob interstitial continuation", [&closedWith] { closedWith(kNetwork); });
    eng::Guard("Admob interstitial closed", [this] {
        AdEventData e = Event(SupportedAdTypes::Interstitial, "closed");
        e.AdDuration = MillisSince(timeShowInterstitial);
        e.AdDistance = 0;
        ReportToMediator(SupportedAdTypes::Interstitial, e);
    });
    timeShowInterstitial = RealNow();
    LoadInterstitial();
}

void CustomAdmob::InterstitialShowFailed(const std::string& message) {
    if (!IsInterstitialReady() && !LoadPending(Kind::Interstitial)) {
        reloadTimeOfInterstitial = waitWaterfallLoadAd;
        interstitialFailedToLoad = true;
    }
    auto closed = std::move(OnInterstitialClosed);
    OnInterstitialClosed = nullptr;
    RunGuarded("Admob interstitial continuation", closed);
    auto closedWith = std::move(OnInterstitialClosedWithAdvertiser);
    OnInterstitialClosedWithAdvertiser = nullptr;
    if (closedWith)
        RunGuarded("Admob interstitial continuation", [&closedWith] { closedWith(kNetwork); });
    eng::Guard("Admob interstitial show failed", [this, &message] {
        AdEventData e = Event(SupportedAdTypes::Interstitial, "show_failed");
        e.AdErrorMessage = Advertisements::ConvertErrorMessage(message);
        ReportToMediator(SupportedAdTypes::Interstitial, e);
    });
}

void CustomAdmob::OnAdOpening() {
    ReportToMediator(SupportedAdTypes::Rewarded, Event(SupportedAdTypes::Rewarded, "open"));
}

void CustomAdmob::OnAdClosed() {
    AdEventData e = Event(SupportedAdTypes::Rewarded, "closed");
    e.AdDuration = MillisSince(timeShowRewarded);
    e.AdDistance = 0;
    ReportToMediator(SupportedAdTypes::Rewarded, e);
    timeShowRewarded = RealNow();
    LoadRewardedVideo();
}

void CustomAdmob::HandleRewardedVideoWatched() {
    isRewardEarnCallback = true;
}

void CustomAdmob::RewardedVideoWatched() {
    eng::Log::Info("==> On Reward Ad Complete => ");
    auto complete = std::move(OnCompleteMethod);
    OnCompleteMethod = nullptr;
    if (complete) RunGuarded("Admob reward", [&complete] { complete(true); });
    auto completeWith = std::move(OnCompleteMethodWithAdvertiser);
    OnCompleteMethodWithAdvertiser = nullptr;
    if (completeWith) RunGuarded("Admob reward", [&completeWith] { completeWith(true, kNetwork); });
    ReportToMediator(SupportedAdTypes::Rewarded, Event(SupportedAdTypes::Rewarded, "receive"));
}

void CustomAdmob::OnAdFailedToShow(const std::string& message) {
    DebugLine("Admob OnAdFailedToShow " + message);
    if (!IsRewardedReady() && !LoadPending(Kind::Rewarded)) {
        reloadTimeOfRewardVideo = waitWaterfallLoadAd;
        rewardedVideoFailedToLoad = true;
    }
    AdEventData e = Event(SupportedAdTypes::Rewarded, "show_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(message);
    ReportToMediator(SupportedAdTypes::Rewarded, e);
}

void CustomAdmob::OnAppOpenShow() {
    ReportToMediator(SupportedAdTypes::AppOpen, Event(SupportedAdTypes::AppOpen, "open"));
}

void CustomAdmob::OnAppOpenClosed() {
    AdEventData e = Event(SupportedAdTypes::AppOpen, "closed");
    e.AdDuration = MillisSince(timeShowAppOpen);
    e.AdDistance = 0;
    ReportToMediator(SupportedAdTypes::AppOpen, e);
    timeShowAppOpen = RealNow();
    LoadAppOpenAd();
    auto closed = std::move(OnAppOpenAdClosed);
    OnAppOpenAdClosed = nullptr;
    RunGuarded("Admob app-open continuation", closed);
}

void CustomAdmob::OnAppOpenFailedToShow(const std::string& message) {
    const bool ready = IsAppOpenAvailable() && appOpenAd->CanShowAd();
    if (!ready && !LoadPending(Kind::AppOpen)) LoadAppOpenAd();
    auto closed = std::move(OnAppOpenAdClosed);
    OnAppOpenAdClosed = nullptr;
    RunGuarded("Admob app-open continuation", closed);
    AdEventData e = Event(SupportedAdTypes::AppOpen, "show_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(message);
    ReportToMediator(SupportedAdTypes::AppOpen, e);
}

// ---- paid impressions ----

void CustomAdmob::PaidEvent(SupportedAdTypes type, const eng::AdValue& v) {
    const std::string code = v.CurrencyCode;
    const std::string micros = std::to_string(v.Value);
    const char* prefix = "Banner";
    switch (type) {
        case SupportedAdTypes::Interstitial:
            prefix = "Interstitial";
            break;
        case SupportedAdTypes::Rewarded:
            prefix = "Rewarded";
            break;
        case SupportedAdTypes::AppOpen:
            prefix = "App open ad";
            break;
        default:
            break;
    }
    eng::Log::Info(std::string(prefix) + " received a paid event. (currency: " + code +
                   ", value: " + micros);

    const float value = float(v.Value) / 1000000.0f;
    AdPaidData d;
    d.DefaultValue = double(v.Value);
    d.Value = value;
    d.MicroValue = double(v.Value);
    d.Precision = eng::ToString(v.Precision);
    d.CurrencyCode = code;
    AdEventData e = Event(type, "paid");
    d.Mediation = e.AdSource;
    d.AdUnit = e.AdUnitName;
    e.AdPaidValue = value;
    Advertisements* ads = Advertisements::Instance();
    switch (type) {
        case SupportedAdTypes::Banner:
            bannerPaidData = d;
            break;
        case SupportedAdTypes::Interstitial:
            interstitialPaidData = d;
            break;
        case SupportedAdTypes::Rewarded:
            rewardedPaidData = d;
            break;
        case SupportedAdTypes::AppOpen:
            appOpenPaidData = d;
            if (!appOpenAd) eng::Log::Error("App Open Ad Is Null");
            ReportToMediator(type, e);
            ads->HandlePaidEvent(SupportedAdvertisers::Admob, type, d);
            return;
        default:
            return;
    }
    ads->HandlePaidEvent(SupportedAdvertisers::Admob, type, d);
    ReportToMediator(type, e);
}

// ---- banner ----

void CustomAdmob::AnswerBanner(bool displayed) {
    auto answer = std::move(displayResult);
    displayResult = nullptr;
    if (answer) answer(displayed);
}

void CustomAdmob::ShowBanner(DisplayResult result) {
    displayResult = std::move(result);
    bannerLoaded = false;
    bannerUsed = true;
    if (!banner || forceReload) {
        LoadBanner();
        return;
    }
    DebugLine("Admob Show banner");
    bannerLoaded = true;
    banner->Show();
    AnswerBanner(true);
}

void CustomAdmob::LoadBanner() {
    if (bannerId.empty() || !Online()) {
        // No request can be made: the mediator goes on to the next network.
        AnswerBanner(false);
        return;
    }
    forceReload = false;
    if (banner) DestroyBannerView();
    Advertisements* ads = Advertisements::Instance();
    eng::AdSize size;
    switch (ads->adsBannerType) {
        case BannerType::SmartBanner:
            size = eng::AdSize::SmartBanner();
            break;
        case BannerType::Adaptive:
            size = eng::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
                eng::AdSize::FullWidth);
            break;
        default:
            size = eng::AdSize::Banner();
            break;
    }
    banner = eng::BannerView::Create(bannerId, size,
                                     ads->adsBannerPosition == BannerPosition::Top
                                         ? eng::AdPosition::Top
                                         : eng::AdPosition::Bottom);
    const float height = banner->GetHeightInPixels();
    if (height > 0) _bannerHeight = height;
    eng::Ref<CustomAdmob> self(this);
    banner->OnBannerAdLoaded.Add([self] {
        if (self) self->isBannerLoadedCallback = true;
    });
    banner->OnAdImpressionRecorded.Add([self] {
        if (self) self->isBannerShowCallback = true;
    });
    banner->OnBannerAdLoadFailed.Add([self](const eng::LoadAdError& error) {
        if (self) self->BannerLoadFailed(error);
    });
    banner->OnAdClicked.Add([self] {
        if (self) self->BannerClickedEvent();
    });
    banner->OnAdPaid.Add([self](const eng::AdValue& v) {
        if (self) self->PaidEvent(SupportedAdTypes::Banner, v);
    });
    ReportToMediator(SupportedAdTypes::Banner, Event(SupportedAdTypes::Banner, "load"));
    ReportToMediator(SupportedAdTypes::Banner, Event(SupportedAdTypes::Banner, "create"));
    banner->LoadAd(CreateRequest(SupportedAdTypes::Banner));
}

void CustomAdmob::DestroyBannerView() {
    DebugLine("Destroy Admob Banner");
    if (banner) banner->Destroy();
    banner.reset();
}

void CustomAdmob::BannerLoadSucces() {
    if (!banner) return;
    DebugLine("Admob Banner Loaded");
    bannerLoaded = true;
    AnswerBanner(true);
    eng::Guard("Admob banner loaded", [this] {
        adSourceNameBanner = SourceOf(banner->GetResponseInfo());
        ReportToMediator(SupportedAdTypes::Banner, Event(SupportedAdTypes::Banner, "loaded"));
    });
}

void CustomAdmob::OnBannerShow() {
    DebugLine("=====> admob banner show");
    if (isCallLoadCollapsibleBannerTime) {
        Advertisements::Instance()->SetTimeShowCollapsibleBanner();
        isCallLoadCollapsibleBannerTime = false;
    }
}

void CustomAdmob::BannerLoadFailed(const eng::LoadAdError& error) {
    eng::Log::Info("Admob Banner -> Load error string: " + error.ToString());
    eng::Log::Info("Admob Banner -> Response info: " + error.GetResponseInfo().ToString());
    if (banner) banner->Destroy();
    banner.reset();
    bannerLoaded = false;
    AnswerBanner(false);
    bannerErrorLoadFailed = FailedData(error);
    AdEventData e = Event(SupportedAdTypes::Banner, "load_failed");
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    ReportToMediator(SupportedAdTypes::Banner, e);
}

void CustomAdmob::BannerClickedEvent() {
    DebugLine(gameObject()->name() + " banner ad clicked");
    ReportToMediator(SupportedAdTypes::Banner, Event(SupportedAdTypes::Banner, "clicked"));
    ReportToMediator(SupportedAdTypes::Banner, Event(SupportedAdTypes::Banner, "opened"));
}

void CustomAdmob::HideBanner() {
    DebugLine("Admob Hide banner");
    if (!banner) return;
    if (!bannerLoaded || forceReload) {
        AnswerBanner(false);
        DestroyBannerView();
        forceReload = true;
        return;
    }
    banner->Hide();
    forceReload = false;
}

void CustomAdmob::ForceReloadBanner() {
    UUID.clear();
    forceReload = true;
    isCallLoadCollapsibleBanner = true;
}

void CustomAdmob::DestroyBanner() {
    DebugLine("Admob Destroy banner");
    if (!banner) return;
    AnswerBanner(false);
    if (banner) banner->Destroy();
    banner.reset();
    forceReload = true;
}

// ---- consent ----

void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
    consent = consentValue == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpaValue == UserConsent::Deny ? "1" : "0";
    eng::Log::Info("Admob Update consent to " + ToString(consentValue) + " and CCPA " +
                   ToString(ccpaValue));
}

void CustomAdmob::ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) {
    onConsentPopupClosed = std::move(consentPopupClosed);
    eng::Ref<CustomAdmob> self(this);
    Advertisements::Instance()->CheckInternetAvailability(
        [self] {
            if (!self) return;
            eng::Time::SetTimeScale(0);
            eng::Log::Info("==========> GDPR CONSENT");
            if (self->GDPRConsentWasSet())
                self->ShowForm();
            else
                self->SetInitialConsent(false);
        },
        [self] {
            if (self) self->OnConsentPopupClosed(std::nullopt);
        });
}

void CustomAdmob::SetInitialConsent(bool underAge) {
    eng::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = underAge;
    request.consentDebugSettings.debugGeography = eng::DebugGeography::EEA;
    request.consentDebugSettings.testDeviceHashedIds = {
        GetDeviceID(Advertisements::Instance()->enableTestAllDevices)};
    eng::Ref<CustomAdmob> self(this);
    eng::ConsentInformation::Update(request, [self](std::optional<eng::FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void CustomAdmob::OnConsentInfoUpdated(std::optional<eng::FormError> error) {
    if (error) {
        OnConsentPopupClosed(std::move(error));
        return;
    }
    LoadForm();
}

void CustomAdmob::LoadForm() {
    if (!eng::ConsentInformation::IsConsentFormAvailable()) {
        OnConsentPopupClosed(std::nullopt);
        return;
    }
    eng::Ref<CustomAdmob> self(this);
    eng::ConsentForm::Load(
        [self](std::shared_ptr<eng::ConsentForm> form, std::optional<eng::FormError> error) {
            if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
        });
}

void CustomAdmob::OnLoadConsentForm(std::shared_ptr<eng::ConsentForm> form,
                                    std::optional<eng::FormError> error) {
    if (error || !form) {
        OnConsentPopupClosed(error ? std::move(error)
                                   : std::optional<eng::FormError>(eng::FormError{0, "No form"}));
        return;
    }
    _consentForm = std::move(form);
    if (eng::ConsentInformation::GetConsentStatus() == eng::ConsentStatus::Required)
        ShowForm();
    else
        OnConsentPopupClosed(std::nullopt);
}

void CustomAdmob::ShowForm() {
    if (!_consentForm) {
        LoadForm();
        return;
    }
    eng::Ref<CustomAdmob> self(this);
    _consentForm->Show([self](std::optional<eng::FormError> error) {
        if (self) self->OnShowForm(std::move(error));
    });
}

void CustomAdmob::OnShowForm(std::optional<eng::FormError> error) {
    if (error) {
        OnConsentPopupClosed(std::move(error));
        return;
    }
    OnConsentPopupClosed(std::nullopt);
    // A fresh form for later; its completion ends the flow once more, which
    // then only sets the time scale.
    LoadForm();
}

void CustomAdmob::OnConsentPopupClosed(std::optional<eng::FormError> error) {
    if (error && debug) eng::Log::Info(std::to_string(error->ErrorCode) + " " + error->Message);
    eng::Time::SetTimeScale(1);
    auto closed = std::move(onConsentPopupClosed);
    onConsentPopupClosed = nullptr;
    if (closed) closed();
}

std::string CustomAdmob::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

void CustomAdmob::PauseGame() {
    eng::Time::SetTimeScale(0);
}

void CustomAdmob::ResumeGame() {
    eng::Time::SetTimeScale(1);
}

void CustomAdmob::SetGDPRConsent(bool) {
    DebugLine("Admob does not support SetGDPRConsent. Use build in consent popup for settings");
}

void CustomAdmob::SetCCPAConsent(bool) {
    DebugLine("Admob does not support SetCCPAConsent. Use build in consent popup for settings");
}

bool CustomAdmob::GDPRConsentWasSet() {
    const eng::ConsentStatus s = eng::ConsentInformation::GetConsentStatus();
    return s == eng::ConsentStatus::Obtained || s == eng::ConsentStatus::NotRequired;
}

bool CustomAdmob::CCPAConsentWasSet() {
    return GDPRConsentWasSet();
}

bool CustomAdmob::GetGDPRConsent() {
    return GDPRConsentWasSet();
}

bool CustomAdmob::GetCCPAConsent() {
    return GDPRConsentWasSet();
}

void CustomAdmob::HandleNativeClicked() {
    DebugLine("==> Native Ad Clicked");
}

}  // namespace VelaToolKit
