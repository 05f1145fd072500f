/*
 * Places the active children as one block of equal cells: it works out the size of the block,
 * aligns that within the padding, then derives each child's cell from its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

namespace Engine::UI {

void GridLayoutGroup::Arrange(const Rect& ownRect) {
    CollectChildren(ownRect);
    if (children_.empty()) return;
    const std::size_t count = children_.size();
    // With fewer children than columns the block is only as wide as the children need, so 1 child
    // in 3 columns is aligned as a single cell.
    const std::size_t columns = std::min(static_cast<std::size_t>(columns_), count);
    // Rounds up: 5 children in 2 columns take (5 + 1) / 2 = 3 rows.
    const std::size_t rows = (count + static_cast<std::size_t>(columns_) - 1) / static_cast<std::size_t>(columns_);
    const RectOffset pad = padding();
    const Vector2 align = AlignmentOf(childAlignment());
    const Vector2 required{static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                           static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    const Vector2 start{pad.left + (ownRect.width - pad.left - pad.right - required.x) * align.x,
                        pad.top + (ownRect.height - pad.top - pad.bottom - required.y) * align.y};
    for (std::size_t i = 0; i < count; ++i) {
        const float column = static_cast<float>(i % static_cast<std::size_t>(columns_));
        const float row = static_cast<float>(i / static_cast<std::size_t>(columns_));
        const Vector2 offset{start.x + column * (cellSize_.x + spacing_.x), start.y + row * (cellSize_.y + spacing_.y)};
        Place(*children_[i].rect, ownRect, offset, cellSize_);
    }
}

}  // namespace Engine::UI
