#pragma once
// The tracking bootstrap: starts the toolkit host, loads the tracking
// settings, counts launches and play days, adds the analytics,
// remote-configuration, Adjust and level-tracking components, runs the
// Firebase dependency check and raises the two one-shot start-up events.
#include <optional>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/FirebaseMessaging.h"
#include "services/FirebaseSettings.h"
#include "services/UserActiveData.h"

class VelaAnalytics;
class VelaLevelTracking;
namespace VelaToolKit {
class VelaAdjust;
class VelaRemoteConfig;
}  // namespace VelaToolKit

class VelaFirebase : public eng::Behaviour {
  public:
    // The bootstrap component; the first call makes the "VelaFirebase"
    // object, kept across scene loads.
    static VelaFirebase* Instance();
    // The service components of the existing instance (null before
    // Initialize ran).
    static VelaAnalytics* Analytics();
    static VelaToolKit::VelaRemoteConfig* RemoteConfig();
    static VelaToolKit::VelaAdjust* Adjust();
    static VelaLevelTracking* LevelTracking();

    // The start-up sequence; runs once per process.
    void Initialize();
    // Asks for the notification permission, once per install.
    void RequestNotificationPermissionsAndroid13();
    // Writes the user-activity record (when one is loaded).
    void SaveData();
    void OnAppInactive() { SaveData(); }
    // The Android API level.
    static int GetSDKLevel();
    // Marks the check done and successful and starts the remote sequence.
    void DebugFetchDone();

    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Fires once: the dependency check's result.
    eng::Event<bool> OnFirebaseInitializedEvent;
    // Fires once, when the remote sequence is done one way or another.
    eng::Event<> OnRemoteFetchDoneEvent;

    bool IsFirebaseInitialized = false;
    bool IsCheckDependencyFirebaseDone = false;
    bool enableDebug = false;
    bool enableFirebase = false;
    bool enableRemoteConfig = false;
    bool enableAnalytics = false;
    bool enableFCM = false;
    eng::Ref<VelaLevelTracking> levelTracking;
    eng::Ref<VelaAnalytics> analytics;
    eng::Ref<VelaToolKit::VelaRemoteConfig> remoteConfig;
    eng::Ref<VelaToolKit::VelaAdjust> adjust;
    std::optional<VelaToolKit::UserActiveData> userActiveData;
    VelaToolKit::FirebaseSettings firebaseSettings;
    bool IsUserActiveDayChange = false;
    bool IsUserFirstOpen = false;
    double TimeStart = 0;  // game time at initialisation

    static inline eng::Ref<VelaFirebase> instance;
    static inline bool initialized = false;
    static inline eng::Ref<eng::GameObject> go;

    static constexpr const char* kUserActiveKey = "VelaFirebaseUserActive";
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

    // Back to the state of a fresh process (tests); objects are the engine's.
    static void ResetForTests();

  private:
    void ImportData();
    void CalculateUserActive();
    eng::Routine CheckDependency();
    void OnDependencyChecked(eng::DependencyStatus status);
    void HandleFirebaseInitialized(bool flag);
    void HookMessaging();
    void LogAnalyticsEventBase();
    void CheckVersionAndroid(bool enabled);

    eng::FirebaseMessaging::Handle tokenHandle_ = 0;
    eng::FirebaseMessaging::Handle messageHandle_ = 0;
};
