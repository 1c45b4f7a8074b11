#pragma once
// Which part of a native ad a screen object shows.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class NativeAdComponentType {
    Image = 0,
    Icon = 1,
    AdChoices = 2,
    HeadlineText = 3,
    BodyText = 4,
    AdvertiserText = 5,
    CTA = 6,
    Store = 7,
    Price = 8
};

inline constexpr VelaToolKit::detail::EnumNames<NativeAdComponentType, 9>
    kNativeAdComponentTypeNames{{{NativeAdComponentType::Image, "Image"},
                                 {NativeAdComponentType::Icon, "Icon"},
                                 {NativeAdComponentType::AdChoices, "AdChoices"},
                                 {NativeAdComponentType::HeadlineText, "HeadlineText"},
                                 {NativeAdComponentType::BodyText, "BodyText"},
                                 {NativeAdComponentType::AdvertiserText, "AdvertiserText"},
                                 {NativeAdComponentType::CTA, "CTA"},
                                 {NativeAdComponentType::Store, "Store"},
                                 {NativeAdComponentType::Price, "Price"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(NativeAdComponentType value) {
    return VelaToolKit::detail::NameOf(kNativeAdComponentTypeNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, NativeAdComponentType& out) {
    return VelaToolKit::detail::ParseName(kNativeAdComponentTypeNames, text, out);
}
inline bool IsMember(NativeAdComponentType value) {
    return VelaToolKit::detail::IsMember(kNativeAdComponentTypeNames, value);
}
