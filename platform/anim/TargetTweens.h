#pragma once
#include "platform/Math.h"
#include "platform/anim/Tween.h"

namespace Engine {

class Transform;
class SkeletonGraphic;

// Tween shortcuts by target kind. Each tweens from the value at its start to the one given.

Tweener<Vector3> TweenScale(Transform* transform, Vector3 scale, float duration);
Tweener<Vector3> TweenScale(Transform* transform, float uniform, float duration);
Tweener<float> TweenScaleX(Transform* transform, float x, float duration);
Tweener<float> TweenScaleY(Transform* transform, float y, float duration);
Tweener<Vector3> TweenLocalMove(Transform* transform, Vector3 position, float duration);
// World position.
Tweener<Vector3> TweenMove(Transform* transform, Vector3 position, float duration);
Tweener<float> TweenMoveX(Transform* transform, float x, float duration);
Tweener<float> TweenMoveY(Transform* transform, float y, float duration);
// Local rotation about the screen's axis, in degrees.
Tweener<float> TweenRotateZ(Transform* transform, float degrees, float duration);

Tweener<Color> TweenColor(SkeletonGraphic* graphic, Color color, float duration);
// The colour's alpha alone.
Tweener<float> TweenFade(SkeletonGraphic* graphic, float alpha, float duration);

}  // namespace Engine
