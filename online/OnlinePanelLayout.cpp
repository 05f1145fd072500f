/*
 * Holds small helpers that the online screens use to pick a text by language and to place
 * paragraphs and labelled buttons.
 */
#include "online/OnlinePanelLayout.h"

#include <utility>

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

const std::string& TextOfLanguage(const std::map<std::string, std::string>& table, const std::string& language) {
    const auto found = table.find(language);
    // The result refers into the table, which must outlive it. A table without "EN" makes at()
    // throw for a language it lacks.
    return found != table.end() ? found->second : table.at("EN");
}

Engine::UI::Text* Paragraph(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, int lines, float width) {
    Engine::UI::Text* text = screen.SizedLabel(name, parent, position, fontSize, width);
    // One line takes one and a half times the font size: 3 lines at size 40 make a height of 180.
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta({width, static_cast<float>(fontSize * lines) * 1.5f});
    return text;
}

Engine::UI::Text* LabelledButton(const ScreenBuilder& screen, const std::string& name, const std::string& label,
                                 Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                 int fontSize, float labelWidth, std::function<void()> onClick) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe(std::move(onClick));
    // The caller gets the label, not the button, whose handler is already subscribed.
    return screen.SizedLabel(label, button->gameObject(), {0, 0}, fontSize, labelWidth);
}

}  // namespace ZUV::Views
