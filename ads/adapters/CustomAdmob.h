#pragma once
// The AdMob network adapter over the mobile-ads SDK and its consent SDK. It
// lives on the mediator's object "ZodedAdsScripts" for the whole run; the
// mediator drives it only through ICustomAds. It loads and shows banners
// (standard, smart, adaptive, optionally collapsible), interstitials,
// rewarded and app-open ads, reloads each full-screen ad after it closes,
// retries failed loads with a back-off, waits out offline spells, and reports
// every step of every ad and every paid impression to the mediator.
//
// Seven SDK notifications (rewarded shown, earned and closed, interstitial
// shown and closed, banner loaded and shown) only raise a flag; the
// per-frame step handles them, in a fixed order, on the next frame.
//
// The code is split by what it holds: CustomAdmob.cpp (start-up, per-frame
// and focus steps), _Loads (requests, loads, retries), _Shows (shows, their
// notifications, paid impressions), _Banner and _Consent.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdLoadFailedData.h"
#include "ads/AdPaidData.h"
#include "ads/AdStep.h"
#include "ads/ICustomAds.h"
#include "ads/SupportedAdTypes.h"
#include "ads/adapters/FullScreenSlot.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/WallClock.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"
#include "services/AdEventData.h"

namespace VelaToolKit {

class CustomAdmob : public eng::Behaviour, public ICustomAds {
  public:
    static constexpr double APPOPEN_TIMEOUT = 4 * 3600;  // seconds
    static constexpr float waitWaterfallLoadAd = 0.1f;   // seconds
    static constexpr const char* kNetwork = "Admob";

    // Makes the mediator add this adapter for AdMob (done at start-up).
    static void Register();

