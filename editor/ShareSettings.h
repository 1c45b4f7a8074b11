#pragma once
// The settings asset "ShareSettingsData": where the shared picture's store
// link points.
#include <string>

struct ShareSettings {
    static constexpr const char* kAssetPath = "ShareSettingsData";

    // The store's web address, e.g. "https://play.google.com".
    std::string StoreAddress = "https://play.google.com";
    std::string ApplicationIdentifier;

    template <class V>
    void Visit(V& v) {
        v("StoreAddress", StoreAddress);
        v("ApplicationIdentifier", ApplicationIdentifier);
    }

    // The asset, or the defaults (with an error logged) when it is missing
    // or damaged.
    static ShareSettings Load();
    // StoreAddress + "/store/apps/details?id=" + ApplicationIdentifier.
    std::string StoreLink() const;
};
