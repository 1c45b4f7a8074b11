/*
 * Simulates the phone the game runs on: platform, country, network state, device id, permission
 * answers and opening of addresses. All of it works on one State object, whose settings come from
 * a checked JSON profile or from the setters. Permission requests are kept in a list by index and
 * answered through posted calls. The device id is taken from the settings, else from memory, else
 * from a file, else made anew and stored. Reset puts the state back to its defaults but leaves the
 * id file alone.
 */
#include "platform/services/DeviceProfile.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/ProcessLauncher.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
using nlohmann::json;
namespace sd = services_detail;

constexpr const char* kDeviceIdFile = "device_id";

struct State {
    DeviceSettings settings;
    std::string idFolder;  // data folder the cached id belongs to
    std::string id;
    DeviceProfile::PermissionPrompter prompter;
    std::vector<PermissionRequest> requests;
    std::vector<std::string> opened;
};
State& S() {
    static State s;
    return s;
}

// Upper-case digits are refused, so one id has one spelling.
bool ValidDeviceId(const std::string& id) {
    if (id.size() != 16) return false;
    // The casts matter: the ctype functions are undefined for negative char values.
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string MakeDeviceId() {
    std::random_device rd;
    std::uniform_int_distribution<uint64_t> dist;
    const uint64_t v = dist(rd);
    // Sixteen digits and the terminating zero; padding makes 255 come out as 00000000000000ff.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Reads one optional key: a missing key leaves out at its default and succeeds, a value of the
// wrong type sets error and returns false. T picks the check, so 5.0 is refused for an int while 5
// is accepted for a double.
template <typename T>
bool Take(const json& j, const char* key, T& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return error = std::string(key) + " must be true or false", false;
    } else if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer())
            return error = std::string(key) + " must be an integer", false;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!it->is_number()) return error = std::string(key) + " must be a number", false;
    } else {
        if (!it->is_string()) return error = std::string(key) + " must be a text", false;
    }
    out = it->get<T>();
    return true;
}

bool ParseAnswer(const std::string& text, PermissionAnswer& out) {
    if (text == "grant")
        out = PermissionAnswer::Grant;
    else if (text == "deny")
        out = PermissionAnswer::Deny;
    else if (text == "ask")
        out = PermissionAnswer::Ask;
    else
        return false;
    return true;
}

// Settles the request at index, then runs the matching callback. The outcome is stored first, so a
// callback that reads PermissionRequests sees it.
void Answer(size_t index, bool granted, DeviceProfile::PermissionCallback onGranted,
            DeviceProfile::PermissionCallback onDenied) {
    auto& s = S();
    // Reset may have emptied the list since the request was made.
    if (index >= s.requests.size()) return;
    s.requests[index].answered = true;
    s.requests[index].granted = granted;
    // A copy, because the callback may request another permission and so reallocate the list.
    const std::string permission = s.requests[index].permission;
    if (granted && onGranted) onGranted(permission);
    if (!granted && onDenied) onDenied(permission);
}

}  // namespace

bool DeviceProfile::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = "cannot read device profile " + path;
        return false;
    }
    if (!LoadJson(text, error)) {
        error = "device profile " + path + ": " + error;
        return false;
    }
    return true;
}

