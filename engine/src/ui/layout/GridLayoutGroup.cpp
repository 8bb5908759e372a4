/*
 * Arranges children in cells of one size. The input passes turn the child count and the constraint
 * into the group's own width and height; the set passes then apply them. The horizontal set pass
 * only sizes the children, and the vertical one places them on both axes, because the number of
 * rows can depend on the final width.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COPYABLE(GridLayoutGroup);

// Each class's table of virtual functions lives here, so using the class links this declaration.
GridLayoutGroup::~GridLayoutGroup() = default;

void GridLayoutGroup::AppendInputs(std::vector<double>& out) const {
    LayoutGroup::AppendInputs(out);
    out.insert(out.end(),
               {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<double>(static_cast<int>(startCorner)),
                static_cast<double>(static_cast<int>(startAxis)), static_cast<double>(static_cast<int>(constraint)),
                static_cast<double>(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(children_.size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need 3 columns. The small subtraction keeps a float
        // error from adding a column to an exact division such as 6 by 3.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    } else {
        // With no fixed count the grid can shrink to one column but prefers a nearly square shape:
        // 10 children ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings a gap, and the last one has none, so one spacing comes off: 3 columns of
    // 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(children_.size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // Reads the rectangle's current width, so the horizontal set pass of whatever sizes this
        // group has to be done by now; an old width would give the wrong number of rows.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0.0f;
        // Adding one spacing makes up for the missing last gap: 320 wide with cells of 100 and
        // spacing 10 gives 330 / 110 = 3 columns. At least one column is kept, however narrow the
        // group.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(children_.size());
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass, once the rows are known.
        for (RectTransform* c : children_) {
            // With both anchors at the top left corner, sizeDelta is the real size. The
            // comparisons avoid writes that would change nothing.
            if (c->anchorMin() != Vector2::up() || c->anchorMax() != Vector2::up())
                c->SetAnchors(Vector2::up(), Vector2::up());
            if (c->sizeDelta() != cellSize) c->SetSizeDelta(cellSize);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    // An empty grid must stop here: the clamps below would get an upper bound of 0 under a lower
    // bound of 1, which std::clamp does not allow.
    if (!rt || n == 0) return;
    float width = rt->rect().width, height = rt->rect().height;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        // Integer division rounded up: 7 children in 3 columns take 2 + 1 = 3 rows.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less cannot be divided by, so the count is unlimited here and cut down
        // to the child count below.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the numeric order of the corners: odd values mirror the columns, values of 2 and 3
    // mirror the rows.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellCountX;
        // Counts cells in use, not cells that would fit: 3 children in a row with room for 10 make
        // a block 3 wide, and that block is what gets aligned.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    }
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y);
    // The block size excludes padding; the offset positions the block as a whole.
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // perMain is how many cells are filled before moving on to the next line: with 3 per
            // row, child 5 lands in column 2, row 1.
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the used cells, so column 2 of 3 becomes column 0.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children_[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(children_[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
