/*
 * Turns a press on either button into a stored consent value, then destroys the popup. Both paths
 * end in OnDestroy, which alone runs the callback, so a popup removed without an answer still lets
 * its caller continue, with no consent written.
 */
#include "ads/ConsentPopup.h"

#include "ads/Advertisements.h"
#include "platform/Layout.h"
#include "platform/Time.h"

namespace VelaToolKit {

void ConsentPopup::Serialize(eng::Fields& f) {
    f("popupText", popupText);
    f("btAccept", btAccept);
    f("btReject", btReject);
}

void ConsentPopup::Awake() {
    if (btAccept) btAccept->onClick.Add([this] { Accept(); }, this);
    if (btReject) btReject->onClick.Add([this] { Reject(); }, this);
}

void ConsentPopup::Initialize(const std::string& text, std::function<void()> callback) {
    if (popupText) popupText->SetText(text);
    consentPopupClosed = std::move(callback);
    eng::Time::SetTimeScale(0);
}

void ConsentPopup::Accept() {
    Advertisements::SetUserConsent(true);
    Close();
}

void ConsentPopup::Reject() {
    Advertisements::SetUserConsent(false);
    Close();
}

void ConsentPopup::Close() {
    eng::Destroy(gameObject());
}

void ConsentPopup::PauseGame() {
    eng::Time::SetTimeScale(0);
}

void ConsentPopup::ResumeGame() {
    eng::Time::SetTimeScale(1);
}

void ConsentPopup::OnDestroy() {
    eng::Time::SetTimeScale(1);
    // Moved out and cleared before the call, so the member is already empty if the callback
    // reaches back into this popup.
    auto callback = std::move(consentPopupClosed);
    consentPopupClosed = nullptr;
    if (callback) callback();
}

ENG_REGISTER_COMPONENT(ConsentPopup);

}  // namespace VelaToolKit
