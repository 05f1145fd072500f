#pragma once
#include "platform/Math.h"

namespace Engine::UI {
class RectTransform;
}

namespace ZUV::Views {

// Moves `rect` over `worldPosition` as the main camera shows it: the world point becomes a
// point of the screen and that point one of the rectangle's parent.
void PlaceOverWorld(Engine::UI::RectTransform* rect, Engine::Vector3 worldPosition);

}  // namespace ZUV::Views
