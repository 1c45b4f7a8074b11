#pragma once
// Firebase's start-up check. The result and how many frames it takes come
// from the device profile (available after one frame by default).
#include <functional>
#include <optional>
#include <string>

namespace eng {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};

const char* ToString(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(const std::string& name);

class FirebaseApp {
  public:
    // The continuation runs on the main loop, firebaseDelayFrames frames later.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Control: the answer of later checks.
    static void SetDependencyResult(DependencyStatus status, int delayFrames = 1);
    static int CheckCount();
    static void Reset();
};

}  // namespace eng
