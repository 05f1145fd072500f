/*
 * Scrolls the background by a fixed offset per fixed update, wrapping each axis on its own after
 * one sprite size.
 */
#include "core/animation/AnimatedBackground.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kTiles = 8;

}  // namespace

void AnimatedBackground::Awake() {
    _image = gameObject()->GetComponent<Engine::UI::Image>();
    _rect = Engine::UI::RectTransform::Of(gameObject());
    if (!_image || !_image->sprite()) return;
    const Engine::Vector2 size = _image->sprite().size;
    _resetDistanceX = size.x;
    _resetDistanceY = size.y;
    if (_rect) _rect->SetSizeDelta({size.x * kTiles, size.y * kTiles});
}

float AnimatedBackground::Advance(float current, float speed, float resetDistance) {
    const float next = current + speed;
    // The sign of the speed picks the limit: at speed -0.3 and distance 100, -99.8 steps to
    // -100.1, which is past -100, so the offset returns to 0.
    const bool reached = speed >= 0 ? next >= resetDistance : next <= -resetDistance;
    return reached ? 0 : next;
}

void AnimatedBackground::FixedUpdate() {
    _currentX = Advance(_currentX, _speedX, _resetDistanceX);
    _currentY = Advance(_currentY, _speedY, _resetDistanceY);
    if (_rect) _rect->SetAnchoredPosition({_currentX, _currentY});
}
