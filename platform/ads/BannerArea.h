#pragma once
// How much of the screen the SDKs' banner strips cover, in screen pixels,
// measured from the bottom and from the top edge: the height each banner
// view reports, the tallest one per edge.
namespace eng {

struct BannerArea {
    float bottom = 0;
    float top = 0;
    bool operator==(const BannerArea&) const = default;

    static BannerArea OnScreen();
};

}  // namespace eng
