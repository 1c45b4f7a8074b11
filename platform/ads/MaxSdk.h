#pragma once
// Stand-in of the AppLovin MAX SDK: setup (SDK key, test devices, verbose
// logging), initialisation with its notification, privacy flags, load /
// ready / show per unit for interstitial, rewarded and app-open ads, banners
// (create, extra parameters, width, placement, background colour, show,
// hide, destroy; loaded by the SDK itself once created, drawn while shown)
// and the global notifications per ad kind (MaxSdkCallbacks). Every
// notification arrives on the main loop on a later frame than the call; see
// AdStandIns.h for scripting outcomes. The SDK key is kept, never logged.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"

namespace eng {

struct MaxSdkConfiguration {
    bool IsSuccessfullyInitialized = true;
    std::string CountryCode = "US";
};

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "INTER", "REWARDED", "APPOPEN", "BANNER"
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;  // US dollars
    std::string RevenuePrecision = "estimated";
};

enum class MaxErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};
// The code's member name, as the SDK prints it.
const char* ToString(MaxErrorCode code);

struct MaxErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;
};

struct MaxReward {
    std::string Label = "coins";
    int Amount = 1;
};

enum class MaxBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct MaxFullScreenCallbacks {
    Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

struct MaxRewardedCallbacks : MaxFullScreenCallbacks {
    Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
};

struct MaxBannerCallbacks {
    Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdExpandedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdCollapsedEvent;
};

// The SDK's global notifications. Reset clears their subscribers.
struct MaxSdkCallbacks {
    static inline Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    static inline MaxFullScreenCallbacks Interstitial;
    static inline MaxRewardedCallbacks Rewarded;
    static inline MaxFullScreenCallbacks AppOpen;
    static inline MaxBannerCallbacks Banner;
    // MREC notifications; the stand-in serves no MREC, so none is raised.
    static inline MaxBannerCallbacks MRec;
};

class MaxSdk {
  public:
    static void SetSdkKey(const std::string& key);
    static void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
    static void SetVerboseLogging(bool on);
    static bool IsVerboseLoggingEnabled();
    // Raises OnSdkInitializedEvent on a later frame.
    static void InitializeSdk();
    static bool IsInitialized();
    static MaxSdkConfiguration GetSdkConfiguration();

    static void SetHasUserConsent(bool consent);
    static bool HasUserConsent();
    static void SetIsAgeRestrictedUser(bool restricted);
    static bool IsAgeRestrictedUser();
    static void SetDoNotSell(bool doNotSell);
    static bool IsDoNotSell();

    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit, const std::string& placement = "",
                                 const std::string& customData = "");
    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                               const std::string& customData = "");
    static void LoadAppOpenAd(const std::string& unit);
    static bool IsAppOpenAdReady(const std::string& unit);
    static void ShowAppOpenAd(const std::string& unit, const std::string& placement = "",
                              const std::string& customData = "");

    // A banner is loaded by the SDK once created and drawn while shown; a
    // failed load is tried again kBannerRetryDelay later, until it fills or
    // the banner is destroyed.
    static constexpr double kBannerRetryDelay = 10;  // real seconds
    static void CreateBanner(const std::string& unit, MaxBannerPosition position);
    static void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                        const std::string& value);
    static void SetBannerWidth(const std::string& unit, float width);  // dp
    static void SetBannerPlacement(const std::string& unit, const std::string& placement);
    static void SetBannerBackgroundColor(const std::string& unit, Color color);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);

    // --- control (tests) ---
    static const std::string& SdkKey();
    static const std::vector<std::string>& TestDeviceAdvertisingIdentifiers();
    static void SetTablet(bool tablet);
    static bool IsTablet();
    static void SetCountryCode(const std::string& code);
    struct BannerState {
        bool created = false;
        bool shown = false;
        bool loaded = false;
        bool destroyed = false;
        MaxBannerPosition position = MaxBannerPosition::BottomCenter;
        float width = 0;  // dp; 0: the screen's width
        std::string placement;
        Color background = Color::Clear();
        std::vector<std::pair<std::string, std::string>> extras;
    };
    // The banner of a unit (a default state when never created).
    static BannerState Banner(const std::string& unit);
    // Height of a unit's banner in pixels (50 dp, 90 on a tablet; adaptive
    // banners by width).
    static float BannerHeightPixels(const std::string& unit);
};

}  // namespace eng
