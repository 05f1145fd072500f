#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace ZUV::Views {

// Layout pieces the boards of the online screens share.
constexpr float kOnlineTextWidth = 780;

// A label that wraps inside the board, `lines` lines high.
Engine::UI::Text* Paragraph(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, int lines, float width = kOnlineTextWidth);

// A button with its label named `label`; `onClick` is the panel's handler. Returns the label.
Engine::UI::Text* LabelledButton(const ScreenBuilder& screen, const std::string& name, const std::string& label,
                                 Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                 std::function<void()> onClick);

}  // namespace ZUV::Views
