#pragma once
// The test-device id both ad networks are handed: the MD5 of the device's
// Android id, as 32 upper-case hex digits.
#include <string>
#include <string_view>

namespace VelaToolKit {

class DeviceUtility {
  public:
    static std::string GetTestDeviceId();
    // The secure setting ANDROID_ID of the running device ("" off Android).
    static std::string GetAndroidId();
    // One byte per UTF-16 unit of the text; a unit of 128 or above becomes
    // '?'. The text is UTF-8; a malformed byte counts as one such unit.
    static std::string GetASCIIBytes(std::string_view text);
    // MD5 of the text's ASCII bytes, 32 lower-case hex digits.
    static std::string CalculateMD5Hash(std::string_view input);
};

}  // namespace VelaToolKit
