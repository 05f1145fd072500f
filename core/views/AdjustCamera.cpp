/*
 * Fits a camera to the screen by working out the world height that goes with a fixed world width.
 * Awake runs DoAdjust, which measures the main camera, applies FitFor's result to the camera on
 * this object and then sets the drag threshold.
 */
#include "core/views/AdjustCamera.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Camera.h"

// With originalWidth 640, a 1080 x 2160 screen has height 1280 and aspect 0.5, giving size 640 and
// y 50 - 640 = -590. A 640 x 800 screen has aspect 0.8, giving size 400 and y -400 - 125 = -525.
AdjustCamera::Fit AdjustCamera::FitFor(int pixelWidth, int pixelHeight, float originalWidth) {
    const float height = originalWidth / static_cast<float>(pixelWidth) * static_cast<float>(pixelHeight);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    float y = -height / 2;
    if (aspect <= 0.55f) y = 50 - height / 2;
    else if (aspect > 0.7f) y = -height / 2 - 125;
    return {height / 2, y};
}

void AdjustCamera::Awake() { DoAdjust(); }

void AdjustCamera::DoAdjust() {
    const Engine::Camera* main = Engine::Camera::Main();
    auto* camera = gameObject()->GetComponent<Engine::Camera>();
    // FitFor divides by both pixel sizes, so neither may be zero.
    if (!main || !camera || main->pixelWidth() <= 0 || main->pixelHeight() <= 0) {
        Engine::Log::Warning("camera fit skipped: no main camera with a screen size");
        return;
    }
    Engine::Log::Info("screen width: " + std::to_string(main->pixelWidth()) +
                      ", screen height: " + std::to_string(main->pixelHeight()) +
                      ", aspect: " + std::to_string(main->aspect()));
    const Fit fit = FitFor(main->pixelWidth(), main->pixelHeight(), _originalWidth);
    camera->SetOrthographicSize(fit.orthographicSize);
    transform()->SetPosition({0, fit.cameraY, -5});
    // The threshold is 20 pixels at a width of _originalWidth: a 1280 pixel screen with 640 gets
    // 40.
    if (Engine::GameObject* object = Engine::GameObject::Find("EventSystem"))
        if (auto* events = object->GetComponent<Engine::UI::EventSystem>())
            events->SetPixelDragThreshold(static_cast<int>(static_cast<float>(Engine::Screen::width) * 20 / _originalWidth));
}
