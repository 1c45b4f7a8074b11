#pragma once
// The ad-order text: six arrays of network names ("Admob", "AppLovin"), one
// per ad kind, e.g. {"OrderInterstitial": ["AppLovin", "Admob"]}. A field
// missing from the text counts as an empty array (that kind is off).
#include <string>
#include <string_view>
#include <vector>

#include "ads/SupportedAdvertisers.h"

namespace VelaToolKit {

struct AdOrder {
    std::vector<SupportedAdvertisers> OrderBanner;
    std::vector<SupportedAdvertisers> OrderInterstitial;
    std::vector<SupportedAdvertisers> OrderReward;
    std::vector<SupportedAdvertisers> OrderAppOpen;
    std::vector<SupportedAdvertisers> OrderNative;
    std::vector<SupportedAdvertisers> OrderMrec;

    // Reads the text. False, with the reason, when it is not a JSON object or
    // a present field is not an array; an element that is not the name of a
    // network is skipped (and named in skipped).
    static bool FromText(std::string_view text, AdOrder& out, std::string& error,
                         std::vector<std::string>* skipped = nullptr);
    std::string ToText() const;
};

}  // namespace VelaToolKit
