#pragma once
// Children in a row (horizontal) or a column (vertical), with spacing. When
// the group controls a child's size along an axis, the child gets its
// minimum-to-preferred size by the space there is, plus a share of the
// surplus by its flexible size (at least 1 with force-expand).
#include "platform/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    bool childScaleWidth() const { return scale_[0]; }
    bool childScaleHeight() const { return scale_[1]; }
    void SetChildForceExpand(bool width, bool height);
    void SetChildControlSize(bool width, bool height);
    void SetChildScale(bool width, bool height);

    void Serialize(Fields& f) override;

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
};

}  // namespace eng
