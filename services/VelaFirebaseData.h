#pragma once
// The tracking toolkit's own stored values, each under the key named after it.
#include <string>

namespace VelaToolKit {

enum class VelaFirebaseDataKey {
    requestPermissionAndroid13 = 0,
    propertyDay = 1,
    propertySession = 2,
    propertyLevel = 3,
    propertyMode = 4,
    VelaFirebaseUserActive = 5,
};

// The key text (the member's name).
const char* ToString(VelaFirebaseDataKey key);

class VelaFirebaseData {
  public:
    // Stored as an int; true only when it is 1.
    static bool requestPermissionAndroid13();
    static void SetrequestPermissionAndroid13(bool value);
    static int propertyDay();  // -1 when never set
    static void SetpropertyDay(int value);
    static int propertySession();
    static void SetpropertySession(int value);
    static int propertyLevel();
    static void SetpropertyLevel(int value);
    static std::string propertyMode();
    static void SetpropertyMode(const std::string& value);
};

}  // namespace VelaToolKit
