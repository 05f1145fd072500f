/*
 * Registers enabled cameras and converts points between world, viewport and screen space. World
 * points are first brought into the camera's axes, then scaled by the orthographic extent to
 * viewport fractions, then by the pixel rect to screen pixels; the inverse conversions undo these
 * steps in reverse order. The pixel rect is computed from the current screen size on each call, so
 * nothing needs refreshing after a resize.
 */
#include "platform/world/Camera.h"

#include <algorithm>

#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/world/EulerRotation.h"

namespace Engine {

namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Registry())
        if (camera->gameObject()->tag() == "MainCamera") return camera;
    return nullptr;
}

// This is the live registry: enabling or disabling a camera while iterating over it invalidates
// the iterators.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

bool Camera::isUICamera() const { return gameObject()->tag() == "UICamera"; }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::worldUnitsPerPixel() const {
    const Rect r = pixelRect();
    // The orthographic size is half the view's height: size 5 over 1000 pixels gives 10 / 1000 =
    // 0.01.
    return r.height > 0 ? 2 * orthographicSize_ / r.height : 0.0f;
}

Vector3 Camera::eulerAngles() const {
    Vector3 euler = transform()->localEulerAngles();
    // Only the parent's rotation about z is added; x and y stay local. A local z of 10 under a
    // parent turned by 30 gives 40.
    if (Transform* parent = transform()->parent()) euler.z += parent->worldRotationZ();
    return euler;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = RotateByEuler(world - transform()->position(), eulerAngles(), true);
    const float height = 2 * orthographicSize_, width = height * aspect();
    // With size 5 the view is 10 high, so a point 2.5 above the centre gets y = 0.75. An extent of
    // zero maps to the middle instead of dividing by zero.
    return {width != 0 ? local.x / width + 0.5f : 0.5f, height != 0 ? local.y / height + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float height = 2 * orthographicSize_, width = height * aspect();
    const Vector3 local{(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, viewport.z};
    return transform()->position() + RotateByEuler(local, eulerAngles());
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // A viewport without width or height yields 0 on that axis, avoiding a division by zero.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace Engine
