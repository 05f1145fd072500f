/*
 * Plays panel entrance animations and reports their end through a stored callback. The base
 * finishes at once; the derived kinds start a routine that launches tweens, waits in real time
 * beside them and then calls Finish. The tweens themselves are not awaited, so the waits alone
 * decide when the callback runs. Content that is not set skips its tweens but not the waits on the
 * duration.
 */
#include "core/animation/UIAnimation.h"

#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kBackOvershoot = 5;

}  // namespace

void UIAnimation::Play(std::function<void()> callback) {
    _callback = std::move(callback);
    Finish();
}

void UIAnimation::Finish() {
    if (!_callback) return;
    // Runs a copy, since the callback may call Play again and replace _callback while it is still
    // executing.
    const auto callback = _callback;
    callback();
}

void FadeInAnimation::Play(std::function<void()> callback) {
    _callback = std::move(callback);
    StartRoutine(Run());
}

Engine::Routine FadeInAnimation::Run() {
    if (Content) {
        Content->SetAlpha(FromAlpha);
        Engine::TweenFade(Content.Get(), 1, Duration).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    }
    if (Banner) {
        Engine::Transform* banner = Banner->transform();
        banner->SetLocalScale({0.9f, 0.9f, 0.9f});
        Engine::TweenScaleX(banner, 0.97f, 0.2f).SetEase(Engine::Ease::OutBack, kBackOvershoot).SetUnscaled();
        co_await Engine::RealSeconds(0.2);
        // Tested again because the banner may have gone during the wait.
        if (Banner) Engine::TweenScaleX(Banner->transform(), 1, 0.1f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
        co_await Engine::RealSeconds(0.1);
    }
    // By default the callback comes after 0.2 + 0.1 + 0.2 = 0.5 seconds with a banner and after
    // 0.2 without one.
    co_await Engine::RealSeconds(Duration);
    Finish();
}

void PanelScaleAnimation::Play(std::function<void()> callback) {
    _callback = std::move(callback);
    StartRoutine(Run());
}

Engine::Routine PanelScaleAnimation::Run() {
    if (Content) Content->transform()->SetLocalScale({0.95f, 0.95f, 0.95f});
    co_await Engine::RealSeconds(0.01);
    if (Content)
        Engine::TweenScale(Content->transform(), 0.98f, _duration)
            .SetEase(Engine::Ease::OutBack, kBackOvershoot)
            .SetUnscaled();
    co_await Engine::RealSeconds(_duration);
    if (Content)
        Engine::TweenScale(Content->transform(), 1, _duration / 2).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    // With the default duration the callback comes after 0.01 + 0.2 + 0.1 = 0.31 seconds.
    co_await Engine::RealSeconds(_duration / 2);
    Finish();
}

void TranslateAnimation::Play(std::function<void()> callback) {
    _callback = std::move(callback);
    StartRoutine(Run());
}

Engine::Routine TranslateAnimation::Run() {
    if (Content) {
        Content->SetAnchoredPosition(FromPosition);
        Engine::TweenAnchorPos(Content.Get(), ToPosition, Duration).SetEase(Engine::Ease::OutBack, EaseOutValue).SetUnscaled();
    }
    // Waits for DelayCallback, not Duration, so the callback can run before or after the move
    // ends.
    co_await Engine::RealSeconds(DelayCallback);
    Finish();
}
