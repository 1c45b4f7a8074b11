/*
 * Holds the tracking switches, the rating and update numbers, and two tables of rows, and offers
 * them to a visitor by name. The rows have a Visit of their own, so a visitor can walk the whole
 * asset as a tree.
 */
#pragma once
// The tracking settings asset, "FirebaseSettingsData".
#include <string>
#include <vector>

#include "services/CustomAdjustEvent.h"
#include "services/CustomRemoteConfig.h"

namespace VelaToolKit {

struct FirebaseSettings {
    bool debugMode = false;
    bool enableFirebase = false;
    bool enableRemoteConfig = false;
    bool enableAnalytics = false;
    bool enableFCM = false;
    bool enableAppsFlyer = false;
    bool enableAppsFlyerPaidEvent = false;
    bool enableAppsFlyerAllEvent = false;
    bool enableAdjust = false;
    std::string adjustCSV;
    int versionForceUpdate = 0;
    int firstLevelShowRate = 0;
    int numberLevelBetweenShowRate = 0;
    bool enableTutorial = false;
    bool notificationPermissionsAndroid = false;
    std::vector<CustomRemoteConfig> CustomRemoteConfigs;
    std::vector<CustomAdjustEvent> CustomAdjustEvents;

    // Passes each field by mutable reference under its key, so one walk can read or fill the
    // settings. The keys are separate strings: renaming a member leaves its key as it was, and a
    // new field needs a line here to be seen.
    template <class V>
    void Visit(V& v) {
        v("debugMode", debugMode);
        v("enableFirebase", enableFirebase);
        v("enableRemoteConfig", enableRemoteConfig);
        v("enableAnalytics", enableAnalytics);
        v("enableFCM", enableFCM);
        v("enableAppsFlyer", enableAppsFlyer);
        v("enableAppsFlyerPaidEvent", enableAppsFlyerPaidEvent);
        v("enableAppsFlyerAllEvent", enableAppsFlyerAllEvent);
        v("enableAdjust", enableAdjust);
        v("adjustCSV", adjustCSV);
        v("versionForceUpdate", versionForceUpdate);
        v("firstLevelShowRate", firstLevelShowRate);
        v("numberLevelBetweenShowRate", numberLevelBetweenShowRate);
        v("enableTutorial", enableTutorial);
        v("notificationPermissionsAndroid", notificationPermissionsAndroid);
        // This and the next call pass whole vectors, so the visitor must accept a vector of
        // structs as well as bools, ints and text.
        v("CustomRemoteConfigs", CustomRemoteConfigs);
        v("CustomAdjustEvents", CustomAdjustEvents);
    }
};

}  // namespace VelaToolKit
