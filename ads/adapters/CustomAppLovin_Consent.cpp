// AppLovin MAX adapter: consent as SDK flags, kept under the game's keys.
#include "ads/MobileAdsConstants.h"
#include "ads/adapters/CustomAppLovin.h"
#include "platform/PlayerPrefs.h"

namespace VelaToolKit {

// Sends both answers to the SDK only; nothing is written to PlayerPrefs here. Any consent value
// other than Deny counts as granted, while do-not-sell is raised only by Deny, so a value that is
// not a refusal leaves both flags permissive.
void CustomAppLovin::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
    eng::MaxSdk::SetHasUserConsent(consentValue != UserConsent::Deny);
    eng::MaxSdk::SetDoNotSell(ccpaValue == UserConsent::Deny);
}

void CustomAppLovin::ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) {
    DebugLine(std::string("ShowBuiltInConsentWindow Not supported on ") + kNetwork);
    // There is no form to wait for; whoever asked goes on.
    if (consentPopupClosed) consentPopupClosed();
}

bool CustomAppLovin::ConsentWasSet(const std::string& key) {
    return eng::PlayerPrefs::HasKey(key);
}

// Returns 0 for a key that is not stored, 1 for accepted and 2 for refused, as the setters below
// write them.
int CustomAppLovin::GetConsent(const std::string& key) {
    return eng::PlayerPrefs::GetInt(key, 0);
}

bool CustomAppLovin::GDPRConsentWasSet() {
    return ConsentWasSet(ToString(MobileAdsConstants::UserConsent));
}

bool CustomAppLovin::CCPAConsentWasSet() {
    return ConsentWasSet(ToString(MobileAdsConstants::CcpaConsent));
}

int CustomAppLovin::GetGDPRConsent() {
    return GetConsent(ToString(MobileAdsConstants::UserConsent));
}

int CustomAppLovin::GetCCPAConsent() {
    return GetConsent(ToString(MobileAdsConstants::CcpaConsent));
}

void CustomAppLovin::SetGDPRConsent(bool accept) {
    // Refusal is stored as 2, not 0, because GetConsent returns 0 when there is no answer.
    eng::PlayerPrefs::SetInt(ToString(MobileAdsConstants::UserConsent), accept ? 1 : 2);
    eng::MaxSdk::SetHasUserConsent(accept);
}

void CustomAppLovin::SetCCPAConsent(bool accept) {
    eng::PlayerPrefs::SetInt(ToString(MobileAdsConstants::CcpaConsent), accept ? 1 : 2);
    // The SDK flag has the opposite sense: accepting the sale of data means do-not-sell is false.
    eng::MaxSdk::SetDoNotSell(!accept);
}

}  // namespace VelaToolKit
