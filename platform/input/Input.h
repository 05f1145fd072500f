#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/input/KeyCode.h"

namespace Engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    Phase phase = Phase::Stationary;
};

// Polled input of the current frame, filled in the input phase from InputQueue.
// Only the primary button (0) exists; the pointer also reads as touch 0 while it is down.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Screen pixels from the lower left corner.
    static Vector3 mousePosition();
    // How far the pointer moved this frame, in pixels.
    static Vector2 mouseDelta();
    // "Mouse X" and "Mouse Y": the pointer's motion this frame, a tenth per pixel.
    static float GetAxis(std::string_view name);

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    // The text typed this frame.
    static const std::string& inputString();

    static int touchCount();
    static Touch GetTouch(int index);

private:
    friend class InputQueue;
    static void ProcessQueue();
    static void Reset();
};

}  // namespace Engine
