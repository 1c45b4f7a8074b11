#pragma once
// The toolkit's run-long host: common settings, debug switches, the toolkit
// canvas and the connectivity state. Created on first use; both the tracking
// bootstrap and the ad layer initialise it, only the first call counts.
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "services/CommonSettings.h"
#include "services/ConnectionResult.h"

class VelaCommonCanvas;

class VelaCommon : public eng::Behaviour {
  public:
    // The host component; the first call makes the "VelaCommon" object (kept
    // across scene loads) with the toolkit canvas under it.
    static VelaCommon* Instance();
    // The toolkit canvas (null when its layout is missing).
    static VelaCommonCanvas* UI();

    // Runs once per process: loads the settings and copies the switches.
    void Initialize();
    // True while reachability checking is off or the last check found the
    // internet working.
    static bool IsInternetAvailability();
    // One connectivity check now, as the per-second tick runs it.
    void ForceCheckInternetConnection();
    void CreateInstance() {}

    // "[OrvoCommon] " + msg, unless toolkit logs are off.
    static void LogDebug(std::string_view msg);
    // The green tagged line, unless toolkit logs are off.
    static void LogDebugGameProces(std::string_view logname, std::string_view msg);

    void HandleConnectionResult(VelaToolKit::ConnectionResult result);

    void Update() override;

    VelaToolKit::CommonSettings commonSettings;
    VelaToolKit::ConnectionResult connectionResult = VelaToolKit::ConnectionResult::Working;
    double lastTimeCheckInternetConnection = 0;  // game time of the last probe start
    float _tickOne = 0;                          // seconds towards the next check

    static inline eng::Ref<VelaCommonCanvas> ui;
    static inline eng::Ref<VelaCommon> instance;
    static inline bool initialized = false;
    static inline eng::Ref<eng::GameObject> go;

    // Back to the state of a fresh process (tests); objects are the engine's.
    static void ResetForTests();

    // Resource path of the canvas layout.
    static constexpr const char* kCanvasLayout = "Vela/VelaCommonCanvas";

  private:
    void ImportData();
    void HandleCheckInternet();
};
