/*
 * Holds one process-wide consent status and answer, backed by a JSON store, and plays the update,
 * load and show steps of a consent form against it. Update works out whether consent is needed and
 * sets the status unless an answer was already obtained; an answered form then records the answer
 * and saves it. Results arrive through callbacks, so callers should read the status there and not
 * right after the call. Scripted errors and flags share the same state and decide which path each
 * step takes.
 */
#include "platform/ads/ConsentInformation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/ads/AdStandInSupport.h"
#include "platform/ads/AdStandIns.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {

constexpr const char* kStore = "ump_consent.json";

struct State {
    bool loaded = false;  // the stored status was read
    ConsentStatus status = ConsentStatus::Unknown;
    // Empty means no answer yet, which differs from false, a refusal.
    std::optional<bool> consented;
    // Each error stays in force for every later call of its kind until it is set to an empty
    // optional.
    std::optional<FormError> updateError, loadError, showError;
    bool formAvailable = true;
    bool staysRequired = false;
};

State& S() {
    static State s;
    return s;
}

// Reads the store at most once per State. The flag goes up before the read, so a missing store is
// not tried again, and entries of the wrong type leave the defaults.
void LoadStored() {
    State& s = S();
    if (s.loaded) return;
    s.loaded = true;
    auto stored = services_detail::LoadStore(kStore);
    if (!stored) return;
    const auto& j = *stored;
    if (j.contains("status") && j["status"].is_number_integer()) {
        const int v = j["status"].get<int>();
        // The range check keeps the cast within the enumerators; a stored 7 leaves the status
        // Unknown.
        if (v >= 0 && v <= 3) s.status = ConsentStatus(v);
    }
    if (j.contains("consented") && j["consented"].is_boolean())
        s.consented = j["consented"].get<bool>();
}

void Save() {
    const State& s = S();
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["status"] = int(s.status);
    // The key is left out while there is no answer, so a later read gives an empty optional and
    // not false.
    if (s.consented) j["consented"] = *s.consented;
    services_detail::SaveStore(kStore, j);
}

bool CountryNeedsConsent(std::string country) {
    // The size must equal the number of codes: spare elements would be empty views and would match
    // an empty country.
    static constexpr std::array<std::string_view, 32> kCountries = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de",
        "gr", "hu", "ie", "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt",
        "ro", "sk", "si", "es", "se", "is", "li", "no", "gb", "ch"};
    // Works on the by-value copy, so "DE" matches "de". The cast is needed because tolower is
    // undefined for negative char values.
    for (auto& c : country) c = char(std::tolower(static_cast<unsigned char>(c)));
    return std::find(kCountries.begin(), kCountries.end(), country) != kCountries.end();
}

bool NeedsConsent(const ConsentRequestParameters& request) {
    const auto& debug = request.consentDebugSettings;
    const auto& ids = debug.testDeviceHashedIds;
    const bool testDevice =
        std::find(ids.begin(), ids.end(), ConsentInformation::HashedDeviceId()) != ids.end();
    if (testDevice && debug.debugGeography == DebugGeography::EEA) return true;
    if (testDevice && debug.debugGeography == DebugGeography::NotEEA) return false;
    return CountryNeedsConsent(DeviceProfile::Settings().simCountry);
}

}  // namespace

namespace ads_detail {
// The store itself is left alone; with loaded false again, the next LoadStored reads it anew.
void ResetConsent() {
    S() = State{};
}
}  // namespace ads_detail

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

void ConsentInformation::Update(const ConsentRequestParameters& request, UpdateCallback done) {
    const auto& debug = request.consentDebugSettings;
    AdStandIns::Record(AdNetwork::AdMob, "ConsentInformation.Update", "",
                       {{"tagForUnderAgeOfConsent", request.tagForUnderAgeOfConsent},
                        {"debugGeography", int(debug.debugGeography)},
                        {"testDeviceHashedIds", debug.testDeviceHashedIds}});
    // The stored status must be in place before the callback compares it with Obtained; a first
    // read after the callback could also overwrite the status just set.
    LoadStored();
    const bool needs = NeedsConsent(request);
    const std::optional<FormError> error = S().updateError;
    ads_detail::Later([needs, error, done = std::move(done)] {
        State& s = S();
        // An error leaves the status as it was. Obtained is checked when the callback runs, so an
        // answer given since the call is kept.
        if (!error && s.status != ConsentStatus::Obtained)
            s.status = needs ? ConsentStatus::Required : ConsentStatus::NotRequired;
        if (done) done(error);
    });
}

ConsentStatus ConsentInformation::GetConsentStatus() {
    LoadStored();
    return S().status;
}

bool ConsentInformation::IsConsentFormAvailable() {
    return S().formAvailable;
}

bool ConsentInformation::CanRequestAds() {
    const ConsentStatus s = GetConsentStatus();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

void ConsentInformation::Reset() {
    AdStandIns::Record(AdNetwork::AdMob, "ConsentInformation.Reset");
    State& s = S();
    s.loaded = true;
    s.status = ConsentStatus::Unknown;
    s.consented.reset();
    Save();
}

void ConsentInformation::SetUpdateError(std::optional<FormError> error) {
    S().updateError = std::move(error);
}
void ConsentInformation::SetLoadError(std::optional<FormError> error) {
    S().loadError = std::move(error);
}
void ConsentInformation::SetShowError(std::optional<FormError> error) {
    S().showError = std::move(error);
}
void ConsentInformation::SetFormAvailable(bool available) {
    S().formAvailable = available;
}
void ConsentInformation::SetStaysRequired(bool stays) {
    S().staysRequired = stays;
}

std::optional<bool> ConsentInformation::Consented() {
    LoadStored();
    return S().consented;
}

std::string ConsentInformation::HashedDeviceId() {
    return ads_detail::HashedDeviceId(DeviceProfile::DeviceId());
}

void ConsentForm::Load(LoadCallback done) {
    AdStandIns::Record(AdNetwork::AdMob, "ConsentForm.Load");
    // An unavailable form comes before a scripted load error, so with both set the caller gets
    // code 1.
    const std::optional<FormError> error =
        S().formAvailable ? S().loadError : FormError{1, "No form is available."};
    ads_detail::Later([error, done = std::move(done)] {
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(ShowCallback done) {
    AdStandIns::Record(AdNetwork::AdMob, "ConsentForm.Show");
    if (S().showError || AdStandIns::ConsentDialogOpen()) {
        const FormError error =
            S().showError ? *S().showError : FormError{2, "A consent form is already showing."};
        ads_detail::Later([error, done = std::move(done)] {
            if (done) done(error);
        });
        return;
    }
    AdStandIns::ShowConsentDialog([done = std::move(done)](bool consented) {
        State& s = S();
        // Reading first matters: a first read after these writes would put the old stored values
        // over the new answer.
        LoadStored();
        s.status = s.staysRequired ? ConsentStatus::Required : ConsentStatus::Obtained;
        s.consented = consented;
        // Saved before done runs, so the callback finds memory and store in agreement.
        Save();
        if (done) done(std::nullopt);
    });
}

}  // namespace eng
