/*
 * Holds the grid's settings, whose setters mark the layout dirty so that a later LateUpdate
 * arranges the children again.
 */
#pragma once
// Children in cells of one size, filled row by row from the upper left.
#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

// Flexible fits as many columns as the width allows; the fixed kinds take their number from the
// constraint count, which Flexible ignores.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 v) { _cellSize = v; SetDirty(); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 v) { _spacing = v; SetDirty(); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint c) { _constraint = c; SetDirty(); }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1, because Arrange divides by it.
    void SetConstraintCount(int n) { _constraintCount = n < 1 ? 1 : n; SetDirty(); }

protected:
    void Arrange(const std::vector<GameObject*>& children) override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Platform::UI
