/*
 * Brings up the tracking services on one persistent object and carries the start-up from stored
 * settings to the first analytics events. Initialize loads the data, counts the launch and adds
 * the service components, then starts a coroutine that waits for the dependency result. That
 * result passes through HandleFirebaseInitialized, which raises the event and prepares the remote
 * configuration's key list before the remote sequence may begin. The activity record stays in
 * memory in between and reaches PlayerPrefs on pause, on quit or when SaveData is called.
 */
#include "services/VelaFirebase.h"

#include <string>

#include "platform/Guard.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/DeviceProfile.h"
#include "services/ValueText.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConst.h"
#include "services/VelaDebugLog.h"
#include "services/VelaFirebaseData.h"
#include "services/VelaLevelTracking.h"
#include "services/VelaRemoteConfig.h"

using VelaToolKit::VelaDebugLog;

// Creating the component does not start anything: Initialize still has to be called on the result.
VelaFirebase* VelaFirebase::Instance() {
    if (!instance) {
        eng::GameObject* obj = eng::GameObject::Create("VelaFirebase");
        eng::SceneManager::DontDestroyOnLoad(obj);
        go = obj;
        instance = obj->AddComponent<VelaFirebase>();
    }
    return instance.get();
}

// This and the three accessors below look at the static reference directly instead of calling
// Instance(), so asking for a service does not create the bootstrap object as a side effect.
VelaAnalytics* VelaFirebase::Analytics() {
    return instance ? instance->analytics.get() : nullptr;
}
VelaToolKit::VelaRemoteConfig* VelaFirebase::RemoteConfig() {
    return instance ? instance->remoteConfig.get() : nullptr;
}
VelaToolKit::VelaAdjust* VelaFirebase::Adjust() {
    return instance ? instance->adjust.get() : nullptr;
}
VelaLevelTracking* VelaFirebase::LevelTracking() {
    return instance ? instance->levelTracking.get() : nullptr;
}

void VelaFirebase::Initialize() {
    // The flag is static, so it also stops a second component from running the sequence again.
    if (initialized) return;
    VelaCommon::Instance()->Initialize();
    initialized = true;
    TimeStart = eng::Time::time();

    ImportData();
    enableFirebase = firebaseSettings.enableFirebase;
    enableRemoteConfig = firebaseSettings.enableRemoteConfig;
    enableAnalytics = firebaseSettings.enableAnalytics;
    enableFCM = firebaseSettings.enableFCM;
    // DisableAllDebugLog overrules the settings' debugMode. The result is handed to three
    // components below as a copy, so changing enableDebug later does not reach them.
    enableDebug = !VelaCommonConst::DisableAllDebugLog && firebaseSettings.debugMode;

    // Needs the record that ImportData has just put in place, and must run before the coroutine,
    // whose closing step reads the first-open and day-change flags set here.
    CalculateUserActive();

    eng::GameObject* obj = gameObject();
    analytics = obj->AddComponent<VelaAnalytics>();
    analytics->EnableAnalytics = firebaseSettings.enableAnalytics;
    analytics->EnableDebug = enableDebug;
    remoteConfig = obj->AddComponent<VelaToolKit::VelaRemoteConfig>();
    remoteConfig->EnableRemoteConfig = firebaseSettings.enableRemoteConfig;
    remoteConfig->EnableDebug = enableDebug;
    adjust = obj->AddComponent<VelaToolKit::VelaAdjust>();
    adjust->customAdjustEvents = firebaseSettings.CustomAdjustEvents;
    adjust->EnableAdjust = firebaseSettings.enableAdjust;
    adjust->enableDebug = enableDebug;
    levelTracking = obj->AddComponent<VelaLevelTracking>();

    // Comes last because the coroutine uses analytics and remoteConfig without a null check.
    StartCoroutine(CheckDependency());
}

// Afterwards userActiveData holds a record in every case, which CalculateUserActive relies on when
// it dereferences it.
void VelaFirebase::ImportData() {
    userActiveData.reset();
    if (eng::PlayerPrefs::HasKey(kUserActiveKey))
        userActiveData =
            VelaToolKit::UserActiveData::FromText(eng::PlayerPrefs::GetString(kUserActiveKey));
    // A damaged or wrongly typed record starts a fresh one.
    if (!userActiveData) userActiveData = VelaToolKit::UserActiveData{};

    firebaseSettings = {};
    bool loaded = false;
    if (auto json = eng::Resources::LoadJson("FirebaseSettingsData")) {
        try {
            eng::json::FromJson(*json, firebaseSettings);
            loaded = true;
        } catch (const std::exception&) {
            // Parsing may have filled some fields before it threw, so the settings go back to
            // their defaults as a whole. A missing resource and an unreadable one then end in the
            // same error line.
            firebaseSettings = {};
        }
    }
    if (!loaded) eng::Log::Error("Not Found Firebase Setting: FirebaseSettingsData");
}

