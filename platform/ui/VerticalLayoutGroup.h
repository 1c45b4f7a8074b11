/*
 * Forwards the four layout passes to the shared base class, using axis 0 for the horizontal passes
 * and 1 for the vertical ones, with the same true flag throughout.
 */
#pragma once
// Children stacked top to bottom.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace eng
