#pragma once
#include "core/animation/LoopingDecoration.h"
#include "platform/Math.h"

// Pulses its scale up by _scaleSize and back.
class ScaleObject : public LoopingDecoration {
public:
    float _scalePeriod = 0.2f;
    float _scaleSize = 1.1f;

    void Awake() override;

protected:
    void Build(Engine::Sequence& sequence) override;

private:
    Engine::Vector3 _originalScale{1, 1, 1};
};