// Counts days played, not days elapsed. With 10 May stored, a launch on 10 May adds a session and
// no day; one on 15 May adds a session and a single day; one on 9 May adds a session and keeps 10
// May. The very first launch sets both flags but leaves UserActiveDay at the record's initial
// value.
void VelaFirebase::CalculateUserActive() {
    VelaToolKit::UserActiveData& d = *userActiveData;
    d.UserActiveSession += 1;
    // Days are compared as local calendar dates, so a change of time zone
    // or daylight saving between launches counts no day twice.
    const eng::DateTime today = eng::WallClock::Now().Date();
    const bool first = !d.HasLastActive();
    const bool later = !first && today.DayNumber() > d.LastActiveDateTime.DayNumber();
    if (later) {
        d.UserActiveDay += 1;
        IsUserActiveDayChange = true;
    }
    if (first) {
        IsUserActiveDayChange = true;
        IsUserFirstOpen = true;
    }
    // A clock set back keeps the later stored day, so that day is not
    // counted again when the clock is put right.
    if (first || later || today.DayNumber() == d.LastActiveDateTime.DayNumber()) {
        d.LastActiveDateTime = today;
        d.LastActiveUtcOffset = eng::WallClock::UtcOffsetSeconds();
    }
    if (enableDebug)
        VelaDebugLog::LogDebug("[User Active] Session " + std::to_string(d.UserActiveSession) +
                               ", Day " + std::to_string(d.UserActiveDay));
}

eng::Routine VelaFirebase::CheckDependency() {
    if (enableFirebase) {
        if (enableDebug) VelaDebugLog::LogDebugGameProces("Firebase", "Start");
        // The answer may come after the component is gone; the callback then finds the reference
        // empty and drops it.
        eng::Ref<VelaFirebase> self(this);
        eng::FirebaseApp::CheckAndFixDependenciesAsync([self](eng::DependencyStatus status) {
            if (self) self->OnDependencyChecked(status);
        });
    } else {
        IsCheckDependencyFirebaseDone = true;
        HandleFirebaseInitialized(false);
    }
    // The wait polls a flag, so the callback, the disabled branch and DebugFetchDone can each
    // release it.
    co_await eng::WaitUntil([this] { return IsCheckDependencyFirebaseDone; });

    if (IsFirebaseInitialized) {
        if (enableFCM) {
            if (enableDebug)
                VelaDebugLog::LogDebugGameProces("Firebase Messaging", "Initialize done");
            HookMessaging();
        }
        if (enableAnalytics) {
            if (enableDebug)
                VelaDebugLog::LogDebugGameProces("Firebase Analytics", "Initializedone");
            analytics->LoadingStart();
        }
    } else {
        // Without Firebase no fetch will follow, so the remote sequence is closed here; otherwise
        // code waiting for OnRemoteFetchDoneEvent would wait for ever.
        remoteConfig->SetFetchDone();
    }
    LogAnalyticsEventBase();
}

void VelaFirebase::OnDependencyChecked(eng::DependencyStatus status) {
    if (status != eng::DependencyStatus::Available) {
        if (enableDebug)
            VelaDebugLog::LogDebug(std::string("Could not resolve all Firebase dependencies: ") +
                                   eng::ToString(status));
        HandleFirebaseInitialized(false);
    } else {
        if (enableDebug) VelaDebugLog::LogDebug("Firebase initialized success!");
        // Must precede InitializeRemote, which registers defaults from the key list that this call
        // builds.
        HandleFirebaseInitialized(true);
        analytics->IsFirebaseInitialized = true;
        remoteConfig->IsFirebaseInitialized = true;
        remoteConfig->InitializeRemote();
    }
    // Set last, so the waiting coroutine goes on only once the services have been marked ready.
    IsCheckDependencyFirebaseDone = true;
}

void VelaFirebase::HandleFirebaseInitialized(bool flag) {
    // Stored before the event is raised, so a subscriber that reads the field sees the new result.
    IsFirebaseInitialized = flag;
    // A throwing subscriber must not stall the start-up: the remote
    // sequence and the done event still follow.
    if (!OnFirebaseInitializedEvent.empty())
        eng::Guard("OnFirebaseInitializedEvent", [&] { OnFirebaseInitializedEvent(flag); });
    if (enableDebug)
        VelaDebugLog::LogDebugGameProces(
            "Firebase", std::string("Firebase Initialized: ") + VelaToolKit::ValueText::Bool(flag));
    // Runs after a failure too, so the custom getters can answer with the built-in values even
    // without Firebase.
    remoteConfig->Initialize();
}

