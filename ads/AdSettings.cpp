/*
 * Reads the settings asset and finds a network's entries in it. Load hands the parsed JSON to
 * FromJson, which overlays it on a default-built object and then repairs the four enumeration
 * fields. The lookups scan from the front, so with duplicate entries the first one wins.
 */
#include "ads/AdSettings.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace VelaToolKit {
namespace {

// An enumeration field that names no member falls back to the new asset's value.
template <class E>
void KeepMember(E& field, E fallback, const char* name) {
    if (IsMember(field)) return;
    // Logged before the assignment below, because the message prints the bad value.
    eng::Log::Warning(std::string("AdSettingsData: ") + name + " " + ToString(field) +
                      " names no member; using " + ToString(fallback));
    field = fallback;
}

}  // namespace

MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) {
    // The result points into the vector, so a caller can change the entry in place; adding entries
    // may invalidate it.
    for (auto& m : mediationSettings)
        if (m.advertiser == advertiser) return &m;
    return nullptr;
}

std::vector<PlatformSettings> AdSettings::GetPlaftormSettings(
    SupportedAdvertisers advertiser) const {
    const AdvertiserSettings* s = FindAdvertiserSettings(advertiser);
    return s ? s->platformSettings : std::vector<PlatformSettings>{};
}

const AdvertiserSettings* AdSettings::FindAdvertiserSettings(
    SupportedAdvertisers advertiser) const {
    for (const auto& s : advertiserSettings)
        if (s.advertiser == advertiser) return &s;
    return nullptr;
}

std::shared_ptr<AdSettings> AdSettings::FromJson(const eng::json::Json& j) {
    if (!j.is_object()) return nullptr;
    auto settings = std::make_shared<AdSettings>();
    eng::json::FromJson(j, *settings);
    // A second default-built object supplies the fallbacks, so they follow the initializers in the
    // header.
    const AdSettings fresh;
    KeepMember(settings->bannerType, fresh.bannerType, "bannerType");
    KeepMember(settings->bannerPosition, fresh.bannerPosition, "bannerPosition");
    KeepMember(settings->loadAdsType, fresh.loadAdsType, "loadAdsType");
    KeepMember(settings->mrecPosition, fresh.mrecPosition, "mrecPosition");
    return settings;
}

std::shared_ptr<AdSettings> AdSettings::Load(std::string_view resource) {
    auto json = eng::Resources::LoadJson(resource);
    return json ? FromJson(*json) : nullptr;
}

}  // namespace VelaToolKit
