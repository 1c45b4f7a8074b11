#include "ads/adapters/AdReport.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ads/Advertisements.h"
#include "platform/Guard.h"
#include "platform/Time.h"
#include "services/VelaCommon.h"

namespace VelaToolKit {

void ReportToMediator(SupportedAdTypes type, const AdEventData& e) {
    Advertisements* ads = Advertisements::Instance();
    const std::string_view a = e.AdAction;
    switch (type) {
        case SupportedAdTypes::Banner:
            if (a == "load") return ads->HandleBannerCallLoad(e);
            if (a == "create") return ads->HandleBannerRequest(e);
            if (a == "loaded") return ads->HandleBannerLoaded(e);
            if (a == "load_failed") return ads->HandleBannerLoadFailed(e);
            if (a == "clicked") return ads->HandleBannerClicked(e);
            if (a == "opened") return ads->HandleBannerOpen(e);
            if (a == "paid") return ads->HandleBannerPaid(e);
            return;
        case SupportedAdTypes::Interstitial:
            if (a == "call_load") return ads->HandleInterstitialCallLoad(e);
            if (a == "request") return ads->HandleInterstitialRequest(e);
            if (a == "loaded") return ads->HandleInterstitialLoaded(e);
            if (a == "load_failed") return ads->HandleInterstitialLoadFailed(e);
            if (a == "call_show") return ads->HandleInterstitialCallShow(e);
            if (a == "open") return ads->HandleInterstitialOpen(e);
            if (a == "closed") return ads->HandleInterstitialClosed(e);
            if (a == "show_failed") return ads->HandleInterstitialShowFailed(e);
            if (a == "clicked") return ads->HandleInterstitialClicked(e);
            if (a == "paid") return ads->HandleInterstitialPaid(e);
            return;
        case SupportedAdTypes::Rewarded:
            if (a == "call_load") return ads->HandleRewardedCallLoad(e);
            if (a == "request") return ads->HandleRewardedRequest(e);
            if (a == "loaded") return ads->HandleRewardedLoaded(e);
            if (a == "load_failed") return ads->HandleRewardedLoadFailed(e);
            if (a == "call_show") return ads->HandleRewardedCallShow(e);
            if (a == "open") return ads->HandleRewardedOpen(e);
            if (a == "receive") return ads->HandleRewardedRecieve(e);
            if (a == "closed") return ads->HandleRewardedClosed(e);
            if (a == "show_failed") return ads->HandleRewardShowFailed(e);
            if (a == "clicked") return ads->HandleRewardedClicked(e);
            if (a == "paid") return ads->HandleRewardedPaid(e);
            return;
        case SupportedAdTypes::AppOpen:
            if (a == "call_load") return ads->HandleAppOpenCallLoad(e);
            if (a == "request") return ads->HandleAppOpenRequest(e);
            if (a == "loaded") return ads->HandleAppOpenLoaded(e);
            if (a == "load_failed") return ads->HandleAppOpenLoadFailed(e);
            if (a == "call_show") return ads->HandleAppOpenCallShow(e);
            if (a == "open") return ads->HandleAppOpenOpen(e);
            if (a == "closed") return ads->HandleAppOpenClosed(e);
            if (a == "show_failed") return ads->HandleAppOpenShowFailed(e);
            if (a == "clicked") return ads->HandleAppOpenClicked(e);
            if (a == "paid") return ads->HandleAppOpenPaid(e);
            return;
        case SupportedAdTypes::Native:
            if (a == "call_show") return ads->HandleNativeAdCallShow(e);
            return;
        default:
            return;
    }
}

float RetryDelay(float addition, float factor, int retry) {
    return addition + factor * float(1 << std::min(6, std::max(0, retry)));
}

float RealNow() {
    return float(eng::Time::realtimeSinceStartup());
}

int64_t MillisSince(float stamp) {
    return int64_t((RealNow() - stamp) * 1000.0f);
}

bool Online() { return VelaCommon::IsInternetAvailability(); }

void RunGuarded(const char* what, const std::function<void()>& fn) {
    if (fn) eng::Guard(what, fn);
}

std::string IdState(const std::string& id) { return id.empty() ? "none" : "set"; }

}  // namespace VelaToolKit
