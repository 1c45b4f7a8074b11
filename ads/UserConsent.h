#pragma once
// GDPR and CCPA consent, as stored and as handed to the networks.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };

inline constexpr VelaToolKit::detail::EnumNames<UserConsent, 3> kUserConsentNames{
    {{UserConsent::Unset, "Unset"}, {UserConsent::Accept, "Accept"}, {UserConsent::Deny, "Deny"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(UserConsent value) {
    return VelaToolKit::detail::NameOf(kUserConsentNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, UserConsent& out) {
    return VelaToolKit::detail::ParseName(kUserConsentNames, text, out);
}
inline bool IsMember(UserConsent value) {
    return VelaToolKit::detail::IsMember(kUserConsentNames, value);
}
