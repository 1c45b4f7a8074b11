#pragma once
// Base of the layout groups: they place (and may size) their active children
// that do not ignore layout, inside the rect less the padding, and report
// the size they need to their own parent or content size fitter.
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace eng {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement {
  public:
    LayoutGroup() { AddRole(kRoleLayoutGroup); }
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    // Places the children along one axis (the layout pass calls these after
    // the matching CalculateLayoutInput).
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float minWidth() override { return totals_[0][0]; }
    float preferredWidth() override { return totals_[0][1]; }
    float flexibleWidth() override { return totals_[0][2]; }
    float minHeight() override { return totals_[1][0]; }
    float preferredHeight() override { return totals_[1][1]; }
    float flexibleHeight() override { return totals_[1][2]; }

    // padding is [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float GetTotalMinSize(int axis) const { return totals_[axis][0]; }
    float GetTotalPreferredSize(int axis) const { return totals_[axis][1]; }
    float GetTotalFlexibleSize(int axis) const { return totals_[axis][2]; }
    // Children are anchored to the group's top-left corner; pos runs right
    // along x and down along y from there.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                  float scaleFactor);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totals_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

}  // namespace eng
