#pragma once
#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

// Cells of one size, row by row from the upper left, with a fixed number of columns.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    int constraintCount() const { return columns_; }
    void SetConstraintCount(int columns) { columns_ = columns < 1 ? 1 : columns; }

    void Arrange(const Rect& ownRect) override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    int columns_ = 2;
};

}  // namespace Engine::UI
