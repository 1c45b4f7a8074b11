#pragma once
// Per network: whether the mediator adds it (useSDK), whether its consent
// form is shown (useGDPR), and its unit ids per platform.
#include <string>
#include <vector>

#include "ads/PlatformSettings.h"
#include "ads/SupportedAdvertisers.h"

namespace VelaToolKit {

struct AdvertiserSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    bool useSDK = false;
    bool useGDPR = false;
    std::string preprocessorDirective;
    std::string sdkLink;
    std::vector<PlatformSettings> platformSettings;

    template <class V>
    void Visit(V& v) {
        v("advertiser", advertiser);
        v("useSDK", useSDK);
        v("useGDPR", useGDPR);
        v("preprocessorDirective", preprocessorDirective);
        v("sdkLink", sdkLink);
        v("platformSettings", platformSettings);
    }
};

}  // namespace VelaToolKit
