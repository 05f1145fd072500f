/*
 * Builds a modal box that starts hidden and opens it as a timed routine. Build returns handles to
 * the container, the blocker image on it and the content. Open shows the container at once and the
 * content after the wait, so IsOpen is already true while the content is still hidden.
 */
#include "shop/GachaBox.h"

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ZUV::Views {

namespace {

constexpr double kScaleStep = 0.2;

}  // namespace

GachaBox GachaBox::Build(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent, Engine::Vector2 size) {
    GachaBox box;
    Engine::GameObject* container = screen.Stretched(name, parent);
    box.Container = container;
    box.Blocker = container->AddComponent<Engine::UI::Image>();
    Engine::GameObject* content = screen.Placed(name + "Content", container, {0, 0});
    screen.Picture(name + "Board", content, "popup_board", {0, 0});
    Engine::UI::RectTransform::Of(content->transform()->Find(name + "Board")->gameObject())->SetSizeDelta(size);
    box.Content = content;
    container->SetActive(false);
    return box;
}

bool GachaBox::IsOpen() const { return Container && Container->activeSelf(); }

void GachaBox::Hide() const { Container->SetActive(false); }

Engine::Routine GachaBox::Open(double wait, std::function<void()> fill, std::function<void()> step) const {
    // The copy lives in the routine's frame, so the handles are at hand after a wait without
    // reading through this.
    const GachaBox box = *this;
    box.Container->SetActive(true);
    box.Blocker->SetColor({0, 0, 0, 0});
    box.Content->SetActive(false);
    // Runs while the content is inactive, so no half-filled box is seen.
    if (fill) fill();
    box.Content->transform()->SetLocalScale({0.95f, 0.95f, 1});
    Engine::TweenColor(box.Blocker.Get(), {0, 0, 0, 0.6f}, 0.15f).SetUnscaled();
    co_await Engine::RealSeconds(wait);
    box.Content->SetActive(true);
    // From 0.95 to 0.98 in 0.2 s with an overshoot, then to 1 in 0.1 s: the routine ends 0.3 s
    // after the wait.
    Engine::TweenScale(box.Content->transform(), 0.98f, static_cast<float>(kScaleStep)).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    if (step) step();
    co_await Engine::RealSeconds(kScaleStep);
    Engine::TweenScale(box.Content->transform(), 1, static_cast<float>(kScaleStep / 2)).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    co_await Engine::RealSeconds(kScaleStep / 2);
}

}  // namespace ZUV::Views
