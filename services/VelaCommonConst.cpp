/*
 * Turns the four switches off and empties the three strings, as at startup.
 */
#include "services/VelaCommonConst.h"

void VelaCommonConst::ResetForTests() {
    EnableProductBuild = false;
    DisableAllDebugMode = false;
    DisableAllDebugLog = false;
    DisableInGameDebug = false;
    PolicyLink.clear();
    TermOfService.clear();
    PackageNameIOS.clear();
}
