/*
 * Resizes a rectangle by moving its two offsets apart, with SetWidth and SetHeight passing the
 * other dimension through unchanged to SetSize.
 */
#include "core/views/RectLayoutExtensions.h"

#include "platform/ui/RectTransform.h"

float RectLayoutExtensions::GetHeight(const Engine::UI::RectTransform* rect) { return rect->rect().height; }

void RectLayoutExtensions::SetSize(Engine::UI::RectTransform* rect, Engine::Vector2 newSize) {
    const Engine::Rect current = rect->rect();
    const Engine::Vector2 delta{newSize.x - current.width, newSize.y - current.height};
    const Engine::Vector2 pivot = rect->pivot();
    const Engine::Vector2 min = rect->offsetMin();
    const Engine::Vector2 max = rect->offsetMax();
    // The growth is split by the pivot, so the pivot point stays put: widening from 100 to 200
    // with pivot.x 0.25 moves the left edge by -25 and the right by +75.
    rect->SetOffsetMin({min.x - delta.x * pivot.x, min.y - delta.y * pivot.y});
    rect->SetOffsetMax({max.x + delta.x * (1 - pivot.x), max.y + delta.y * (1 - pivot.y)});
}

void RectLayoutExtensions::SetWidth(Engine::UI::RectTransform* rect, float width) {
    SetSize(rect, {width, rect->rect().height});
}

void RectLayoutExtensions::SetHeight(Engine::UI::RectTransform* rect, float height) {
    SetSize(rect, {rect->rect().width, height});
}
