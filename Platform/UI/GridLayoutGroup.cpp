/*
 * Works out a column count from the constraint, derives the rows, and aligns the resulting block
 * of cells inside the padding. LayoutGroup::Place then gives each child the cell size on both
 * axes.
 */
#include "Platform/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/GameObject.h"

namespace Platform::UI {

void GridLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Vector2 size = GetRectTransform().Size();
    float width = size.x - _padding.left - _padding.right;
    float height = size.y - _padding.top - _padding.bottom;
    int columns = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        columns = (n + _constraintCount - 1) / _constraintCount;
    } else if (_cellSize.x + _spacing.x > 0) {
        // The last column has no spacing after it, hence the added one: width 320, cells of 100
        // and spacing 10 give 330 / 110 = 3. The small term absorbs rounding error.
        columns = std::max(1, static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
    }
    // Needs n of at least 1, which the early return ensures.
    columns = std::clamp(columns, 1, n);
    int rows = (n + columns - 1) / columns;
    float usedW = static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    float usedH = static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y;
    float startX = AlignOffset(0, width, usedW), startY = AlignOffset(1, height, usedH);
    for (int i = 0; i < n; ++i) {
        int column = i % columns, row = i / columns;
        Vector2 pos{startX + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                    startY + static_cast<float>(row) * (_cellSize.y + _spacing.y)};
        Place(*children[static_cast<std::size_t>(i)], pos, _cellSize, true, true);
    }
}

}  // namespace Platform::UI
