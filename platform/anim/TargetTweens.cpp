/*
 * Builds ready-made tweens for transforms and skeleton graphics. Each transform shortcut hands
 * Tweens::To the object, a getter, a setter, the end value and the duration. The lambdas capture
 * the raw pointer, so they must not run once the transform is gone.
 */
#include "platform/anim/TargetTweens.h"

#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/ColorTweens.h"
#include "platform/anim/Tweens.h"

namespace Engine {

Tweener<Vector3> TweenScale(Transform* t, Vector3 scale, float duration) {
    return Tweens::To<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, scale, duration);
}

Tweener<Vector3> TweenScale(Transform* t, float uniform, float duration) {
    // A uniform 0.5 becomes (0.5, 0.5, 0.5).
    return TweenScale(t, Vector3{uniform, uniform, uniform}, duration);
}

Tweener<float> TweenScaleX(Transform* t, float x, float duration) {
    return Tweens::To<float>(
        t, [t] { return t->localScale().x; },
        [t](float v) {
            // The other two axes are read again at every step, so scale tweens of X and Y can run
            // side by side. A whole-vector TweenScale on the same transform would overwrite both.
            t->SetLocalScale({v, t->localScale().y, t->localScale().z});
        },
        x, duration);
}

Tweener<float> TweenScaleY(Transform* t, float y, float duration) {
    return Tweens::To<float>(
        t, [t] { return t->localScale().y; },
        [t](float v) {
            t->SetLocalScale({t->localScale().x, v, t->localScale().z});
        },
        y, duration);
}

Tweener<Vector3> TweenLocalMove(Transform* t, Vector3 position, float duration) {
    return Tweens::To<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, position, duration);
}

Tweener<Vector3> TweenMove(Transform* t, Vector3 position, float duration) {
    return Tweens::To<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, position, duration);
}

Tweener<float> TweenMoveX(Transform* t, float x, float duration) {
    return Tweens::To<float>(
        t, [t] { return t->position().x; },
        [t](float v) {
            // Works in world space like TweenMove, so under a moved parent `x` differs from the
            // local x.
            t->SetPosition({v, t->position().y, t->position().z});
        },
        x, duration);
}

Tweener<float> TweenMoveY(Transform* t, float y, float duration) {
    return Tweens::To<float>(
        t, [t] { return t->position().y; },
        [t](float v) {
            t->SetPosition({t->position().x, v, t->position().z});
        },
        y, duration);
}

Tweener<float> TweenRotateZ(Transform* t, float degrees, float duration) {
    return Tweens::To<float>(
        t, [t] { return t->localEulerAngles().z; },
        [t](float z) {
            // Nothing here wraps at 360: a start read as 350 and an end of 10 are 340 apart as
            // plain numbers, not 20.
            t->SetLocalEulerAngles({t->localEulerAngles().x, t->localEulerAngles().y, z});
        },
        degrees, duration);
}

// The graphic shortcuts only forward to the TweenObject helpers.
Tweener<Color> TweenColor(SkeletonGraphic* g, Color color, float duration) {
    return TweenObjectColor(g, color, duration);
}

Tweener<float> TweenFade(SkeletonGraphic* g, float alpha, float duration) {
    return TweenObjectAlpha(g, alpha, duration);
}

}  // namespace Engine
