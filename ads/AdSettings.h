#pragma once
// The ad settings asset "AdSettingsData": per network its orders, use,
// consent form and unit ids; the templates of the toolkit's own consent
// popup; and the defaults the mediator copies at start (some of which the
// remote configuration overlays). A new asset has the values below.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdvertiserSettings.h"
#include "ads/BannerPosition.h"
#include "ads/BannerType.h"
#include "ads/LoadAdsType.h"
#include "ads/MediationSettings.h"
#include "ads/MrecPosition.h"
#include "ads/PlatformSettings.h"
#include "ads/SupportedAdvertisers.h"
#include "platform/JsonRecord.h"

namespace VelaToolKit {

struct AdSettings {
    static constexpr const char* kResource = "AdSettingsData";

    std::vector<MediationSettings> mediationSettings;
    std::vector<AdvertiserSettings> advertiserSettings;
    std::string consentCanvas;  // layout path; "" for none
    std::string consentPopup;   // layout path; "" for none
    bool enableTestAllDevices = false;
    bool debugMode = false;
    bool debugLog = false;
    bool enableATT = false;
    bool useAdmobNativeAd = false;
    bool useMrecAd = false;
    std::string nativePopupText =
        "We will use your data to provide a better and personalized ad experience.";
    std::string externalFileUrl = "Paste your external config file url here";
    float IntervalAppOpenFromStart = 5;
    float IntervalBetweenAppOpen = 5;
    float IntervalBetweenAppOpenInterstitial = 5;
    float IntervalBetweenAppOpenRewarded = 5;
    float IntervalInterstitialFromStart = 5;
    float IntervalBetweenInterstitial = 5;
    float IntervalBetweenInterstitialRewarded = 5;
    float IntervalBetweenInterstitialAppOpen = 5;
    bool RemoveNativeAdsWhenRemoveAds = false;
    int MaxRetryLoadAd = 10;
    float WaitAdditionRetryLoadAd = 0;
    bool enableLoadingShow = true;
    float timeLoadingShow = 1;
    bool disableAutoShowAppOpenWhenAppPause = false;
    BannerType bannerType = BannerType::Adaptive;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    bool useAdmobCollapsibleBanner = false;
    float intervalCollapsibleBannerFromStart = 0;
    bool showCollapsibleBannerOnRefresh = false;
    bool hideBannerWhenShowAppOpen = false;
    bool hideBannerWhenShowInterstitial = false;
    bool hideBannerWhenShowRewarded = false;
    float intervalBetweenCollapsibleBanner = 5;
    LoadAdsType loadAdsType = LoadAdsType::Automatic;
    bool appOpenLoadManual = false;
    bool rewardLoadManual = false;
    bool interLoadManual = false;
    bool mrecLoadManual = false;
    bool nativeLoadManual = false;
    MrecPosition mrecPosition = MrecPosition::BottomCenter;

    // The first mediation entry of this network, or null.
    MediationSettings* GetAdvertiserSettings(SupportedAdvertisers advertiser);
    // The platform list of the first advertiser entry of this network (empty
    // when there is none).
    std::vector<PlatformSettings> GetPlaftormSettings(SupportedAdvertisers advertiser) const;
    // The first advertiser entry of this network, or null.
    const AdvertiserSettings* FindAdvertiserSettings(SupportedAdvertisers advertiser) const;

    // Reads the asset leniently (a missing or mistyped field keeps its new
    // value); an enumeration value that names no member takes the new value
    // too, with a warning line. Null when the resource is missing or is not a
    // JSON object.
    static std::shared_ptr<AdSettings> Load(std::string_view resource = kResource);
    static std::shared_ptr<AdSettings> FromJson(const eng::json::Json& j);

    template <class V>
    void Visit(V& v) {
        v("mediationSettings", mediationSettings);
        v("advertiserSettings", advertiserSettings);
        v("consentCanvas", consentCanvas);
        v("consentPopup", consentPopup);
        v("enableTestAllDevices", enableTestAllDevices);
        v("debugMode", debugMode);
        v("debugLog", debugLog);
        v("enableATT", enableATT);
        v("useAdmobNativeAd", useAdmobNativeAd);
        v("useMrecAd", useMrecAd);
        v("nativePopupText", nativePopupText);
        v("externalFileUrl", externalFileUrl);
        v("IntervalAppOpenFromStart", IntervalAppOpenFromStart);
        v("IntervalBetweenAppOpen", IntervalBetweenAppOpen);
        v("IntervalBetweenAppOpenInterstitial", IntervalBetweenAppOpenInterstitial);
        v("IntervalBetweenAppOpenRewarded", IntervalBetweenAppOpenRewarded);
        v("IntervalInterstitialFromStart", IntervalInterstitialFromStart);
        v("IntervalBetweenInterstitial", IntervalBetweenInterstitial);
        v("IntervalBetweenInterstitialRewarded", IntervalBetweenInterstitialRewarded);
        v("IntervalBetweenInterstitialAppOpen", IntervalBetweenInterstitialAppOpen);
        v("RemoveNativeAdsWhenRemoveAds", RemoveNativeAdsWhenRemoveAds);
        v("MaxRetryLoadAd", MaxRetryLoadAd);
        v("WaitAdditionRetryLoadAd", WaitAdditionRetryLoadAd);
        v("enableLoadingShow", enableLoadingShow);
        v("timeLoadingShow", timeLoadingShow);
        v("disableAutoShowAppOpenWhenAppPause", disableAutoShowAppOpenWhenAppPause);
        v("bannerType", bannerType);
        v("bannerPosition", bannerPosition);
        v("useAdmobCollapsibleBanner", useAdmobCollapsibleBanner);
        v("intervalCollapsibleBannerFromStart", intervalCollapsibleBannerFromStart);
        v("showCollapsibleBannerOnRefresh", showCollapsibleBannerOnRefresh);
        v("hideBannerWhenShowAppOpen", hideBannerWhenShowAppOpen);
        v("hideBannerWhenShowInterstitial", hideBannerWhenShowInterstitial);
        v("hideBannerWhenShowRewarded", hideBannerWhenShowRewarded);
        v("intervalBetweenCollapsibleBanner", intervalBetweenCollapsibleBanner);
        v("loadAdsType", loadAdsType);
        v("appOpenLoadManual", appOpenLoadManual);
        v("rewardLoadManual", rewardLoadManual);
        v("interLoadManual", interLoadManual);
        v("mrecLoadManual", mrecLoadManual);
        v("nativeLoadManual", nativeLoadManual);
        v("mrecPosition", mrecPosition);
    }
};

}  // namespace VelaToolKit
