/*
 * Small stateless helpers that forward ad steps to the mediator and do the adapters' timing sums.
 */
#include "ads/adapters/AdReport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/Advertisements.h"
#include "platform/Guard.h"
#include "platform/Time.h"
#include "services/VelaCommon.h"

namespace VelaToolKit {

void ReportToMediator(SupportedAdTypes type, AdStep step, AdEventData e) {
    Advertisements::Instance()->Report(type, step, std::move(e));
}

float RetryDelay(float addition, float factor, int retry) {
    // With addition 2 and factor 1, retry 3 waits 2 + 8 = 10 seconds; retries from 6 on wait 66,
    // and a negative retry counts as 0.
    return addition + factor * float(1 << std::min(6, std::max(0, retry)));
}

float RealNow() {
    return float(eng::Time::realtimeSinceStartup());
}

int64_t MillisSince(float stamp) {
    // A stamp of 10.0 read at 12.5 gives 2500.
    return int64_t((RealNow() - stamp) * 1000.0f);
}

bool Online() {
    return VelaCommon::IsInternetAvailability();
}

void RunGuarded(const char* what, const std::function<void()>& fn) {
    if (fn) eng::Guard(what, fn);
}

std::string IdState(const std::string& id) {
    return id.empty() ? "none" : "set";
}

}  // namespace VelaToolKit
