/*
 * Reads the share settings and builds the store link from them, falling back to defaults instead
 * of failing.
 */
#include "editor/ShareSettings.h"

#include <exception>

#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Resources.h"

ShareSettings ShareSettings::Load() {
    ShareSettings settings;
    auto asset = eng::Resources::LoadJson(kAssetPath);
    if (!asset) {
        eng::Log::Error(std::string("ShareSettings: no settings asset \"") + kAssetPath + "\"");
        return settings;
    }
    try {
        eng::json::FromJson(*asset, settings);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ShareSettings: ") + e.what());
        // Some fields may already be filled when parsing throws, so a fresh object replaces the
        // half-read one.
        return ShareSettings{};
    }
    return settings;
}

std::string ShareSettings::StoreLink() const {
    // Works on a copy; trailing slashes are cut so that the path's own leading slash is not
    // doubled.
    std::string host = StoreAddress;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/store/apps/details?id=" + ApplicationIdentifier;
}
