/*
 * Moves a widget's anchored position by OffsetPosition and back with two linear tweens, both
 * measured from the position found in Awake.
 */
#include "core/animation/TweenPositionObject.h"

#include "platform/anim/WidgetTweens.h"
#include "platform/ui/RectTransform.h"

void TweenPositionObject::Awake() {
    _rect = Engine::UI::RectTransform::Of(gameObject());
    if (_rect) _originalPosition = _rect->anchoredPosition();
}

void TweenPositionObject::Build(Engine::Sequence& sequence) {
    // Without a rect transform the sequence gets no tweens.
    if (!_rect) return;
    _rect->SetAnchoredPosition(_originalPosition);
    sequence
        .Append(Engine::TweenAnchorPos(_rect.Get(), _originalPosition + OffsetPosition, ShakePeriod)
                    .SetEase(Engine::Ease::Linear))
        .Append(Engine::TweenAnchorPos(_rect.Get(), _originalPosition, ShakePeriod).SetEase(Engine::Ease::Linear));
}
