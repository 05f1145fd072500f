#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

// Scrolls a tiled pattern image right and down, jumping back by one sprite, which the tiling hides.
class AnimatedBackground : public Engine::Component {
public:
    float _speedX = 0.6f;
    float _speedY = -0.3f;

    void Awake() override;
    void FixedUpdate() override;

private:
    // The offset after one step: back to 0 once it reaches the distance in its direction.
    static float Advance(float current, float speed, float resetDistance);

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::RectTransform> _rect;
    float _resetDistanceX = 10000;
    float _resetDistanceY = 10000;
    float _currentX = 0;
    float _currentY = 0;
};
