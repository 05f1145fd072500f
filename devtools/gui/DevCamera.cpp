#include "devtools/gui/DevCamera.h"

#include <algorithm>

#include "devtools/gui/CursorLock.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/devgui/DevGui.h"
#include "platform/input/Input.h"
#include "platform/world/Camera.h"

namespace Kit {

namespace {

constexpr float kSmallestView = 0.5f;

constexpr const char* kHints[] = {
    "DevCamera Hits :",       "F1 : Show/Hide this Hits.", "F2 : Enable/Disable control.",
    "F3 : Toggle fullscreen.", "F4 : Jump to next camera position.", "W/A/S/D : move direction.",
    "E : move up.",           "Q : move down.",            "Shift : speed multiply.",
};

}  // namespace

Engine::Camera* DevCamera::OwnCamera() const { return GetComponent<Engine::Camera>(); }

void DevCamera::Awake() {
    if (Engine::Camera* camera = OwnCamera()) camera->SetRect(defaultScreen);
    NextCamera();
}

void DevCamera::NextCamera() {
    const Engine::Camera* next = nullptr;
    while (!next) {
        const std::vector<Engine::Camera*>& cameras = Engine::Camera::allCameras();
        if (cameraPt >= static_cast<int>(cameras.size())) cameraPt = 0;
        if (cameras.size() < 2) return;
        const Engine::Camera* candidate = cameras[static_cast<std::size_t>(cameraPt)];
        if (candidate->gameObject() != gameObject()) next = candidate;
        else ++cameraPt;
    }
    transform()->SetPosition(next->transform()->position());
    transform()->SetLocalEulerAngles(next->transform()->localEulerAngles());
    // A flat camera's framing is its view height as much as its place.
    if (Engine::Camera* camera = OwnCamera()) camera->SetOrthographicSize(next->orthographicSize());
    ++cameraPt;
}

void DevCamera::ToggleDevCameraControl() {
    takeControl = !takeControl;
    if (auto* cursor = GetComponent<CursorLock>()) cursor->SetHidden(takeControl);
}

void DevCamera::ToggleFullscreen(bool full) {
    if (Engine::Camera* camera = OwnCamera()) camera->SetRect(full ? fullScreen : defaultScreen);
    IsFull = full;
}

void DevCamera::GlobalHandler() {
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::F1)) showHints = !showHints;
    if (Input::GetKeyDown(KeyCode::F2)) ToggleDevCameraControl();
    if (Input::GetKeyDown(KeyCode::F3)) ToggleFullscreen();
    if (Input::GetKeyUp(KeyCode::F4)) NextCamera();
}

void DevCamera::Update() {
    GlobalHandler();
    if (takeControl) MoveDirection();
}

void DevCamera::MoveDirection() {
    using Engine::Input;
    using Engine::KeyCode;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const float speed = movement.speed * (shift ? movement.multiply : 1);
    if (Input::GetKey(KeyCode::W)) MoveForward(speed);
    if (Input::GetKey(KeyCode::A)) MoveLeft(speed);
    if (Input::GetKey(KeyCode::S)) MoveBackward(speed);
    if (Input::GetKey(KeyCode::D)) MoveRight(speed);
    if (Input::GetKey(KeyCode::E)) MoveUp(speed);
    if (Input::GetKey(KeyCode::Q)) MoveDown(speed);
}

void DevCamera::Pan(Engine::Vector3 direction, float speed) {
    const auto step = speed * static_cast<float>(Engine::Time::deltaTime);
    transform()->SetLocalPosition(transform()->localPosition() + direction * step);
}

void DevCamera::Zoom(float speed) {
    Engine::Camera* camera = OwnCamera();
    if (!camera) return;
    const auto step = speed * static_cast<float>(Engine::Time::deltaTime);
    camera->SetOrthographicSize(std::max(kSmallestView, camera->orthographicSize() - step));
}

void DevCamera::MoveForward(float speed) { Zoom(speed); }
void DevCamera::MoveBackward(float speed) { Zoom(-speed); }
void DevCamera::MoveLeft(float speed) { Pan({-1, 0, 0}, speed); }
void DevCamera::MoveRight(float speed) { Pan({1, 0, 0}, speed); }
void DevCamera::MoveUp(float speed) { Pan({0, 1, 0}, speed); }
void DevCamera::MoveDown(float speed) { Pan({0, -1, 0}, speed); }

void DevCamera::OnGUI() {
    if (!showHints) return;
    Engine::DevGui& gui = Engine::DevGui::Current();
    // The hints stand at the upper left corner of the camera's part of the screen.
    const Engine::Rect view = IsFull ? fullScreen : defaultScreen;
    const auto w = static_cast<float>(Engine::Screen::width), h = static_cast<float>(Engine::Screen::height);
    const Engine::Rect at{view.x * w, (1 - view.y - view.height) * h, view.width * w, 0};
    gui.AutomaticWindow(GetInstanceID(), at, [&gui](int) {
        gui.BeginVertical({}, true);
        for (const char* hint : kHints) gui.Label(hint);
        gui.EndVertical();
    }, "");
}

}  // namespace Kit
