#pragma once
// Children in a grid of equal cells, filled from a start corner along a
// start axis, with a flexible or fixed number of columns or rows.
#include "platform/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 s);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void Serialize(Fields& f) override;

  private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace eng
