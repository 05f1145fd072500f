/*
 * Declares a looping decoration tuned by public fields, which keeps the widget's resting position
 * privately.
 */
#pragma once
#include "core/animation/LoopingDecoration.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {
class RectTransform;
}

// A wiggle about the screen's axis, then a pause.
class ShakeObject : public LoopingDecoration {
public:
    // Length of one wiggle to both sides; Build plays two before the pause.
    float _shakePeriod = 0.2f;
    float _shakeAmplitude = 10;
    float _delay = 1.5f;

    void Awake() override;

protected:
    void Build(Engine::Sequence& sequence) override;
    void Reset() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rect;
    Engine::Vector2 _originalPosition;
};
