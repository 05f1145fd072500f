/*
 * Declares a looping decoration that moves a widget between its resting position and an offset
 * from it.
 */
#pragma once
#include "core/animation/LoopingDecoration.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {
class RectTransform;
}

// Bobs by OffsetPosition and back.
class TweenPositionObject : public LoopingDecoration {
public:
    // Duration of one leg, so there and back takes 0.4 by default.
    float ShakePeriod = 0.2f;
    Engine::Vector2 OffsetPosition{2, -2};

    void Awake() override;

protected:
    void Build(Engine::Sequence& sequence) override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rect;
    Engine::Vector2 _originalPosition;
};
