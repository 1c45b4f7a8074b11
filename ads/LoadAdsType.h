#pragma once
// Whether ad kinds marked for manual loading wait for Advertisements::LoadAdsManual.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class LoadAdsType { Automatic = 0, Manual = 1 };

inline constexpr VelaToolKit::detail::EnumNames<LoadAdsType, 2> kLoadAdsTypeNames{
    {{LoadAdsType::Automatic, "Automatic"}, {LoadAdsType::Manual, "Manual"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(LoadAdsType value) {
    return VelaToolKit::detail::NameOf(kLoadAdsTypeNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, LoadAdsType& out) {
    return VelaToolKit::detail::ParseName(kLoadAdsTypeNames, text, out);
}
inline bool IsMember(LoadAdsType value) {
    return VelaToolKit::detail::IsMember(kLoadAdsTypeNames, value);
}
