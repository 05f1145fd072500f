/*
 * Holds small helpers for building and animating event screens. Their tweens and waits run on
 * unscaled time, so a changed game time scale does not slow or stop them.
 */
#include "events/EventLayout.h"

#include "core/SoundManager.h"
#include "core/views/BaseView.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ZUV::Views::EventLayout {

// Raycasts are off so that a decoration lying over a button does not catch its clicks.
Engine::UI::Image* Decor(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                         const std::string& sprite, Engine::Vector2 position) {
    Engine::UI::Image* image = screen.Picture(name, parent, sprite, position);
    image->SetRaycastTarget(false);
    return image;
}

Engine::UI::CanvasGroup* Group(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject* object = screen.Placed(name, parent, position);
    Engine::UI::RectTransform::Of(object)->SetSizeDelta(size);
    return object->AddComponent<Engine::UI::CanvasGroup>();
}

// A missing manager, overlay or blocker counts as not blocked.
bool InputBlocked(Managers::ViewManager* viewManager) {
    const auto* overlay = viewManager ? viewManager->GameOverlayView.Get() : nullptr;
    return overlay && overlay->UIBlockerOverlay && overlay->UIBlockerOverlay->activeSelf();
}

void Resize(Engine::UI::Image* image, Engine::Vector2 size) {
    Engine::UI::RectTransform::Of(image->gameObject())->SetSizeDelta(size);
}

// Ends at scale 1, whatever the scale was before, and takes twice the duration in all.
void Pulse(Engine::Transform* transform, float peak, float duration) {
    Engine::TweenScale(transform, peak, duration).SetUnscaled().OnComplete([transform, duration] {
        Engine::TweenScale(transform, 1, duration).SetUnscaled();
    });
}

Engine::Routine SlotFillAnimation(BaseView* cell, std::function<void(bool forceInitState)> updateLayout) {
    updateLayout(true);
    co_await Engine::RealSeconds(0.5);
    Engine::TweenScale(cell->transform(), 0.8f, 0.3f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    co_await Engine::RealSeconds(0.31);
    if (auto* sound = cell->SoundManager()) sound->Play("SFX_level_board_item");
    updateLayout(false);
    Engine::TweenScale(cell->transform(), 1, 0.3f).SetEase(Engine::Ease::OutBack, 7).SetUnscaled();
}

}  // namespace ZUV::Views::EventLayout
