#pragma once
#include "core/animation/LoopingDecoration.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
}

// An image that fades between two opacities; disabled, it fades back to the first.
class FadeObject : public LoopingDecoration {
public:
    float FadePeriod = 0.5f;
    float FromAlpha = 1;
    float ToAlpha = 0.2f;
    float ToDelay = 0;

    void Awake() override;

protected:
    void Build(Engine::Sequence& sequence) override;
    void Reset() override;

private:
    Engine::Ref<Engine::UI::Image> _image;
};
