#pragma once
#include <optional>
#include <vector>

#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Finds the widgets under a screen point: enabled raycast-target graphics of active objects
// whose rect holds the point, inside every mask above them, under no group that lets the
// pointer through. Batches are searched top down; within one, a later object in the tree
// (a child after its parent, a later sibling) is on top.
class GraphicRaycaster {
public:
    static std::optional<RaycastResult> Raycast(Vector2 screen);
    // Every hit, topmost first; `out` is cleared first.
    static void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out);
};

}  // namespace Engine::UI
