#pragma once
// Banner format.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class BannerType { None = 0, Banner = 1, SmartBanner = 2, Adaptive = 3 };

inline constexpr VelaToolKit::detail::EnumNames<BannerType, 4> kBannerTypeNames{
    {{BannerType::None, "None"},
     {BannerType::Banner, "Banner"},
     {BannerType::SmartBanner, "SmartBanner"},
     {BannerType::Adaptive, "Adaptive"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(BannerType value) {
    return VelaToolKit::detail::NameOf(kBannerTypeNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, BannerType& out) {
    return VelaToolKit::detail::ParseName(kBannerTypeNames, text, out);
}
inline bool IsMember(BannerType value) {
    return VelaToolKit::detail::IsMember(kBannerTypeNames, value);
}
