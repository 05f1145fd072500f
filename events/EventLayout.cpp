#include "events/EventLayout.h"

#include "core/views/ScreenBuilder.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ZUV::Views::EventLayout {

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

void SetNativeSprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    GachaRecipeLayout::SetUISprite(viewManager, image, spriteName);
    image->SetNativeSize();
}

void Resize(Engine::UI::Image* image, Engine::Vector2 size) {
    Engine::UI::RectTransform::Of(image->gameObject())->SetSizeDelta(size);
}

void Pulse(Engine::Transform* transform, float peak, float duration) {
    Engine::TweenScale(transform, peak, duration).SetUnscaled().OnComplete([transform, duration] {
        Engine::TweenScale(transform, 1, duration).SetUnscaled();
    });
}

}  // namespace ZUV::Views::EventLayout
