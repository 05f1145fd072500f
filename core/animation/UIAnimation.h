#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

// The entrance animation of a panel. This base runs the callback at once; each kind stores it
// and runs it at the end of its routine, which waits on real time with unscaled tweens.
class UIAnimation : public Engine::Component {
public:
    virtual void Play(std::function<void()> callback);

protected:
    void Finish();
    std::function<void()> _callback;
};

// Fades the content in from FromAlpha, with an optional banner that widens to its size.
class FadeInAnimation : public UIAnimation {
public:
    Engine::Ref<Engine::UI::CanvasGroup> Content;
    Engine::Ref<Engine::GameObject> Banner;
    float FromAlpha = 0.5f;
    float Duration = 0.2f;

    void Play(std::function<void()> callback) override;

private:
    Engine::Routine Run();
};

// Scales the content up from 0.95 with a small overshoot.
class PanelScaleAnimation : public UIAnimation {
public:
    float _duration = 0.2f;
    Engine::Ref<Engine::GameObject> Content;

    void Play(std::function<void()> callback) override;

private:
    Engine::Routine Run();
};

// Moves the content from FromPosition to ToPosition.
class TranslateAnimation : public UIAnimation {
public:
    Engine::Ref<Engine::UI::RectTransform> Content;
    Engine::Vector2 FromPosition;
    Engine::Vector2 ToPosition;
    float Duration = 0.2f;
    float EaseOutValue = 2;
    float DelayCallback = 0.2f;

    void Play(std::function<void()> callback) override;

private:
    Engine::Routine Run();
};
