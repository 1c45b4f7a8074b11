/*
 * Answers two telephony country-code queries from the engine's device profile, behind classes
 * shaped like Android's activity and system services. AndroidUtil hands out one cached activity,
 * the activity gives a service by name, and the service picks the profile call by method name.
 */
#include "services/AndroidUtil.h"

#include <stdexcept>

#include "platform/services/DeviceProfile.h"

std::string AndroidActivity::Service::CallString(const std::string& method) const {
    if (name_ == "phone") {
        if (method == "getSimCountryIso") return eng::DeviceProfile::SimCountryIso();
        if (method == "getNetworkCountryIso") return eng::DeviceProfile::NetworkCountryIso();
    }
    throw std::runtime_error("no method " + method + " on the " + name_ + " service");
}

AndroidActivity::Service AndroidActivity::GetSystemService(const std::string& name) const {
    if (name != "phone") throw std::runtime_error("no system service " + name);
    return Service(name);
}

const AndroidActivity& AndroidUtil::Activity() {
    // The platform is tested only while the cache is empty; a throw stores nothing, so the next
    // call tests again.
    if (!activity) {
        if (!eng::DeviceProfile::IsAndroid())
            throw std::runtime_error("currentActivity: not running on Android");
        activity.emplace();
    }
    return *activity;
}