// Checks the whole profile before touching the state, so a refused profile leaves the current
// settings as they were. An accepted one replaces them completely: keys it omits go back to
// defaults, not to the values loaded before.
bool DeviceProfile::LoadJson(const std::string& text, std::string& error) {
    const nlohmann::json j = eng::json::ParseBounded<nlohmann::json>(text);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    static const char* known[] = {"platform",           "apiLevel",
                                  "reachable",          "online",
                                  "simCountry",         "networkCountry",
                                  "countryLookupFails", "deviceId",
                                  "permission",         "permissionWhenHeadless",
                                  "firebaseDependency", "firebaseDelayFrames",
                                  "remoteConfigUrl",    "remoteActivationDelay"};
    // An unknown key is an error, so a misspelled one cannot pass as a default.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool found = false;
        for (const char* k : known) found = found || it.key() == k;
        if (!found) {
            error = "unknown key " + it.key();
            return false;
        }
    }
    DeviceSettings d;
    std::string platform = "android", permission = "grant", headless = "grant";
    if (!Take(j, "platform", platform, error) || !Take(j, "apiLevel", d.apiLevel, error) ||
        !Take(j, "reachable", d.reachable, error) || !Take(j, "online", d.online, error) ||
        !Take(j, "simCountry", d.simCountry, error) ||
        !Take(j, "networkCountry", d.networkCountry, error) ||
        !Take(j, "countryLookupFails", d.countryLookupFails, error) ||
        !Take(j, "deviceId", d.deviceId, error) || !Take(j, "permission", permission, error) ||
        !Take(j, "permissionWhenHeadless", headless, error) ||
        !Take(j, "firebaseDependency", d.firebaseDependency, error) ||
        !Take(j, "firebaseDelayFrames", d.firebaseDelayFrames, error) ||
        !Take(j, "remoteConfigUrl", d.remoteConfigUrl, error) ||
        !Take(j, "remoteActivationDelay", d.remoteActivationDelay, error))
        return false;
    if (platform != "android" && platform != "ios" && platform != "desktop") {
        error = "platform must be android, ios or desktop";
        return false;
    }
    d.android = platform == "android";
    if (!ParseAnswer(permission, d.permission)) {
        error = "permission must be grant, deny or ask";
        return false;
    }
    // Ask makes no sense here: this answer is used when there is no prompter to ask.
    if (headless != "grant" && headless != "deny") {
        error = "permissionWhenHeadless must be grant or deny";
        return false;
    }
    d.grantWhenHeadless = headless == "grant";
    if (!d.deviceId.empty() && !ValidDeviceId(d.deviceId)) {
        error = "deviceId must be 16 lower-case hex digits";
        return false;
    }
    // Only checks the name; the settings keep the text itself.
    if (!ParseDependencyStatus(d.firebaseDependency)) {
        error = "firebaseDependency is not a dependency status: " + d.firebaseDependency;
        return false;
    }
    if (d.firebaseDelayFrames < 1) {
        error = "firebaseDelayFrames must be at least 1";
        return false;
    }
    if (d.remoteActivationDelay < 0) {
        error = "remoteActivationDelay must not be negative";
        return false;
    }
    S().settings = std::move(d);
    // Reads S().settings because d has been moved from.
    Log::Info("device profile: " + platform + " API " + std::to_string(S().settings.apiLevel) +
              ", SIM country " + SanitizeForLog(S().settings.simCountry) + ", network country " +
              SanitizeForLog(S().settings.networkCountry));
    return true;
}

const DeviceSettings& DeviceProfile::Settings() {
    return S().settings;
}
void DeviceProfile::SetSettings(const DeviceSettings& settings) {
    S().settings = settings;
}

void DeviceProfile::Reset() {
    auto& s = S();
    s.settings = DeviceSettings{};
    s.idFolder.clear();
    s.id.clear();
    s.prompter = nullptr;
    s.requests.clear();
    s.opened.clear();
}

bool DeviceProfile::IsAndroid() {
    return S().settings.android;
}
int DeviceProfile::ApiLevel() {
    return S().settings.apiLevel;
}

// Throws when the profile says lookups fail, so callers need a guard; NetworkCountryIso does the
// same.
std::string DeviceProfile::SimCountryIso() {
    if (S().settings.countryLookupFails) throw std::runtime_error("telephony service unavailable");
    return S().settings.simCountry;
}
std::string DeviceProfile::NetworkCountryIso() {
    if (S().settings.countryLookupFails) throw std::runtime_error("telephony service unavailable");
    return S().settings.networkCountry;
}

