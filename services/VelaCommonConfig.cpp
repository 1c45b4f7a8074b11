/*
 * Puts the connectivity settings back; these values must match the header's initialisers.
 */
#include "services/VelaCommonConfig.h"

void VelaCommonConfig::ResetForTests() {
    MinIntervalCheckInternetConnection = 5;
    DomainsCheckInternet = {"https://www.google.com"};
    EnableNetworkReachable = false;
    EnableInternetConnection = false;
    IntervalCheckInternetConnection = 0;
}
