/*
 * Turns a loop number and its linear progress into one eased value for the plugin to write.
 */
#include "platform/tween/Tweener.h"

#include <string>

#include "platform/Log.h"

namespace eng::tween_detail {

void ReportAccessorError(const char* what) {
    Log::Error(std::string("tween value: ") + what);
}

void Tweener::MakeFrom(bool rel) {
    if (startupDone() || fromDone_ || killed || !TargetsAlive()) return;
    plugin_->MakeFrom(rel);
    fromDone_ = true;
}

bool Tweener::Startup() {
    // From has already resolved a relative end, so the offset must not be added twice.
    plugin_->Startup(relative && !fromDone_);
    return true;
}

bool Tweener::Render(int loop, double p, bool) {
    // Odd Yoyo loops turn progress around before easing: p 0.25 is eased as 0.75.
    const bool forward = !(loopType == LoopType::Yoyo && loop % 2 == 1);
    const float q = float(forward ? p : 1.0 - p);
    const float e = EvaluateEase(ease, q, overshoot, period);
    plugin_->Apply(e, loopType == LoopType::Incremental ? loop : 0);
    return !killed;
}

}  // namespace eng::tween_detail
