#pragma once
// The ad kinds; the name is the ad-type text of paid impressions.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class SupportedAdTypes {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    Native = 5,
    MREC = 6
};

inline constexpr VelaToolKit::detail::EnumNames<SupportedAdTypes, 7> kSupportedAdTypesNames{
    {{SupportedAdTypes::None, "None"},
     {SupportedAdTypes::Banner, "Banner"},
     {SupportedAdTypes::Interstitial, "Interstitial"},
     {SupportedAdTypes::Rewarded, "Rewarded"},
     {SupportedAdTypes::AppOpen, "AppOpen"},
     {SupportedAdTypes::Native, "Native"},
     {SupportedAdTypes::MREC, "MREC"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(SupportedAdTypes value) {
    return VelaToolKit::detail::NameOf(kSupportedAdTypesNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, SupportedAdTypes& out) {
    return VelaToolKit::detail::ParseName(kSupportedAdTypesNames, text, out);
}
inline bool IsMember(SupportedAdTypes value) {
    return VelaToolKit::detail::IsMember(kSupportedAdTypesNames, value);
}
