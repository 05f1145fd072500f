#pragma once
#include <string>

#include "platform/Object.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Managers {
class SoundManager;
class ViewManager;
}  // namespace ZUV::Managers

namespace ZUV::Views {

// The speech bubble of the introductions: its pop and its typed text.
namespace IntroBubble {

// The bubble above the one who speaks, with the label its text is typed into.
void Build(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Ref<Engine::UI::CanvasGroup>& bubble,
           Engine::Ref<Engine::UI::Text>& text);
void Hide(Engine::UI::CanvasGroup* bubble, Engine::UI::Text* text);
void Pop(Engine::UI::CanvasGroup* bubble, Managers::SoundManager* sound);
// Types the text out at 40 characters a second; the typing time in seconds.
float Type(const Managers::ViewManager& viewManager, Engine::UI::Text* text, const std::string& content);

}  // namespace IntroBubble

}  // namespace ZUV::Views
