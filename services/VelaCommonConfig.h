#pragma once
// Connectivity settings shared by the toolkit's probe and the ad layer's own.
#include <string>
#include <vector>

class VelaCommonConfig {
  public:
    static inline float MinIntervalCheckInternetConnection = 5;  // seconds
    // Probe addresses; the remote configuration and the ad layer use the first.
    static inline std::vector<std::string> DomainsCheckInternet = {"https://www.google.com"};
    // Off until VelaCommon::Initialize copies the settings.
    static inline bool EnableNetworkReachable = false;
    static inline bool EnableInternetConnection = false;
    static inline int IntervalCheckInternetConnection = 0;  // seconds

    // Back to the values of a fresh process (tests).
    static void ResetForTests();
};
