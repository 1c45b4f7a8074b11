/*
 * Lays children out in a line, with one implementation for rows and columns. For each axis,
 * CalcAlongAxis first gathers the children's minimum, preferred and flexible sizes into totals,
 * and SetChildrenAlongAxis later reads those totals back to divide the real size. Calculation must
 * therefore precede placement on the same axis, with the same isVertical value. Both treat the
 * stacking axis, where sizes add up, differently from the cross axis, where the largest child
 * decides. The per-axis arrays hold width at index 0 and height at 1.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/ui/LayoutUtility.h"

namespace eng {

static float AxisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool w, bool h) {
    forceExpand_[0] = w;
    forceExpand_[1] = h;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool w, bool h) {
    control_[0] = w;
    control_[1] = h;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScale(bool w, bool h) {
    scale_[0] = w;
    scale_[1] = h;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::Serialize(Fields& f) {
    LayoutGroup::Serialize(f);
    f("spacing", spacing_);
    f("childForceExpandWidth", forceExpand_[0]);
    f("childForceExpandHeight", forceExpand_[1]);
    f("childControlWidth", control_[0]);
    f("childControlHeight", control_[1]);
    f("childScaleWidth", scale_[0]);
    f("childScaleHeight", scale_[1]);
}

// Gives one child's sizes for an axis before scaling. Both passes call it with the same flags, so
// the totals and the placement agree on what each child asked for.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // An uncontrolled child keeps its current size, which serves as both minimum and preferred.
    if (!controlSize) {
        min = AxisOf(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child.gameObject(), axis);
        preferred = LayoutUtility::GetPreferredSize(child.gameObject(), axis);
        flexible = LayoutUtility::GetFlexibleSize(child.gameObject(), axis);
    }
    // Force-expand gives even a child without flexibility a share of the surplus; a larger
    // flexible value is kept.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool controlSize = control_[axis], useScale = scale_[axis], forceExpand = forceExpand_[axis];
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the cross axis: width for a column, height for a row.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = RectChildren();
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = AxisOf(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        // Across the line the group must fit its largest child; along it, sizes and spacing
        // accumulate. Two children of minimum 50 and preferred 100, with padding 20 and spacing
        // 10, total 130 minimum and 230 preferred in a row.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after the last child too, so one is removed; an empty group never
    // added any.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below minimum, so the range interpolated during placement is
    // never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = AxisOf(transform().rect().size(), axis);
    bool controlSize = control_[axis], useScale = scale_[axis], forceExpand = forceExpand_[axis];
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = RectChildren();
    if (alongOtherAxis) {
        float innerSize = size - float(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (auto* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scaleFactor = useScale ? AxisOf(child->localScale(), axis) : 1;
            // A flexible child fills the inner size, while others stop at their preferred size;
            // neither goes below its minimum, even if it overflows. With inner size 180, minimum
            // 50 and preferred 100, that gives 180 or 100. The inner max calls keep the upper
            // bound from dropping below the lower one, which std::clamp requires.
            float required = std::clamp(
                innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float startOffset = GetStartOffset(axis, required * scaleFactor);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, required, scaleFactor);
            } else {
                // The child keeps its own size and is aligned within the space reserved for it:
                // 180 reserved, size 100 and alignment 0.5 shift it by 40.
                float offsetInCell = (required - AxisOf(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    // Extra space goes to flexible children if there are any; otherwise the whole line is moved by
    // the alignment. With preferred total 230, size 290 and total flexibility 2, each unit of
    // flexibility receives 30.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          float(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise this tells how far the group is from minimum to
    // preferred: totals 130 and 230 at size 180 give 0.5, so a child of 50 to 100 becomes 75.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) /
                             (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scaleFactor = useScale ? AxisOf(child->localScale(), axis) : 1;
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize, scaleFactor);
        } else {
            float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scaleFactor);
        }
        // Advances by the scaled size, as the totals did, so a scaled child leaves no gap or
        // overlap.
        pos += childSize * scaleFactor + spacing_;
    }
}

}  // namespace eng
