#pragma once
// The interface of one ad-network adapter. The mediator owns one adapter per
// network on its own persistent object and calls it only on the main loop.
// Operations are listed in their slot order.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/NativeAdComponentType.h"
#include "ads/NativeAdData.h"
#include "ads/PlatformSettings.h"
#include "ads/UserConsent.h"
#include "platform/GameObject.h"

namespace VelaToolKit {

class ICustomAds {
  public:
    using AppOpenAdClosed = std::function<void()>;
    using CompleteMethod = std::function<void(bool)>;
    using CompleteMethodWithAdvertiser = std::function<void(bool, std::string)>;
    using InterstitialClosed = std::function<void()>;
    using InterstitialClosedWithAdvertiser = std::function<void(std::string)>;
    using DisplayResult = std::function<void(bool)>;
    using ConsentPopupClosed = std::function<void()>;

    virtual ~ICustomAds() = default;

    // 0: once, after the consent step, with the stored consent values (Unset
    // when none) and the network's platform list; picks the unit ids, starts
    // the SDK and loads the kinds not held for manual loading.
    virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                               const std::vector<PlatformSettings>& platformSettings) = 0;
    virtual void LoadNativeAd() = 0;                                // 1
    virtual bool IsNativeAdAvailable() = 0;                         // 2
    virtual void NativeAdRegisterObject(eng::GameObject* obj) = 0;  // 3
    virtual void NativeAdRegisterObject(NativeAdComponentType type,
                                        eng::GameObject* obj) = 0;  // 4
    virtual std::optional<NativeAdData> GetNativeAdData() = 0;      // 5
    virtual bool IsAppOpenAvailable() = 0;                          // 6
    virtual void ShowAppOpenAd() = 0;                               // 7
    // 8: the callback runs once, when the ad has closed.
    virtual void ShowAppOpenAd(AppOpenAdClosed appOpenAdClosed) = 0;
    virtual bool IsRewardVideoAvailable() = 0;  // 9
    // 10: true once, when the reward is earned; a video closed without
    // reward may answer false or not at all.
    virtual void ShowRewardVideo(CompleteMethod completeMethod) = 0;
    // 11: as 10, with the network's name.
    virtual void ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) = 0;
    virtual bool IsInterstitialAvailable() = 0;  // 12
    // 13: the callback runs once, when the ad has closed or failed to show.
    virtual void ShowInterstitial(InterstitialClosed interstitialClosed) = 0;
    // 14: as 13, with the network's name.
    virtual void ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) = 0;
    virtual bool IsBannerAvailable() = 0;  // 15
    // 16: marks the banner used for this cycle, shows it in the mediator's
    // type and position, answers true once displayed or false on failure.
    virtual void ShowBanner(DisplayResult displayResult) = 0;
    virtual void HideBanner() = 0;         // 17: keeps it loaded
    virtual void ForceReloadBanner() = 0;  // 18
    virtual void DestroyBanner() = 0;      // 19
    virtual bool BannerAlreadyUsed() = 0;  // 20
    virtual void ResetBannerUsage() = 0;   // 21
    virtual bool IsMrecAvailable() = 0;    // 22
    virtual void ShowMRec() = 0;           // 23
    virtual void HideMRec() = 0;           // 24
    virtual void DestroyMrec() = 0;        // 25
    // 26: a changed consent; may come before InitializeAds.
    virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
    virtual bool HasBuiltInConsentWindow() = 0;  // 27
    // 28: shows the network's own consent form and calls back once when the
    // consent step is over, whatever the outcome.
    virtual void ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) = 0;
    // 29: height of the current banner; 0 or less when unknown.
    virtual float BannerHeight() = 0;
};

}  // namespace VelaToolKit
