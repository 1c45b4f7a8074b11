#pragma once
// The phone the game believes it runs on: Android system values, country
// codes, the secure-settings device id, reachability, runtime permission
// answers, and opening a web address. Loaded from `--device FILE` (JSON):
//
//   { "platform": "android", "apiLevel": 34, "reachable": true, "online": true,
//     "simCountry": "us", "networkCountry": "us", "countryLookupFails": false,
//     "deviceId": "", "permission": "grant" | "deny" | "ask",
//     "permissionWhenHeadless": "grant" | "deny",
//     "firebaseDependency": "Available", "firebaseDelayFrames": 1,
//     "remoteConfigUrl": "", "remoteActivationDelay": 0 }
//
// Every key is optional. Without a deviceId, a random one is made once per
// data folder and kept there.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class PermissionAnswer { Grant, Deny, Ask };

struct DeviceSettings {
    bool android = true;
    int apiLevel = 34;
    bool reachable = true;  // the network card is on
    bool online = true;     // the internet answers
    std::string simCountry = "us";
    std::string networkCountry = "us";
    bool countryLookupFails = false;
    std::string deviceId;
    PermissionAnswer permission = PermissionAnswer::Grant;
    bool grantWhenHeadless = true;  // the "ask" answer when no dialog can be shown
    std::string firebaseDependency = "Available";
    int firebaseDelayFrames = 1;
    std::string remoteConfigUrl;
    double remoteActivationDelay = 0;  // real seconds
};

struct PermissionRequest {
    std::string permission;
    bool answered = false;
    bool granted = false;
};

class DeviceProfile {
  public:
    // Replaces the settings with the file's; on any error returns false with a
    // message and keeps the settings as they were.
    static bool Load(const std::string& path, std::string& error);
    static bool LoadJson(const std::string& text, std::string& error);
    static const DeviceSettings& Settings();
    static void SetSettings(const DeviceSettings& settings);
    static void Reset();

    static bool IsAndroid();
    static int ApiLevel();
    // Telephony country codes; throw std::runtime_error when lookups are set to fail.
    static std::string SimCountryIso();
    static std::string NetworkCountryIso();
    // Settings.Secure ANDROID_ID: 16 lower-case hex digits.
    static std::string DeviceId();

    static bool NetworkReachable();
    static bool InternetOnline();
    // Both the network card and the internet (the runner's offline/online).
    static void SetOnline(bool online);

    // Asks for a runtime permission. Exactly one of the callbacks runs, on a
    // later frame. In "ask" mode the prompter (the window's dialog) decides;
    // without one the headless answer of the profile is used.
    using PermissionCallback = std::function<void(const std::string& permission)>;
    static void RequestPermission(const std::string& permission, PermissionCallback granted,
                                  PermissionCallback denied);
    using PermissionPrompter = std::function<void(const std::string& permission,
                                                  std::function<void(bool granted)> answer)>;
    static void SetPermissionPrompter(PermissionPrompter prompter);
    static void SetPermissionAnswer(PermissionAnswer answer);
    static const std::vector<PermissionRequest>& PermissionRequests();

    // Opens an http or https address in the desktop's browser (window mode
    // only; otherwise recorded). Other schemes and malformed addresses are
    // refused (false).
    static bool OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace eng
