#pragma once
// The two ad networks; the name is the network text of events and of the ad-order text.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

namespace VelaToolKit {

enum class SupportedAdvertisers { Admob = 0, AppLovin = 1 };

inline constexpr detail::EnumNames<SupportedAdvertisers, 2> kSupportedAdvertisersNames{
    {{SupportedAdvertisers::Admob, "Admob"}, {SupportedAdvertisers::AppLovin, "AppLovin"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(SupportedAdvertisers value) {
    return detail::NameOf(kSupportedAdvertisersNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, SupportedAdvertisers& out) {
    return detail::ParseName(kSupportedAdvertisersNames, text, out);
}
inline bool IsMember(SupportedAdvertisers value) {
    return detail::IsMember(kSupportedAdvertisersNames, value);
}

}  // namespace VelaToolKit
