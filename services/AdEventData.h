#pragma once
// One step in the life of one ad: made by a network adapter, stamped by the
// mediator and reported to analytics. Defined here, below the ad layer, since
// the analytics facade takes it. A new record has every text empty and every
// number 0.
#include <cstdint>
#include <string>

struct AdEventData {
    std::string AdPlatForm;      // network name
    std::string AdPlacement;     // written by the mediator only
    std::string AdSource;        // ad source that served the ad
    std::string AdUnitName;      // ad-unit id
    std::string AdErrorMessage;  // failure text
    int64_t AdDuration = 0;      // milliseconds on screen
    std::string AdFirst;         // never filled
    std::string InternetStatus;  // never filled
    int64_t AdDistance = 0;      // milliseconds since the previous show of the kind
    std::string AdAction;        // an AdsTrackingEvent action word
    double AdPaidValue = 0;

    template <class V>
    void Visit(V& v) {
        v("AdPlatForm", AdPlatForm);
        v("AdPlacement", AdPlacement);
        v("AdSource", AdSource);
        v("AdUnitName", AdUnitName);
        v("AdErrorMessage", AdErrorMessage);
        v("AdDuration", AdDuration);
        v("AdFirst", AdFirst);
        v("InternetStatus", InternetStatus);
        v("AdDistance", AdDistance);
        v("AdAction", AdAction);
        v("AdPaidValue", AdPaidValue);
    }
};
