#pragma once
// What both network adapters share: the hand-over of one ad step to the
// mediator's reporting operation for its kind and action word, the retry
// back-off and the real-time stamps of shows and closes.
#include <cstdint>

#include "ads/SupportedAdTypes.h"
#include "services/AdEventData.h"

namespace VelaToolKit {

// Passes the record to the mediator's Handle operation for (type, AdAction);
// a pair without one is dropped.
void ReportToMediator(SupportedAdTypes type, const AdEventData& e);

// addition + factor * 2^min(6, retry) seconds.
float RetryDelay(float addition, float factor, int retry);

// Real seconds since start-up.
float RealNow();
// Whole milliseconds of real time since a stamp of RealNow().
int64_t MillisSince(float stamp);

}  // namespace VelaToolKit
