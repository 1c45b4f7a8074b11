/*
 * Fits a rect to its content one axis at a time, taking the size from LayoutUtility. Index 0 is
 * horizontal and 1 vertical, in fit_ and in SetLayout alike.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/ui/LayoutUtility.h"

namespace eng {

ENG_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    MarkDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    MarkDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode m = fit_[axis];
    if (m == FitMode::Unconstrained) return;
    float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(gameObject(), axis)
                                       : LayoutUtility::GetPreferredSize(gameObject(), axis);
    // The current size is read first so that the other axis keeps its value when the whole size is
    // set.
    Vec2 cur = transform().size();
    if (axis == 0)
        cur.x = size;
    else
        cur.y = size;
    transform().SetSize(cur);
}

void ContentSizeFitter::Serialize(Fields& f) {
    f("horizontalFit", fit_[0]);
    f("verticalFit", fit_[1]);
}

void ContentSizeFitter::OnEnable() {
    MarkDirty();
}
void ContentSizeFitter::OnDisable() {
    MarkDirty();
}

}  // namespace eng