std::string DeviceProfile::DeviceId() {
    auto& s = S();
    if (!s.settings.deviceId.empty()) return s.settings.deviceId;
    // The cached id counts only for the folder it was read from; after a change of data folder the
    // file there decides.
    if (s.idFolder == Paths::DataDir() && !s.id.empty()) return s.id;
    const std::string path = sd::DataFile(kDeviceIdFile);
    std::string text;
    if (ReadFile(path, text)) {
        // The file is written with a trailing newline, which would fail the length check.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (!ValidDeviceId(text)) {
            Log::Warning("device id file was damaged; a new id is made");
            text.clear();
        }
    }
    if (text.empty()) {
        text = MakeDeviceId();
        const std::string line = text + "\n";
        // A failed write is only logged: the id still holds in memory until Reset or a change of
        // folder.
        if (!WriteFileAtomic(path, line.data(), line.size()))
            Log::Warning("cannot store the device id in " + path);
    }
    s.idFolder = Paths::DataDir();
    s.id = text;
    return s.id;
}

bool DeviceProfile::NetworkReachable() {
    return S().settings.reachable;
}
bool DeviceProfile::InternetOnline() {
    return S().settings.online;
}
// Sets both flags together; a network that is reachable but has no internet needs a profile or
// SetSettings.
void DeviceProfile::SetOnline(bool online) {
    S().settings.reachable = online;
    S().settings.online = online;
}

void DeviceProfile::RequestPermission(const std::string& permission, PermissionCallback granted,
                                      PermissionCallback denied) {
    auto& s = S();
    // An index rather than a pointer, because later requests may reallocate the list before the
    // answer arrives.
    const size_t index = s.requests.size();
    s.requests.push_back({permission, false, false});
    const PermissionAnswer mode = s.settings.permission;
    // Answers without a dialog: Grant and Deny directly, Ask by grantWhenHeadless when no prompter
    // is set.
    if (mode != PermissionAnswer::Ask || !s.prompter) {
        const bool yes = mode == PermissionAnswer::Grant ||
                         (mode == PermissionAnswer::Ask && s.settings.grantWhenHeadless);
        sd::PostLater([index, yes, granted, denied] { Answer(index, yes, granted, denied); });
        return;
    }
    // The dialog opens on the next frame, not inside the caller's code.
    PermissionPrompter prompter = s.prompter;
    sd::PostLater([index, permission, prompter, granted, denied] {
        // Shared by all copies of the callback, so only the first answer counts however often the
        // prompter calls back.
        auto once = std::make_shared<bool>(false);
        // Taken when the dialog opens; an answer given after the generation has changed is
        // dropped.
        const uint64_t gen = sd::Generation();
        prompter(permission, [=](bool yes) {
            if (*once || gen != sd::Generation()) return;
            *once = true;
            sd::PostLater([=] { Answer(index, yes, granted, denied); });
        });
    });
}

void DeviceProfile::SetPermissionPrompter(PermissionPrompter prompter) {
    S().prompter = std::move(prompter);
}
void DeviceProfile::SetPermissionAnswer(PermissionAnswer answer) {
    S().settings.permission = answer;
}
const std::vector<PermissionRequest>& DeviceProfile::PermissionRequests() {
    return S().requests;
}

bool DeviceProfile::OpenUrl(const std::string& url) {
    const std::string scheme = sd::UrlScheme(url);
    bool ok = (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
              url.compare(scheme.size(), 3, "://") == 0;
    // Refuses spaces and control characters; bytes above 0x7f pass.
    for (unsigned char c : url) ok = ok && c > 0x20 && c != 0x7f;
    if (!ok) {
        Log::Warning("refused to open address " + SanitizeForLog(url));
        return false;
    }
    // Recorded before the launch, so the list also holds addresses whose launch failed.
    S().opened.push_back(url);
    return ProcessLauncher::Launch({"xdg-open", url});
}

const std::vector<std::string>& DeviceProfile::OpenedUrls() {
    return S().opened;
}

}  // namespace eng