    // ---- ICustomAds, in slot order ----
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterObject(eng::GameObject*) override {}
    void NativeAdRegisterObject(NativeAdComponentType, eng::GameObject*) override {}
    std::optional<NativeAdData> GetNativeAdData() override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd() override;
    void ShowAppOpenAd(AppOpenAdClosed appOpenAdClosed) override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(CompleteMethod completeMethod) override;
    void ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(InterstitialClosed interstitialClosed) override;
    void ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) override;
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(DisplayResult displayResult) override;
    void HideBanner() override;
    void ForceReloadBanner() override;
    void DestroyBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    bool IsMrecAvailable() override { return false; }
    void ShowMRec() override {}
    void HideMRec() override {}
    void DestroyMrec() override {}
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    bool HasBuiltInConsentWindow() override { return true; }
    void ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) override;
    float BannerHeight() override { return _bannerHeight; }

    // ---- further operations ----
    void ActionLoadAdsManual();
    void InitComplete(const eng::InitializationStatus& status);
    void LoadInterstitial() { Load(FullScreenKind::Interstitial); }
    void LoadRewardedVideo() { Load(FullScreenKind::Rewarded); }
    void LoadAppOpenAd() { Load(FullScreenKind::AppOpen); }
    void Load(FullScreenKind kind);
    eng::AdRequest CreateRequest(SupportedAdTypes type);
    // The test-device id when asked for, else "".
    static std::string GetDeviceID(bool enableTestAllDevice);

    // Nothing in the game calls these.
    void PauseGame();
    void ResumeGame();
    void SetGDPRConsent(bool accept);
    void SetCCPAConsent(bool accept);
    bool GDPRConsentWasSet();
    bool CCPAConsentWasSet();
    bool GetGDPRConsent();
    bool GetCCPAConsent();
    void HandleNativeClicked();

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    // ---- state ----
    int maxRetryCount = 10;
    float waitAdditionRetryLoadAd = 0;

    FullScreenSlots slots;
    std::string bannerId, nativeId;
    std::string consent = "0", ccpaConsent = "0";
    std::string designedForFamilies = "false";
    bool directedForChildren = false;
    bool debug = false;
    bool initialized = false;

    std::shared_ptr<eng::BannerView> banner;
    std::shared_ptr<eng::InterstitialAd> interstitial;
    std::shared_ptr<eng::RewardedAd> rewardedVideo;
    std::shared_ptr<eng::AppOpenAd> appOpenAd;

    bool bannerLoaded = false, bannerUsed = false, forceReload = false;
    bool isCallLoadCollapsibleBanner = false, isCallLoadCollapsibleBannerTime = false;
    std::string UUID;
    float _bannerHeight = 100;
    eng::DateTime appOpenExpireTime;

    bool isRewardEarnCallback = false, isBannerLoadedCallback = false, isBannerShowCallback = false;
    std::string adSourceNameBanner;

    CompleteMethod OnCompleteMethod;
    CompleteMethodWithAdvertiser OnCompleteMethodWithAdvertiser;
    InterstitialClosed OnInterstitialClosed;
    InterstitialClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
    AppOpenAdClosed OnAppOpenAdClosed;
    DisplayResult displayResult;

    std::shared_ptr<eng::ConsentForm> _consentForm;
    ConsentPopupClosed onConsentPopupClosed;

    bool isCallActionLoadAds = false;

    AdLoadFailedData bannerErrorLoadFailed;
    AdPaidData bannerPaidData;

  private:
    void DebugLine(const std::string& line) const;
    // A new record of one step of the banner, interstitial, rewarded or
    // app-open ad.
    AdEventData Event(SupportedAdTypes type, AdStep step) const;
    void Report(SupportedAdTypes type, AdStep step) const;

    // Loads.
    void Loaded(FullScreenKind kind, std::shared_ptr<eng::FullScreenAd> ad,
                std::optional<eng::LoadAdError> error);
    void LoadFailed(FullScreenKind kind, const eng::LoadAdError& error);
    // Counts a retry and asks the per-frame step to schedule it.
    void RetryStep(FullScreenKind kind);
    static AdLoadFailedData FailedData(const eng::LoadAdError& error);
    // The held ad of a kind, or null.
    eng::FullScreenAd* AdOf(FullScreenKind kind) const;
    void Hold(FullScreenKind kind, const std::shared_ptr<eng::FullScreenAd>& ad);
    // An ad held and not shown yet (an app-open ad also within its four hours).
    bool Ready(FullScreenKind kind) const;
    // A load in flight or a retry waiting to run.
    bool LoadPending(FullScreenKind kind) const;

    // Shows and their notifications.
    void RegisterHandlers(FullScreenKind kind, eng::FullScreenAd& ad);
    // The call_show record; the kind's show time starts now.
    void ReportCallShow(FullScreenKind kind);
    void Opened(FullScreenKind kind);
    void Closed(FullScreenKind kind);
    void RewardedVideoWatched();
    // A show that failed: a reload when none is ready or pending, the
    // continuation, then the show_failed record.
    void ShowFailed(FullScreenKind kind, const std::string& message,
                    std::function<void()> continuation);
    // The continuations a close or failure of that kind ends (rewarded: none).
    std::function<void()> TakeClosed(FullScreenKind kind);
    // A show asked while the ad cannot be shown: the same road as a show that
    // failed, on the next frame (so after the mediator's own show steps).
    void NotShownNextFrame(FullScreenKind kind, std::function<void()> continuation);
    eng::Routine NextFrameThen(std::function<void()> fn);

    // Paid impressions.
    void PaidEvent(SupportedAdTypes type, const eng::AdValue& value);

    // Banner.
    void LoadBanner();
    void BannerLoadSucces();
    void OnBannerShow();
    void BannerLoadFailed(const eng::LoadAdError& error);
    void BannerClickedEvent();
    void DestroyBannerView();
    void AnswerBanner(bool displayed);

    // Consent flow.
    void SetInitialConsent(bool underAge);
    void OnConsentInfoUpdated(std::optional<eng::FormError> error);
    void LoadForm();
    void OnLoadConsentForm(std::shared_ptr<eng::ConsentForm> form,
                           std::optional<eng::FormError> error);
    void ShowForm();
    void OnShowForm(std::optional<eng::FormError> error);
    void OnConsentPopupClosed(std::optional<eng::FormError> error);

    bool subscribedManual_ = false;
    bool consentFormShown_ = false;  // the form shows at most once per run
};

}  // namespace VelaToolKit
