#pragma once
// Stand-in of the mobile-ads consent SDK: the consent-information update
// with its request parameters, the consent status, whether a form is
// available, form load and form show. The form is the stand-ins' consent
// dialog (AdStandIns::ShowConsentDialog). Either answer leaves the status
// Obtained; the status is kept in "ump_consent.json" in the data folder, as
// the SDK keeps it on the phone.
//
// Whether consent is required: the debug geography of the request applies
// when the device's hashed id is among its test device ids; otherwise the
// device profile's SIM country decides (EEA, the UK and Switzerland require
// consent).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ToString(ConsentStatus status);

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

class ConsentInformation {
  public:
    using UpdateCallback = std::function<void(std::optional<FormError>)>;
    // Refreshes the status; done runs on a later frame.
    static void Update(const ConsentRequestParameters& request, UpdateCallback done);
    static ConsentStatus GetConsentStatus();
    static bool IsConsentFormAvailable();
    static bool CanRequestAds();
    // Forgets the stored status (the SDK's reset).
    static void Reset();

    // --- control (tests, runner) ---
    // Non-empty: the next updates, loads or shows fail with this error.
    static void SetUpdateError(std::optional<FormError> error);
    static void SetLoadError(std::optional<FormError> error);
    static void SetShowError(std::optional<FormError> error);
    static void SetFormAvailable(bool available);
    // A service that still answers Required after the form was answered.
    static void SetStaysRequired(bool stays);
    // The answer given in the form (nothing before one was given).
    static std::optional<bool> Consented();
    // The hashed id of this device, as the SDK asks for it in test device ids.
    static std::string HashedDeviceId();
};

class ConsentForm {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
    using ShowCallback = std::function<void(std::optional<FormError>)>;
    static void Load(LoadCallback done);
    // Shows the form; done runs on a later frame once it is answered.
    void Show(ShowCallback done);
};

}  // namespace eng
