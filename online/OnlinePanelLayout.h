#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Math.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// The social network's panels open over the options menu and the settings and news it opens,
// beneath the notices.
constexpr int kSocialSortingOrder = 12;

// The width of the texts on the boards of the online screens.
constexpr float kPromptTextWidth = 780;

// The text of `language` in a table of texts by language; a language the table lacks reads its "EN" entry.
const std::string& TextOfLanguage(const std::map<std::string, std::string>& table, const std::string& language);

// A label that wraps inside the board, `lines` lines high.
Engine::UI::Text* Paragraph(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, int lines, float width = kPromptTextWidth);

// A button with its label wrapped inside `labelWidth`; `onClick` is the panel's handler.
Engine::UI::Text* LabelledButton(const ScreenBuilder& screen, const std::string& name, const std::string& label,
                                 Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                 int fontSize, float labelWidth, std::function<void()> onClick);

}  // namespace ZUV::Views
