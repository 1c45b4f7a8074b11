/*
 * Lays children out in a row by running the shared base-class passes with axis 0 for width, axis 1
 * for height, and isVertical false throughout.
 */
#pragma once
// Children side by side, left to right.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace eng
