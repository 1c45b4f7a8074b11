#pragma once
// A network's unit ids and flags for one platform. Each adapter takes the
// first entry of its list whose platform is Android.
#include "ads/AdvertiserId.h"
#include "ads/SupportedPlatforms.h"

namespace VelaToolKit {

struct PlatformSettings {
    SupportedPlatforms platform = SupportedPlatforms::Android;
    bool enabled = false;
    AdvertiserId appId;  // for AppLovin MAX: the SDK key
    AdvertiserId idBanner;
    AdvertiserId idInterstitial;
    AdvertiserId idRewarded;
    AdvertiserId idAppOpen;
    AdvertiserId idNative;
    AdvertiserId idMrec;
    bool hasBanner = false;
    bool hasInterstitial = false;
    bool hasRewarded = false;
    bool hasAppOpen = false;
    bool hasNative = false;
    bool hasMrec = false;
    bool directedForChildren = false;

    template <class V>
    void Visit(V& v) {
        v("platform", platform);
        v("enabled", enabled);
        v("appId", appId);
        v("idBanner", idBanner);
        v("idInterstitial", idInterstitial);
        v("idRewarded", idRewarded);
        v("idAppOpen", idAppOpen);
        v("idNative", idNative);
        v("idMrec", idMrec);
        v("hasBanner", hasBanner);
        v("hasInterstitial", hasInterstitial);
        v("hasRewarded", hasRewarded);
        v("hasAppOpen", hasAppOpen);
        v("hasNative", hasNative);
        v("hasMrec", hasMrec);
        v("directedForChildren", directedForChildren);
    }
};

}  // namespace VelaToolKit
