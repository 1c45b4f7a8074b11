#pragma once
// The names of UserConsent and CcpaConsent are the consent preference keys;
// the others name build switches and play no part at run time.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

namespace VelaToolKit {

enum class MobileAdsConstants {
    UserConsent = 0,
    CcpaConsent = 1,
    USE_ADMOB = 2,
    USE_NATIVE_AD = 3,
    USE_MREC_AD = 4,
    USE_APPLOVIN = 5,
    USE_ATT = 6
};

inline constexpr detail::EnumNames<MobileAdsConstants, 7> kMobileAdsConstantsNames{
    {{MobileAdsConstants::UserConsent, "UserConsent"},
     {MobileAdsConstants::CcpaConsent, "CcpaConsent"},
     {MobileAdsConstants::USE_ADMOB, "USE_ADMOB"},
     {MobileAdsConstants::USE_NATIVE_AD, "USE_NATIVE_AD"},
     {MobileAdsConstants::USE_MREC_AD, "USE_MREC_AD"},
     {MobileAdsConstants::USE_APPLOVIN, "USE_APPLOVIN"},
     {MobileAdsConstants::USE_ATT, "USE_ATT"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(MobileAdsConstants value) {
    return detail::NameOf(kMobileAdsConstantsNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, MobileAdsConstants& out) {
    return detail::ParseName(kMobileAdsConstantsNames, text, out);
}
inline bool IsMember(MobileAdsConstants value) {
    return detail::IsMember(kMobileAdsConstantsNames, value);
}

}  // namespace VelaToolKit
