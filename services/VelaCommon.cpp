/*
 * Hosts the toolkit's settings and connectivity state on one object that outlives scene loads.
 * Initialize loads the settings asset and copies it into the static switches that logging and the
 * connectivity checks read. Update then runs a check about once a second of game time; a probe's
 * answer comes back through HandleConnectionResult into connectionResult, which
 * IsInternetAvailability reports. Until Initialize has copied the settings, reachability checking
 * is off by default and the internet counts as available.
 */
#include "services/VelaCommon.h"

#include <algorithm>
#include <string>

#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/services/HttpClient.h"
#include "services/ConnectionManager.h"
#include "services/VelaCommonCanvas.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaDebugLog.h"

using VelaToolKit::ConnectionResult;

VelaCommon* VelaCommon::Instance() {
    if (!instance) {
        eng::GameObject* obj = eng::GameObject::Create("VelaCommon");
        eng::SceneManager::DontDestroyOnLoad(obj);
        go = obj;
        instance = obj->AddComponent<VelaCommon>();
        // A missing layout leaves ui null, and UI does not try again while the instance exists.
        if (eng::GameObject* canvas = eng::Layouts::Instantiate(kCanvasLayout, obj))
            ui = canvas->GetComponent<VelaCommonCanvas>();
    }
    return instance.get();
}

VelaCommonCanvas* VelaCommon::UI() {
    if (!instance) Instance();
    return ui.get();
}

void VelaCommon::Initialize() {
    if (initialized) return;
    // Written before the switches are read, so it appears in every build.
    LogDebugGameProces("Common", "Initialize Helper");
    // Set before the load, so a failed import is not retried by a later call.
    initialized = true;
    ImportData();
    VelaCommonConst::EnableProductBuild = commonSettings.EnableProductBuild;
    // A product build overrides the three separate switches: an asset with DisableAllDebugLog
    // false still ends with toolkit logs off.
    if (commonSettings.EnableProductBuild) {
        VelaCommonConst::DisableAllDebugLog = true;
        VelaCommonConst::DisableAllDebugMode = true;
        VelaCommonConst::DisableInGameDebug = true;
    } else {
        VelaCommonConst::DisableAllDebugLog = commonSettings.DisableAllDebugLog;
        VelaCommonConst::DisableAllDebugMode = commonSettings.DisableAllDebugMode;
        VelaCommonConst::DisableInGameDebug = commonSettings.DisableInGameDebug;
    }
    VelaCommonConst::PolicyLink = commonSettings.PolicyLink;
    VelaCommonConst::TermOfService = commonSettings.TermOfService;
    VelaCommonConst::PackageNameIOS = commonSettings.PackageNameIOS;
    VelaCommonConfig::EnableNetworkReachable = commonSettings.EnableCheckNetworkReachability;
    VelaCommonConfig::EnableInternetConnection = commonSettings.EnableCheckInternetConnection;
    VelaCommonConfig::IntervalCheckInternetConnection = commonSettings.IntervalCheckConnection;
    // An empty list keeps the built-in address, so there is still one to use.
    if (!commonSettings.DomainsCheckInternet.empty())
        VelaCommonConfig::DomainsCheckInternet = commonSettings.DomainsCheckInternet;
    connectionResult = ConnectionResult::Working;
}

void VelaCommon::ImportData() {
    // A missing or damaged asset leaves the built-in defaults in force.
    commonSettings = {};
    auto json = eng::Resources::LoadJson("CommonSettingsData");
    bool loaded = false;
    if (json) {
        try {
            eng::json::FromJson(*json, commonSettings);
            loaded = true;
        } catch (const std::exception&) {
            // The parse may have filled some fields before it threw; clearing them avoids running
            // on a mix of asset and default values.
            commonSettings = {};
        }
    }
    if (!loaded) eng::Log::Error("Not Found Common Setting. Go to OrvoPlugins > Setting!");
}

// Answers from the last stored result without starting a check or creating the host; with no host
// yet, the answer is true.
bool VelaCommon::IsInternetAvailability() {
    if (!VelaCommonConfig::EnableNetworkReachable) return true;
    return !instance || instance->connectionResult == ConnectionResult::Working;
}

// The probe's minimum spacing still applies here, so a call soon after the last probe starts no
// new one.
void VelaCommon::ForceCheckInternetConnection() {
    HandleCheckInternet();
}

void VelaCommon::LogDebug(std::string_view msg) {
    if (VelaCommonConst::DisableAllDebugLog) return;
    eng::Log::Info("[OrvoCommon] " + std::string(msg));
}

void VelaCommon::LogDebugGameProces(std::string_view logname, std::string_view msg) {
    if (VelaCommonConst::DisableAllDebugLog) return;
    VelaToolKit::VelaDebugLog::LogDebugGameProces(logname, msg);
}

void VelaCommon::HandleConnectionResult(ConnectionResult result) {
    LogDebug(std::string("==> Handle Connection Result ") + VelaToolKit::ToString(result));
    connectionResult = result;
}

// The frame's time is added after the test: with 0.4 s frames the sum reaches 1.2 on the third,
// and the fourth runs the check.
void VelaCommon::Update() {
    // Game time: a time scale of 0 halts the checks with the game.
    if (_tickOne >= 1) {
        _tickOne = 0;
        HandleCheckInternet();
    }
    _tickOne += eng::Time::deltaTime();
}

void VelaCommon::HandleCheckInternet() {
    if (!VelaCommonConfig::EnableNetworkReachable) return;
    if (!eng::HttpClient::NetworkReachable()) {
        HandleConnectionResult(ConnectionResult::NetworkCardDisabled);
        return;
    }
    if (!VelaCommonConfig::EnableInternetConnection) {
        // Without probes a reachable network is the only evidence there is;
        // a card reported off earlier must not keep the game offline.
        if (connectionResult != ConnectionResult::Working)
            HandleConnectionResult(ConnectionResult::Working);
        return;
    }
    const float minimum = VelaCommonConfig::MinIntervalCheckInternetConnection;
    // Any result but Working shortens the wait to the minimum, so recovery is noticed sooner. With
    // a minimum of 5, an interval of 30 gives 30 while working and 5 otherwise; an interval of 0
    // gives 5.
    const float wait =
        connectionResult != ConnectionResult::Working
            ? minimum
            : std::max(float(VelaCommonConfig::IntervalCheckInternetConnection), minimum);
    const double now = eng::Time::time();
    // The small tolerance lets a difference rounded just under the wait still count.
    if (now - lastTimeCheckInternetConnection + 1e-6 >= wait) {
        eng::Ref<VelaCommon> self(this);
        VelaToolKit::ConnectionManager::Instance()->CheckConnection(
            [self](ConnectionResult result) {
                if (self) self->HandleConnectionResult(result);
            });
        // Spacing runs from the probe's start, not from its answer.
        lastTimeCheckInternetConnection = now;
    }
}

// Only the static references and the flag are cleared; the switches in VelaCommonConfig and
// VelaCommonConst have their own resets.
void VelaCommon::ResetForTests() {
    ui = nullptr;
    instance = nullptr;
    initialized = false;
    go = nullptr;
}

ENG_REGISTER_COMPONENT(VelaCommon);