void VelaFirebase::HookMessaging() {
    eng::Ref<VelaFirebase> self(this);
    // The token itself is never written anywhere.
    tokenHandle_ = eng::FirebaseMessaging::AddTokenReceived([self](const std::string&) {
        if (self && self->enableDebug) VelaDebugLog::LogDebug("Received Registration Token");
    });
    messageHandle_ =
        eng::FirebaseMessaging::AddMessageReceived([self](const eng::FirebaseMessage& message) {
            if (self && self->enableDebug)
                VelaDebugLog::LogDebug("Received a new message from: " + message.from);
        });
}

// The first launch sends both the first-open and the day event ahead of the session; a second
// launch on the same day starts with the session event.
void VelaFirebase::LogAnalyticsEventBase() {
    if (IsUserFirstOpen) analytics->CampaignFirstOpen();
    if (IsUserActiveDayChange) analytics->CampaignDay();
    analytics->CampaignSession();
    analytics->GeneralUserActive();
    analytics->SetPropertyUserActive();
}

// Does nothing before Initialize has added the remote component or once the check is done. Setting
// both flags also lets the coroutine in CheckDependency continue on its success branch.
void VelaFirebase::DebugFetchDone() {
    if (IsCheckDependencyFirebaseDone || !remoteConfig) return;
    IsCheckDependencyFirebaseDone = true;
    IsFirebaseInitialized = true;
    if (enableDebug) VelaDebugLog::LogDebug("Firebase Debug initialized success!");
    remoteConfig->InitializeRemote();
}

void VelaFirebase::RequestNotificationPermissionsAndroid13() {
    VelaToolKit::VelaRemoteConfig* rc = remoteConfig.get();
    CheckVersionAndroid(rc && rc->NotificationPermissionsAndroid);
}

void VelaFirebase::CheckVersionAndroid(bool enabled) {
    // A disabled switch returns before the marker is written, so a later call with the switch on
    // can still ask.
    if (!enabled || VelaToolKit::VelaFirebaseData::requestPermissionAndroid13()) return;
    // The first attempt counts, also on devices that are never asked.
    VelaToolKit::VelaFirebaseData::SetrequestPermissionAndroid13(true);
    // POST_NOTIFICATIONS is a runtime permission from API level 33 on; at 32 and below there is
    // nothing to request.
    if (!eng::DeviceProfile::IsAndroid() || GetSDKLevel() <= 32) return;
    if (analytics) analytics->LogEvent("permission_view");
    eng::Ref<VelaFirebase> self(this);
    eng::DeviceProfile::RequestPermission(
        kNotificationPermission,
        [self](const std::string& permission) {
            if (self && self->analytics) self->analytics->LogEvent("allow_access_click");
            eng::Log::Info(permission + " PermissionCallbacks_PermissionGranted ++");
        },
        [self](const std::string& permission) {
            if (self && self->analytics) self->analytics->LogEvent("not_allow_click");
            eng::Log::Info(permission + " PermissionCallbacks_PermissionDenied ++");
        });
}

int VelaFirebase::GetSDKLevel() {
    return eng::DeviceProfile::ApiLevel();
}

void VelaFirebase::SaveData() {
    // Before the data is loaded there is nothing to write, and the stored record stays as it is.
    if (!userActiveData) return;
    eng::PlayerPrefs::SetString(kUserActiveKey, userActiveData->ToText());
}

void VelaFirebase::OnApplicationPause(bool pause) {
    // Saved on entering the pause, since a mobile system may end a paused app without a quit call.
    if (pause) SaveData();
}

void VelaFirebase::OnApplicationQuit() {
    SaveData();
}

void VelaFirebase::OnDestroy() {
    // A zero handle means that messaging was not hooked. Both are cleared below, so a repeated
    // call removes nothing twice.
    if (tokenHandle_) eng::FirebaseMessaging::RemoveTokenReceived(tokenHandle_);
    if (messageHandle_) eng::FirebaseMessaging::RemoveMessageReceived(messageHandle_);
    tokenHandle_ = messageHandle_ = 0;
}

void VelaFirebase::ResetForTests() {
    instance = nullptr;
    initialized = false;
    go = nullptr;
}

ENG_REGISTER_COMPONENT(VelaFirebase);
