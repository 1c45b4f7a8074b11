/*
 * Grants a slot one more load retry while the limit allows, raising the count before deriving its
 * delay.
 */
#include "ads/adapters/FullScreenSlot.h"

#include "ads/adapters/AdReport.h"

namespace VelaToolKit {

bool FullScreenSlot::CountRetry(int maxRetry, float addition, float factor) {
    if (retry >= maxRetry) {
        gaveUp = true;
        return false;
    }
    retry += 1;
    reloadTime = RetryDelay(addition, factor, retry);
    return true;
}

}  // namespace VelaToolKit
