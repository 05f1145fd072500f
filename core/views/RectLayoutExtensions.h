#pragma once
#include "platform/Math.h"

namespace Engine::UI {
class RectTransform;
}

// Resizing of interface rectangles that keeps the pivot in place.
class RectLayoutExtensions {
public:
    static float GetHeight(const Engine::UI::RectTransform* rect);
    static void SetSize(Engine::UI::RectTransform* rect, Engine::Vector2 newSize);
    static void SetWidth(Engine::UI::RectTransform* rect, float width);
    static void SetHeight(Engine::UI::RectTransform* rect, float height);
};
