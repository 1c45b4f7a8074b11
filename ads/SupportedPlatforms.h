#pragma once
// The platform of one set of unit ids.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

namespace VelaToolKit {

enum class SupportedPlatforms { Android = 0, iOS = 1, Windows = 2 };

inline constexpr detail::EnumNames<SupportedPlatforms, 3> kSupportedPlatformsNames{
    {{SupportedPlatforms::Android, "Android"},
     {SupportedPlatforms::iOS, "iOS"},
     {SupportedPlatforms::Windows, "Windows"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(SupportedPlatforms value) {
    return detail::NameOf(kSupportedPlatformsNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, SupportedPlatforms& out) {
    return detail::ParseName(kSupportedPlatformsNames, text, out);
}
inline bool IsMember(SupportedPlatforms value) {
    return detail::IsMember(kSupportedPlatformsNames, value);
}

}  // namespace VelaToolKit
