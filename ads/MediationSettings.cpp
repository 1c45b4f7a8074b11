/*
 * Picks the settings entry for an ad kind as a pointer into the object itself, so a write through
 * it changes the stored order.
 */
#include "ads/MediationSettings.h"

namespace VelaToolKit {

AdTypeSettings* MediationSettings::For(SupportedAdTypes type) {
    // The cast is valid because this overload runs only on a non-const object.
    return const_cast<AdTypeSettings*>(static_cast<const MediationSettings*>(this)->For(type));
}

const AdTypeSettings* MediationSettings::For(SupportedAdTypes type) const {
    // Has no default, so compilers can warn about an unhandled kind.
    switch (type) {
        case SupportedAdTypes::Banner:
            return &bannerSettings;
        case SupportedAdTypes::Interstitial:
            return &interstitialSettings;
        case SupportedAdTypes::Rewarded:
            return &rewardedSettings;
        case SupportedAdTypes::AppOpen:
            return &appOpenSettings;
        case SupportedAdTypes::Native:
            return &nativeSettings;
        case SupportedAdTypes::MREC:
            return &mrecSettings;
        case SupportedAdTypes::None:
            break;
    }
    return nullptr;
}

}  // namespace VelaToolKit
