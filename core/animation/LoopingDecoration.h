#pragma once
#include "platform/Component.h"
#include "platform/anim/Tween.h"

// An endless decoration: its sequence runs, on unscaled time, exactly while the object is
// enabled, and is never built twice.
class LoopingDecoration : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Puts the widget back where it started and appends one pass of the loop.
    virtual void Build(Engine::Sequence& sequence) = 0;
    // After the sequence was killed.
    virtual void Reset() {}

private:
    Engine::Sequence _sequence;
};
