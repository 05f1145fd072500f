#include "core/views/ScreenBuilder.h"

#include "platform/GameObject.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kLabelWidth = 900;

}  // namespace

ScreenBuilder::ScreenBuilder(const std::string& name, Engine::GameObject* parent)
    : root_(Stretched(name, parent)) {}

void ScreenBuilder::DrawAt(int sortingOrder) const {
    auto* canvas = root_->AddComponent<Engine::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

Engine::GameObject* ScreenBuilder::Stretched(const std::string& name, Engine::GameObject* parent) const {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

Engine::GameObject* ScreenBuilder::Placed(const std::string& name, Engine::GameObject* parent,
                                          Engine::Vector2 position) const {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    Engine::UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    return object;
}

Engine::UI::Image* ScreenBuilder::Picture(const std::string& name, Engine::GameObject* parent,
                                          const std::string& sprite, Engine::Vector2 position) const {
    Engine::GameObject* object = Placed(name, parent, position);
    auto* image = object->AddComponent<Engine::UI::Image>();
    if (auto found = Engine::SpriteTable::Find(sprite)) {
        image->SetSprite(*found);
        image->SetNativeSize();
    }
    return image;
}

Engine::UI::Text* ScreenBuilder::Label(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                       int fontSize) const {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // Wider than most buttons: it must not take the taps meant for its neighbours.
    text->SetRaycastTarget(false);
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(object);
    rect->SetSizeDelta({kLabelWidth, static_cast<float>(fontSize) * 1.5f});
    rect->SetAnchoredPosition(position);
    return text;
}

Engine::UI::Button* ScreenBuilder::Button(const std::string& name, Engine::GameObject* parent,
                                          const std::string& sprite, Engine::Vector2 position) const {
    Engine::UI::Image* image = Picture(name, parent, sprite, position);
    return image->gameObject()->AddComponent<Engine::UI::Button>();
}
