#pragma once
#include "platform/Math.h"
#include "platform/anim/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Engine {

// Tween shortcuts for widgets. Each tweens from the value at its start to the one given.

Tweener<float> TweenFade(UI::CanvasGroup* group, float alpha, float duration);
// Images and texts alike.
Tweener<Color> TweenColor(UI::Graphic* graphic, Color color, float duration);
Tweener<float> TweenFade(UI::Graphic* graphic, float alpha, float duration);
Tweener<float> TweenFillAmount(UI::Image* image, float amount, float duration);
// By offset: `.SetRelative()` on the result.
Tweener<Vector2> TweenAnchorPos(UI::RectTransform* rect, Vector2 position, float duration);
Tweener<float> TweenAnchorPosX(UI::RectTransform* rect, float x, float duration);
Tweener<float> TweenAnchorPosY(UI::RectTransform* rect, float y, float duration);
Tweener<Vector2> TweenSizeDelta(UI::RectTransform* rect, Vector2 size, float duration);

}  // namespace Engine
