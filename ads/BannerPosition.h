#pragma once
// Banner anchor.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class BannerPosition { Top = 0, Bottom = 1 };

inline constexpr VelaToolKit::detail::EnumNames<BannerPosition, 2> kBannerPositionNames{
    {{BannerPosition::Top, "Top"}, {BannerPosition::Bottom, "Bottom"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(BannerPosition value) {
    return VelaToolKit::detail::NameOf(kBannerPositionNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, BannerPosition& out) {
    return VelaToolKit::detail::ParseName(kBannerPositionNames, text, out);
}
inline bool IsMember(BannerPosition value) {
    return VelaToolKit::detail::IsMember(kBannerPositionNames, value);
}
