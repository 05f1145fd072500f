/*
 * Builds one fade there and back for the endless loop in LoopingDecoration.
 */
#include "core/animation/FadeObject.h"

#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Image.h"

void FadeObject::Awake() { _image = gameObject()->GetComponent<Engine::UI::Image>(); }

void FadeObject::Build(Engine::Sequence& sequence) {
    if (!_image) return;
    Engine::Color color = _image->color();
    // An earlier run may have stopped midway, so the opacity is set first. Each pass also ends at
    // FromAlpha, so the loop repeats without a jump.
    color.a = FromAlpha;
    _image->SetColor(color);
    sequence.Append(Engine::TweenFade(_image.Get(), ToAlpha, FadePeriod).SetEase(Engine::Ease::Linear))
        .AppendInterval(ToDelay)
        .Append(Engine::TweenFade(_image.Get(), FromAlpha, FadePeriod).SetEase(Engine::Ease::Linear));
}

void FadeObject::Reset() {
    if (_image) Engine::TweenFade(_image.Get(), FromAlpha, FadePeriod).SetEase(Engine::Ease::Linear);
}
