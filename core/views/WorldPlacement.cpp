/*
 * Stateless helper that reads the main camera anew on each call, so a rectangle following a moving
 * point or camera has to be placed again after each move.
 */
#include "core/views/WorldPlacement.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"

namespace ZUV::Views {

void PlaceOverWorld(Engine::UI::RectTransform* rect, Engine::Vector3 worldPosition) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera, rectangle or parent, the old position stays.
    if (!camera || !rect || !rect->gameObject()->parent()) return;
    const Engine::Vector2 screen = camera->WorldToScreenPoint(worldPosition).XY();
    const auto* parent = Engine::UI::RectTransform::Of(rect->gameObject()->parent());
    rect->SetAnchoredPosition(parent->ScreenMatrix().Inverse().Apply(screen));
}

}  // namespace ZUV::Views
