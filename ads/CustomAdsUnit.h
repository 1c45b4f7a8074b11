#pragma once
// Six unit ids of one network; nothing fills or reads it.
#include <string>

struct CustomAdsUnit {
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardVideoId;
    std::string AppOpenId;
    std::string NativeAdId;
    std::string MrecId;
};
