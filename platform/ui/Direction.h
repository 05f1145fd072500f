#pragma once
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

// Which way a slider or scroll bar grows.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool IsVertical(Direction d) { return d == Direction::BottomToTop || d == Direction::TopToBottom; }
inline bool IsReversed(Direction d) { return d == Direction::RightToLeft || d == Direction::TopToBottom; }

// Stretches `rect` from `from` to `to` (0 to 1, in the direction's sense) of its parent along
// the direction's axis, leaving the other axis as it is.
inline void SetAnchorsAlong(RectTransform* rect, Direction d, float from, float to) {
    if (!rect) return;
    if (IsReversed(d)) {
        const float f = 1 - to;
        to = 1 - from;
        from = f;
    }
    Vector2 min = rect->anchorMin(), max = rect->anchorMax();
    (IsVertical(d) ? min.y : min.x) = from;
    (IsVertical(d) ? max.y : max.x) = to;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

// Where a screen point falls along the direction in `container`, 0 to 1.
inline float FractionAlong(const RectTransform& container, Direction d, Vector2 screen) {
    const Vector2 local = container.ScreenMatrix().Inverse().Apply(screen);
    const Rect r = container.rect();
    const float t = IsVertical(d) ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    return IsReversed(d) ? 1 - Clamp01(t) : Clamp01(t);
}

}  // namespace Engine::UI
