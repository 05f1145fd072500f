#include "core/views/ScreenBuilder.h"

#include "core/animation/UIAnimation.h"
#include "core/views/BasePanelView.h"

#include "platform/GameObject.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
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

Engine::UI::Text* ScreenBuilder::SizedLabel(const std::string& name, Engine::GameObject* parent,
                                            Engine::Vector2 position, int fontSize, float width) const {
    Engine::UI::Text* text = Label(name, parent, position, fontSize);
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta({width, static_cast<float>(fontSize) * 1.5f});
    return text;
}

Engine::GameObject* ScreenBuilder::Cover(const std::string& name, Engine::GameObject* parent,
                                         Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                                         bool blocksTaps) const {
    Engine::GameObject* object = Placed(name, parent, position);
    Engine::UI::RectTransform::Of(object)->SetSizeDelta(size);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocksTaps);
    return object;
}

void ScreenBuilder::MakeCell(Engine::Vector2 size) const {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(root_);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

Engine::GameObject* ScreenBuilder::PanelContent(ZUV::Views::BasePanelView* panel, int sortingOrder,
                                                bool blocksTaps) const {
    DrawAt(sortingOrder);
    Engine::GameObject* content = Stretched("Content", root_);
    auto* fade = root_->AddComponent<FadeInAnimation>();
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    panel->TransitionInAnimation = fade;
    if (blocksTaps) content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    return content;
}
