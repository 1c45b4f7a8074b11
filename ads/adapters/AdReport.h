#pragma once
// What both network adapters share: the hand-over of one ad step to the
// mediator's report table, the retry
// back-off, the real-time stamps of shows and closes, and small helpers.
#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdStep.h"
#include "ads/SupportedAdTypes.h"
#include "services/AdEventData.h"

namespace VelaToolKit {

// Passes the record to the mediator's report of (type, step).
void ReportToMediator(SupportedAdTypes type, AdStep step, AdEventData e);

// addition + factor * 2^min(6, retry) seconds.
float RetryDelay(float addition, float factor, int retry);

// Real seconds since start-up.
float RealNow();
// Whole milliseconds of real time since a stamp of RealNow().
int64_t MillisSince(float stamp);

// The toolkit's connectivity state.
bool Online();
// Runs a caller's continuation; a failure in it is logged and dropped so the
// adapter's own steps after it still run.
void RunGuarded(const char* what, const std::function<void()>& fn);
// "set" or "none": unit ids stay out of the log.
std::string IdState(const std::string& id);

}  // namespace VelaToolKit
