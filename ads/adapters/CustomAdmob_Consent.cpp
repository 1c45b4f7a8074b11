// AdMob adapter: consent values for requests and the consent SDK's form.
#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/CustomAdmob.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace VelaToolKit {

// Only Deny gives "1"; every other value gives "0". The strings are read when CreateRequest builds
// a request, so a change does not touch loads already in flight.
void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
    consent = consentValue == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpaValue == UserConsent::Deny ? "1" : "0";
    eng::Log::Info("Admob Update consent to " + ToString(consentValue) + " and CCPA " +
                   ToString(ccpaValue));
}

// Starts a chain of asynchronous steps. Each way out must pass through OnConsentPopupClosed,
// because that is what restarts the time stopped here and calls the stored callback.
void CustomAdmob::ShowBuiltInConsentWindow(ConsentPopupClosed consentPopupClosed) {
    onConsentPopupClosed = std::move(consentPopupClosed);
    eng::Ref<CustomAdmob> self(this);
    Advertisements::Instance()->CheckInternetAvailability(
        [self] {
            if (!self) return;
            eng::Time::SetTimeScale(0);
            eng::Log::Info("==========> GDPR CONSENT");
            // A settled status needs no new consent information, so the update step is skipped.
            if (self->GDPRConsentWasSet())
                self->ShowForm();
            else
                self->SetInitialConsent(false);
        },
        [self] {
            // Without a connection the flow ends at once, and the caller is still called back.
            if (self) self->OnConsentPopupClosed(std::nullopt);
        });
}

// Asks for the current consent information first; form availability and status are read only after
// this update has succeeded, in LoadForm and OnLoadConsentForm.
void CustomAdmob::SetInitialConsent(bool underAge) {
    eng::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = underAge;
    request.consentDebugSettings.debugGeography = eng::DebugGeography::EEA;
    request.consentDebugSettings.testDeviceHashedIds = {
        GetDeviceID(Advertisements::Instance()->enableTestAllDevices)};
    eng::Ref<CustomAdmob> self(this);
    eng::ConsentInformation::Update(request, [self](std::optional<eng::FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void CustomAdmob::OnConsentInfoUpdated(std::optional<eng::FormError> error) {
    if (error) {
        OnConsentPopupClosed(std::move(error));
        return;
    }
    LoadForm();
}

void CustomAdmob::LoadForm() {
    // Having no form to offer is a normal end, not an error.
    if (!eng::ConsentInformation::IsConsentFormAvailable()) {
        OnConsentPopupClosed(std::nullopt);
        return;
    }
    eng::Ref<CustomAdmob> self(this);
    eng::ConsentForm::Load(
        [self](std::shared_ptr<eng::ConsentForm> form, std::optional<eng::FormError> error) {
            if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
        });
}

void CustomAdmob::OnLoadConsentForm(std::shared_ptr<eng::ConsentForm> form,
                                    std::optional<eng::FormError> error) {
    // A missing form without an error is given a substitute error with code 0, so the debug log
    // still shows why the flow ended.
    if (error || !form) {
        OnConsentPopupClosed(error ? std::move(error)
                                   : std::optional<eng::FormError>(eng::FormError{0, "No form"}));
        return;
    }
    // Must be stored before ShowForm runs: ShowForm finds no form otherwise and would start
    // another load.
    _consentForm = std::move(form);
    // Shown now only if an answer is required and no form was shown in this run. In other cases
    // the form is just kept and the flow ends.
    if (!consentFormShown_ &&
        eng::ConsentInformation::GetConsentStatus() == eng::ConsentStatus::Required)
        ShowForm();
    else
        OnConsentPopupClosed(std::nullopt);
}

void CustomAdmob::ShowForm() {
    // A service that still says "required" after the answer is not asked again.
    if (consentFormShown_) {
        OnConsentPopupClosed(std::nullopt);
        return;
    }
    // The load comes back through OnLoadConsentForm, which decides again whether to show.
    if (!_consentForm) {
        LoadForm();
        return;
    }
    // Raised before the form opens, so the form that OnShowForm loads afterwards is kept and not
    // shown straight away.
    consentFormShown_ = true;
    eng::Ref<CustomAdmob> self(this);
    _consentForm->Show([self](std::optional<eng::FormError> error) {
        if (self) self->OnShowForm(std::move(error));
    });
}

void CustomAdmob::OnShowForm(std::optional<eng::FormError> error) {
    if (error) {
        OnConsentPopupClosed(std::move(error));
        return;
    }
    // The caller is answered before the reload starts, so it does not wait for the next form.
    OnConsentPopupClosed(std::nullopt);
    // A fresh form for later; its completion ends the flow once more, which
    // then only sets the time scale.
    LoadForm();
}

// The common end of the flow. An error reaches only the debug log; the callback has no argument,
// so the caller cannot tell a failure from a finished form.
void CustomAdmob::OnConsentPopupClosed(std::optional<eng::FormError> error) {
    if (error && debug) eng::Log::Info(std::to_string(error->ErrorCode) + " " + error->Message);
    eng::Time::SetTimeScale(1);
    // Moved out and cleared before the call, so a second end of the flow does not call it again
    // and the callback may open the window anew.
    auto closed = std::move(onConsentPopupClosed);
    onConsentPopupClosed = nullptr;
    if (closed) closed();
}

void CustomAdmob::SetGDPRConsent(bool) {
    DebugLine("Admob does not support SetGDPRConsent. Use build in consent popup for settings");
}

void CustomAdmob::SetCCPAConsent(bool) {
    DebugLine("Admob does not support SetCCPAConsent. Use build in consent popup for settings");
}

// True when the question is settled: answered, or not required for this user. Any other status
// sends ShowBuiltInConsentWindow through the update first.
bool CustomAdmob::GDPRConsentWasSet() {
    const eng::ConsentStatus s = eng::ConsentInformation::GetConsentStatus();
    return s == eng::ConsentStatus::Obtained || s == eng::ConsentStatus::NotRequired;
}

// No separate CCPA status is kept, so the consent SDK's single status answers for both.
bool CustomAdmob::CCPAConsentWasSet() {
    return GDPRConsentWasSet();
}

// Tells that the status is settled, not which choice the user made.
bool CustomAdmob::GetGDPRConsent() {
    return GDPRConsentWasSet();
}

bool CustomAdmob::GetCCPAConsent() {
    return GDPRConsentWasSet();
}

}  // namespace VelaToolKit
