/*
 * Builds a wiggle from eight rotation tweens and a closing pause, starting from the anchored
 * position found in Awake, and levels the z rotation on Reset.
 */
#include "core/animation/ShakeObject.h"

#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/RectTransform.h"

void ShakeObject::Awake() {
    _rect = Engine::UI::RectTransform::Of(gameObject());
    if (_rect) _originalPosition = _rect->anchoredPosition();
}

void ShakeObject::Build(Engine::Sequence& sequence) {
    if (_rect) _rect->SetAnchoredPosition(_originalPosition);
    // One wiggle has four tweens, so with the default 0.2 each lasts 0.05 and both wiggles take
    // 0.4 before the pause.
    const float quarter = _shakePeriod / 4;
    for (int wiggle = 0; wiggle < 2; ++wiggle) {
        sequence.Append(Engine::TweenRotateZ(transform(), -_shakeAmplitude, quarter).SetEase(Engine::Ease::OutCirc))
            .Append(Engine::TweenRotateZ(transform(), 0, quarter).SetEase(Engine::Ease::InCirc))
            .Append(Engine::TweenRotateZ(transform(), _shakeAmplitude, quarter).SetEase(Engine::Ease::OutCirc))
            .Append(Engine::TweenRotateZ(transform(), 0, quarter).SetEase(Engine::Ease::InCirc));
    }
    sequence.AppendInterval(_delay);
}

void ShakeObject::Reset() {
    Engine::Vector3 euler = transform()->localEulerAngles();
    // Only z is cleared, as the tweens turn nothing else.
    euler.z = 0;
    transform()->SetLocalEulerAngles(euler);
}
