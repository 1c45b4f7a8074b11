/*
 * Simulates Firebase's dependency check with an answer taken from the device profile.
 * CheckAndFixDependenciesAsync turns the profile's status text into a DependencyStatus and posts
 * the callback for a later frame. SetDependencyResult writes to that same profile, so it changes
 * later checks but not one already posted.
 */
#include "platform/services/FirebaseApp.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
int g_checks = 0;
// ParseDependencyStatus searches this table, so a new enumerator must be added both here and in
// ToString before its name can be parsed.
constexpr DependencyStatus kAll[] = {DependencyStatus::Available,
                                     DependencyStatus::UnavailableDisabled,
                                     DependencyStatus::UnavailableInvalid,
                                     DependencyStatus::UnavailableMissing,
                                     DependencyStatus::UnavailablePermission,
                                     DependencyStatus::UnavailableUpdateRequired,
                                     DependencyStatus::UnavailableUpdating,
                                     DependencyStatus::UnavailableOther};
}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

// The match is exact, including case: "Available" parses, "available" gives nullopt.
std::optional<DependencyStatus> ParseDependencyStatus(const std::string& name) {
    for (DependencyStatus s : kAll)
        if (name == ToString(s)) return s;
    return std::nullopt;
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    g_checks++;
    const DeviceSettings& d = DeviceProfile::Settings();
    // Stays in force when the profile's text is unknown, so the caller still gets an answer, along
    // with a logged warning.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    if (auto parsed = ParseDependencyStatus(d.firebaseDependency))
        status = *parsed;
    else
        Log::Warning("firebase: unknown dependency status " + SanitizeForLog(d.firebaseDependency));
    // The status is captured by value, fixing the answer now. A delay of 0 or less becomes 1, so
    // the callback is not asked to run in the current frame.
    services_detail::PostLater(
        [status, done = std::move(done)] {
            if (done) done(status);
        },
        std::max(1, d.firebaseDelayFrames));
}

void FirebaseApp::SetDependencyResult(DependencyStatus status, int delayFrames) {
    // Edits a copy of the full settings so that the other profile fields keep their values.
    DeviceSettings d = DeviceProfile::Settings();
    d.firebaseDependency = ToString(status);
    d.firebaseDelayFrames = std::max(1, delayFrames);
    DeviceProfile::SetSettings(d);
}

int FirebaseApp::CheckCount() {
    return g_checks;
}
void FirebaseApp::Reset() {
    // Only the counter is cleared; a result set through SetDependencyResult stays in the profile.
    g_checks = 0;
}

}  // namespace eng
