/*
 * Remembers the scale found in Awake and builds a pulse of two linear tweens, each _scalePeriod
 * long: up to that scale times _scaleSize, then back.
 */
#include "core/animation/ScaleObject.h"

#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"

void ScaleObject::Awake() { _originalScale = transform()->localScale(); }

void ScaleObject::Build(Engine::Sequence& sequence) {
    transform()->SetLocalScale(_originalScale);
    sequence.Append(Engine::TweenScale(transform(), _originalScale * _scaleSize, _scalePeriod).SetEase(Engine::Ease::Linear))
        .Append(Engine::TweenScale(transform(), _originalScale, _scalePeriod).SetEase(Engine::Ease::Linear));
}
