#pragma once
// One network as the mediator holds it. Its mediation settings are the
// settings asset's own entry, so an order changed through the ad-order text
// stays changed for the rest of the run.
#include <utility>
#include <vector>

#include "ads/ICustomAds.h"
#include "ads/MediationSettings.h"
#include "ads/PlatformSettings.h"
#include "ads/SupportedAdTypes.h"
#include "ads/SupportedAdvertisers.h"

struct Advertiser {
    bool useGDPR = false;
    VelaToolKit::ICustomAds* advertiserScript = nullptr;  // a component of the mediator's object
    VelaToolKit::SupportedAdvertisers advertiser = VelaToolKit::SupportedAdvertisers::Admob;
    VelaToolKit::MediationSettings* mediationSettings = nullptr;
    std::vector<VelaToolKit::PlatformSettings> platformSettings;

    Advertiser(bool useGDPR_, VelaToolKit::ICustomAds* script,
               VelaToolKit::MediationSettings* mediation,
               std::vector<VelaToolKit::PlatformSettings> platforms)
        : useGDPR(useGDPR_),
          advertiserScript(script),
          advertiser(mediation->advertiser),
          mediationSettings(mediation),
          platformSettings(std::move(platforms)) {}

    // This network's order for an ad kind (0: it does not serve the kind).
    int OrderOf(SupportedAdTypes type) const {
        const VelaToolKit::AdTypeSettings* s = mediationSettings->For(type);
        return s ? s->order : 0;
    }
};
