/*
 * Reduces the live strips to one height per edge: bottom strips of 150 and 270 pixels give 270,
 * not 420.
 */
#include "platform/ads/BannerArea.h"

#include <algorithm>

#include "platform/ads/AdStandIns.h"

namespace eng {

BannerArea BannerArea::OnScreen() {
    BannerArea area;
    for (const BannerStrip& s : AdStandIns::BannerStrips()) {
        float& edge = s.top ? area.top : area.bottom;
        edge = std::max(edge, s.heightPx);
    }
    return area;
}

}  // namespace eng
