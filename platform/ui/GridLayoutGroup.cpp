/*
 * Arranges children in equal cells and reports how much room the grid wants. The two input methods
 * turn the child count and the constraint into sizes for the parent layout; the two layout methods
 * then size and place the children. Order matters: the flexible row count depends on the width the
 * horizontal pass produced, and positions are set only in the vertical pass. Setters just store a
 * value and mark the object dirty, leaving the arithmetic to the next layout.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Dirty.h"
#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::SetCellSize(Vec2 s) {
    if (s == cellSize_) return;
    cellSize_ = s;
    MarkDirty();
}
void GridLayoutGroup::SetSpacing(Vec2 s) {
    if (s == spacing_) return;
    spacing_ = s;
    MarkDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    MarkDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    MarkDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    MarkDirty();
}
// Counts below 1 become 1, because the layout methods divide by this value.
void GridLayoutGroup::SetConstraintCount(int n) {
    constraintCount_ = std::max(1, n);
    MarkDirty();
}

void GridLayoutGroup::Serialize(Fields& f) {
    LayoutGroup::Serialize(f);
    f("cellSize", cellSize_);
    f("spacing", spacing_);
    f("startCorner", startCorner_);
    f("startAxis", startAxis_);
    f("constraint", constraint_);
    f("constraintCount", constraintCount_);
    // Loaded data does not go through the setter, so the same lower limit is applied again here.
    constraintCount_ = std::max(1, constraintCount_);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int n = int(RectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Subtracting 0.001 keeps float error from pushing a whole quotient up to the next column:
        // 7 children in 3 rows give ceil(2.332) = 3, and 6 give ceil(1.999) = 2.
        minColumns = preferredColumns = int(std::ceil(float(n) / float(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // give ceil(3.16) = 4 columns.
        preferredColumns = int(std::ceil(std::sqrt(float(n))));
    }
    float pad = float(padding_.horizontal());
    // N columns have N - 1 gaps, so one spacing is taken off. The -1 means no opinion on flexible
    // size.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * float(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * float(preferredColumns) - spacing_.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = int(RectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = int(std::ceil(float(n) / float(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // This reads the current width, so horizontal layout must already be applied. With width
        // 320, no padding, cells of 100 and spacing 10, floor(330.001 / 110) gives 3 columns, and
        // 7 children then need 3 rows.
        float width = transform().rect().width;
        int cellCountX = std::max(
            1, int(std::floor((width - float(padding_.horizontal()) + spacing_.x + 0.001f) /
                              (cellSize_.x + spacing_.x))));
        minRows = int(std::ceil(float(n) / float(cellCountX)));
    }
    float minSpace =
        float(padding_.vertical()) + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions are set by the vertical pass, once both are known.
    for (auto* child : RectChildren()) {
        // With both anchors on the top-left point, the size delta is the child's whole size,
        // whatever the parent's size.
        if (child->anchorMin() != Vec2{0, 1} || child->anchorMax() != Vec2{0, 1})
            child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    auto children = RectChildren();
    int n = int(children.size());
    if (n == 0) return;
    Rect r = transform().rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows plus 1 partial
        // row.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less cannot be divided by, so the line is treated as unbounded
        // and takes all the children.
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((r.width - float(padding_.horizontal()) +
                                                       spacing_.x + 0.001f) /
                                                      (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((r.height - float(padding_.vertical()) +
                                                       spacing_.y + 0.001f) /
                                                      (cellSize_.y + spacing_.y))));
    }
    // The corner's value packs two flags: the remainder selects right over left, the quotient
    // lower over upper. LowerRight is 3, so both are 1.
    int cornerX = int(startCorner_) % 2, cornerY = int(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, int(std::ceil(float(n) / float(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, int(std::ceil(float(n) / float(cellsPerMainAxis))));
    }
    // Space taken by the cells and the gaps between them, without padding; the start offsets align
    // this block inside the group.
    Vec2 required{float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                  float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; i++) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Starting from the right or bottom mirrors the index. In 3 columns, child 3 has px 0 and
        // py 1, and a right-hand corner moves it to px 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*children[size_t(i)], 0, start.x + (cellSize_.x + spacing_.x) * float(px),
                          cellSize_.x, 1);
        SetChildAlongAxis(*children[size_t(i)], 1, start.y + (cellSize_.y + spacing_.y) * float(py),
                          cellSize_.y, 1);
    }
}

}  // namespace eng
