#pragma once
#include "engine/math/Math.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in a grid of `cellSize` cells, `spacing` apart, filled row by row (or column by
// column) from `startCorner`; the number of columns or rows is free (as many as fit) or
// fixed by `constraint`.
class GridLayoutGroup : public LayoutGroup {
public:
    ~GridLayoutGroup() override;
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void AppendInputs(std::vector<double>& out) const override;

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
