/*
 * Turns the screen size into one canvas scale by comparing it with a reference resolution; setters
 * and enabling mark the UI dirty.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/Screen.h"

namespace eng {

ENG_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::SetReferenceResolution(Vec2 r) {
    referenceResolution_ = r;
    MarkDirty();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = Clamp01(m);
    MarkDirty();
}

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 ref, float match) {
    // A side of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blend in log space so that width-half and height-double cancel out.
    float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
    // With reference 1080x1920, a 2160x1920 screen at match 0.5 blends 1 and 0 to 0.5, giving
    // 2^0.5, about 1.41.
    return std::pow(2.f, Lerp(lw, lh, Clamp01(match)));
}

float CanvasScaler::scaleFactor() const {
    return ScaleFor({float(Screen::width()), float(Screen::height())}, referenceResolution_,
                    match_);
}

void CanvasScaler::Serialize(Fields& f) {
    f("referenceResolution", referenceResolution_);
    f("matchWidthOrHeight", match_);
}

void CanvasScaler::OnEnable() {
    MarkDirty();
}
void CanvasScaler::OnDisable() {
    MarkDirty();
}

}  // namespace eng
