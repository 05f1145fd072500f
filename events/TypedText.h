#pragma once
#include <string>

#include "platform/anim/Tween.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// The number of characters a typewriter shows of `text`.
float CharacterCount(const std::string& text);
// Shows `preparedText` into `textField` a little more at a time over `duration` seconds of
// real time, linearly, rich text on.
Engine::Tween TypeText(Engine::UI::Text* textField, const std::string& preparedText, float duration);
// Prepares `text` for the field and types it at `charactersPerSecond`.
Engine::Tween TypeTextAt(const Managers::ViewManager& viewManager, Engine::UI::Text* textField,
                         const std::string& text, float charactersPerSecond);

}  // namespace ZUV::Views
