/*
 * Keeps a few tracking values in PlayerPrefs, with the enum member's name as the key text, so a
 * getter and its setter meet at the same entry. Nothing is cached, and changing a key text would
 * leave values that are already stored unread.
 */
#include "services/VelaFirebaseData.h"

#include "platform/PlayerPrefs.h"

namespace VelaToolKit {

using eng::PlayerPrefs;
using K = VelaFirebaseDataKey;

const char* ToString(VelaFirebaseDataKey key) {
    switch (key) {
        case K::requestPermissionAndroid13:
            return "requestPermissionAndroid13";
        case K::propertyDay:
            return "propertyDay";
        case K::propertySession:
            return "propertySession";
        case K::propertyLevel:
            return "propertyLevel";
        case K::propertyMode:
            return "propertyMode";
        // The same text as VelaFirebase::kUserActiveKey, under which that class stores its
        // activity record; there is no accessor for it here.
        case K::VelaFirebaseUserActive:
            return "VelaFirebaseUserActive";
    }
    // Reached for a number outside the enum.
    return "";
}

// A missing entry reads as 0, so a fresh install counts as not yet asked.
bool VelaFirebaseData::requestPermissionAndroid13() {
    return PlayerPrefs::GetInt(ToString(K::requestPermissionAndroid13), 0) == 1;
}
void VelaFirebaseData::SetrequestPermissionAndroid13(bool value) {
    PlayerPrefs::SetInt(ToString(K::requestPermissionAndroid13), value ? 1 : 0);
}
int VelaFirebaseData::propertyDay() {
    return PlayerPrefs::GetInt(ToString(K::propertyDay), -1);
}
void VelaFirebaseData::SetpropertyDay(int value) {
    PlayerPrefs::SetInt(ToString(K::propertyDay), value);
}
// The default of -1 lets a caller tell a value that was not stored from a stored 0.
int VelaFirebaseData::propertySession() {
    return PlayerPrefs::GetInt(ToString(K::propertySession), -1);
}
void VelaFirebaseData::SetpropertySession(int value) {
    PlayerPrefs::SetInt(ToString(K::propertySession), value);
}
int VelaFirebaseData::propertyLevel() {
    return PlayerPrefs::GetInt(ToString(K::propertyLevel), -1);
}
void VelaFirebaseData::SetpropertyLevel(int value) {
    PlayerPrefs::SetInt(ToString(K::propertyLevel), value);
}
// A mode that was not stored and one stored as empty text read alike.
std::string VelaFirebaseData::propertyMode() {
    return PlayerPrefs::GetString(ToString(K::propertyMode), "");
}
void VelaFirebaseData::SetpropertyMode(const std::string& value) {
    PlayerPrefs::SetString(ToString(K::propertyMode), value);
}

}  // namespace VelaToolKit
