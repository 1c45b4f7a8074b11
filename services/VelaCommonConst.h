#pragma once
// Toolkit-wide switches, copied from the common settings by
// VelaCommon::Initialize. Every toolkit class that logs tests
// DisableAllDebugLog (or its own debug flag) first.
#include <string>

class VelaCommonConst {
  public:
    static inline bool EnableProductBuild = false;
    static inline bool DisableAllDebugMode = false;
    static inline bool DisableAllDebugLog = false;
    static inline bool DisableInGameDebug = false;
    static inline std::string PolicyLink;
    static inline std::string TermOfService;
    static inline std::string PackageNameIOS;

    // Back to the values of a fresh process (tests).
    static void ResetForTests();
};
