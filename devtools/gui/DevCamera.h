#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {
class Camera;
}

namespace Kit {

// A debug camera over the kitchen, in a corner of the screen or full screen. Function keys
// switch it; W/A/S/D/E/Q move it while it has control: forward and backward zoom (the kitchen
// is flat), the others pan. It needs a camera on its own object.
class DevCamera : public Engine::Component {
public:
    struct Movement {
        float speed = 5;
        float multiply = 10;  // while Shift is held
    };

    void NextCamera();
    void ToggleDevCameraControl();
    void ToggleFullscreen() { ToggleFullscreen(!IsFull); }
    void ToggleFullscreen(bool full);
    void MoveDirection();
    void GlobalHandler();
    // Each moves by `speed` world units a second (zooms by as many units of view height).
    void MoveForward(float speed);
    void MoveBackward(float speed);
    void MoveLeft(float speed);
    void MoveRight(float speed);
    void MoveUp(float speed);
    void MoveDown(float speed);

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    // Viewport fractions, x from the left and y from the bottom.
    Engine::Rect defaultScreen{0.75f, 0, 0.25f, 0.25f};
    Engine::Rect fullScreen{0, 0, 1, 1};
    bool IsFull = false;
    bool takeControl = false;
    bool showHints = true;
    int cameraPt = 0;
    Movement movement;

private:
    Engine::Camera* OwnCamera() const;
    void Pan(Engine::Vector3 direction, float speed);
    void Zoom(float speed);
};

}  // namespace Kit
