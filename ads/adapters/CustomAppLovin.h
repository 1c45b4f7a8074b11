#pragma once
// The AppLovin MAX network adapter. It lives on the mediator's object
// "ZodedAdsScripts" for the whole run; the mediator drives it only through
// ICustomAds. Consent goes to the SDK as flags; every SDK notification is
// handled where it arrives (the main loop); failed loads retry on their own
// delayed calls with a back-off twenty times as long as AdMob's; the banner is
// created once and refreshed by the SDK.
//
// The code is split as AdMob's: CustomAppLovin.cpp (start-up, per-frame and
// focus steps), _Loads, _Shows, _Banner and _Consent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdPaidData.h"
#include "ads/AdStep.h"
#include "ads/BannerPosition.h"
#include "ads/ICustomAds.h"
#include "ads/SupportedAdTypes.h"
#include "ads/adapters/FullScreenSlot.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ads/MaxSdk.h"
#include "services/AdEventData.h"

namespace VelaToolKit {

class CustomAppLovin : public eng::Behaviour, public ICustomAds {
  public:
    static constexpr int reloadInterval = 20;
    static constexpr const char* kNetwork = "AppLovin";
    static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";

    // Makes the mediator add this adapter for AppLovin MAX (done at start-up).
    static void Register();

    // ---- ICustomAds, in slot order ----
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterObject(eng::GameObject*) override {}
    void NativeAdRegisterObject(NativeAdComponentType, eng::GameObject*) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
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
    void ForceReloadBanner() override {}
    void DestroyBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    bool IsMrecAvailable() override { return false; }
    void ShowMRec() override {}
    void HideMRec() override {}
    void DestroyMrec() override {}
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    bool HasBuiltInConsentWindow() override { return false; }
    void ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) override;
    float BannerHeight() override { return 0; }

    // ---- further operations ----
    void ActionLoadAdsManual();
    void ApplovinInitialized(const eng::MaxSdkConfiguration& configuration);
    void LoadAppOpenAd() { Load(FullScreenKind::AppOpen); }
    void LoadInterstitial() { Load(FullScreenKind::Interstitial); }
    void LoadRewardedVideo() { Load(FullScreenKind::Rewarded); }
    void Load(FullScreenKind kind);
    static std::string GetDeviceID(bool enableTestAllDevice);

    // Consent kept under the preference keys "UserConsent" and "CcpaConsent";
    // nothing in the game calls these.
    static bool GDPRConsentWasSet();
    static bool CCPAConsentWasSet();
    static bool ConsentWasSet(const std::string& key);
    static void SetGDPRConsent(bool accept);
    static void SetCCPAConsent(bool accept);
    static int GetGDPRConsent();
    static int GetCCPAConsent();
    static int GetConsent(const std::string& key);

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    // ---- state ----
    int maxRetryCount = 10;
    float waitAdditionRetryLoadAd = 0;
    UserConsent consent = UserConsent::Unset;
    UserConsent ccpaConsent = UserConsent::Unset;
    FullScreenSlots slots;
    std::string bannerId, mrecId;
    bool directedForChildren = false;
    bool debug = false;
    bool initialized = false;
    bool bannerUsed = false;
    bool isCalledCreateBanner = false;
    bool rewardedVideoCompleted = false;
    std::string adSourceNameBanner;

    CompleteMethod OnCompleteMethod;
    CompleteMethodWithAdvertiser OnCompleteMethodWithAdvertiser;
    InterstitialClosed OnInterstitialClosed;
    InterstitialClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
    AppOpenAdClosed OnAppOpenAdClosed;
    DisplayResult displayResult;

    bool isCallActionLoadAds = false;

  private:
    void DebugLine(const std::string& line) const;
    std::string Name() const;
    AdEventData Event(SupportedAdTypes type, AdStep step) const;
    void Report(SupportedAdTypes type, AdStep step) const;
    AdEventData BannerEvent(AdStep step, BannerPosition position) const;

    // Subscribes a kind's SDK notifications (once) and loads it.
    void SubscribeAndLoad(FullScreenKind kind);
    void LoadBannerAds();

    void OnLoaded(FullScreenKind kind, const std::string& unit, const eng::MaxAdInfo& info);
    void OnLoadFailed(FullScreenKind kind, const std::string& unit, const eng::MaxErrorInfo& error);
    void OnDisplayed(FullScreenKind kind, const std::string& unit);
    void OnDisplayFailed(FullScreenKind kind, const std::string& unit,
                         const eng::MaxErrorInfo& error, const eng::MaxAdInfo& info);
    void OnClicked(FullScreenKind kind, const std::string& unit);
    void OnRevenuePaid(FullScreenKind kind, const std::string& unit, const eng::MaxAdInfo& info);
    void OnDismissed(FullScreenKind kind, const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);
    // The call_show record; the kind's show time starts now.
    void ReportCallShow(FullScreenKind kind);
    // Runs the continuations a close or failure of that kind ends.
    void RunClosed(FullScreenKind kind);
    // A show asked while no ad is ready: reported as a failed show on the
    // next frame, after the mediator's own show steps.
    void NotShownNextFrame(FullScreenKind kind, std::function<void()> continuation);
    eng::Routine NextFrameThen(std::function<void()> fn);

    void PaidEvent(SupportedAdTypes type, const eng::MaxAdInfo& info);

    void LoadBanner(BannerPosition position);
    void CreateMaxBannerAd(BannerPosition position);
    void BannerShown();
    void AnswerBanner(bool displayed);

    bool Ready(FullScreenKind kind) const;
    bool LoadPending(FullScreenKind kind) const;

    bool sdkInitialized_ = false;
    bool subscribedManual_ = false;
    bool subscribedBanner_ = false;
    bool bannerLoaded_ = false;
    bool bannerDestroyed_ = false;
};

}  // namespace VelaToolKit
