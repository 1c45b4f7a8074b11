#pragma once
// Per network: its order for each ad kind.
#include <string>

#include "ads/AdTypeSettings.h"
#include "ads/SupportedAdTypes.h"
#include "ads/SupportedAdvertisers.h"

namespace VelaToolKit {

struct MediationSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    std::string advertiserName;  // the member name of advertiser
    AdTypeSettings bannerSettings;
    AdTypeSettings interstitialSettings;
    AdTypeSettings rewardedSettings;
    AdTypeSettings appOpenSettings;
    AdTypeSettings nativeSettings;
    AdTypeSettings mrecSettings;

    // The entry of one ad kind; null for None.
    AdTypeSettings* For(SupportedAdTypes type);
    const AdTypeSettings* For(SupportedAdTypes type) const;

    template <class V>
    void Visit(V& v) {
        v("advertiser", advertiser);
        v("advertiserName", advertiserName);
        v("bannerSettings", bannerSettings);
        v("interstitialSettings", interstitialSettings);
        v("rewardedSettings", rewardedSettings);
        v("appOpenSettings", appOpenSettings);
        v("nativeSettings", nativeSettings);
        v("mrecSettings", mrecSettings);
    }
};

}  // namespace VelaToolKit
