/*
 * Holds the common settings as plain fields with defaults and offers them to a visitor by name.
 * Visit is the one place that ties a field to its key, so the field list and the visit list have
 * to be kept in step.
 */
#pragma once
// The toolkit's common settings asset, "CommonSettingsData".
#include <string>
#include <vector>

namespace VelaToolKit {

struct CommonSettings {
    std::string GameID;
    std::string BuildInforUrl;
    bool EnableProductBuild = false;
    bool DisableAllDebugMode = false;
    bool DisableAllDebugLog = false;
    bool DisableInGameDebug = false;
    std::string PolicyLink;
    std::string TermOfService;
    std::string PackageNameIOS;
    std::string CustomNameBuild;
    std::string CustomPathBuild;
    bool EnableCheckNetworkReachability = true;
    bool EnableCheckInternetConnection = true;
    int IntervalCheckConnection = 30;  // seconds
    // Probe addresses; empty keeps the built-in one.
    std::vector<std::string> DomainsCheckInternet;

    // Hands the visitor a mutable reference to each field, so the same walk serves reading and
    // filling. A field the visitor leaves alone keeps its default, for example 30 for
    // IntervalCheckConnection. A field declared above but not named here is never seen by a
    // visitor.
    template <class V>
    void Visit(V& v) {
        v("GameID", GameID);
        v("BuildInforUrl", BuildInforUrl);
        v("EnableProductBuild", EnableProductBuild);
        v("DisableAllDebugMode", DisableAllDebugMode);
        v("DisableAllDebugLog", DisableAllDebugLog);
        v("DisableInGameDebug", DisableInGameDebug);
        v("PolicyLink", PolicyLink);
        v("TermOfService", TermOfService);
        v("PackageNameIOS", PackageNameIOS);
        v("CustomNameBuild", CustomNameBuild);
        v("CustomPathBuild", CustomPathBuild);
        v("EnableCheckNetworkReachability", EnableCheckNetworkReachability);
        v("EnableCheckInternetConnection", EnableCheckInternetConnection);
        v("IntervalCheckConnection", IntervalCheckConnection);
        v("DomainsCheckInternet", DomainsCheckInternet);
    }
};

}  // namespace VelaToolKit
