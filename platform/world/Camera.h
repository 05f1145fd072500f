#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

// An orthographic camera. Screen points are pixels from the lower left corner of the screen;
// viewport points run from 0 to 1 over the camera's viewport rect; z is the distance along
// the camera's forward axis. A camera tagged "UICamera" draws the canvases that use it;
// every other camera draws the world's sprites.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera".
    static Camera* Main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // The viewport in normalized screen coordinates.
    Rect rect() const { return rect_; }
    void SetRect(Rect viewport) { rect_ = viewport; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    bool isUICamera() const;

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // World units per screen pixel.
    float worldUnitsPerPixel() const;
    Vector3 eulerAngles() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
};

}  // namespace Engine
