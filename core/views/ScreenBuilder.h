#pragma once
#include <string>

#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

// Builds a screen's object tree in code: a full-screen root and the widgets under it. A label
// is named by its key in the screen texts.
class ScreenBuilder {
public:
    ScreenBuilder(const std::string& name, Engine::GameObject* parent);

    Engine::GameObject* root() const { return root_; }
    // Draws the screen on a canvas of its own, above every screen of a lower `sortingOrder`.
    void DrawAt(int sortingOrder) const;

    // An object covering its parent.
    Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent) const;
    // An empty object centred at `position`.
    Engine::GameObject* Placed(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position) const;
    // An image of the sprite at its own size, centred at `position`; a missing sprite leaves it plain.
    Engine::UI::Image* Picture(const std::string& name, Engine::GameObject* parent, const std::string& sprite,
                               Engine::Vector2 position) const;
    // A centred single-line label that lets taps through.
    Engine::UI::Text* Label(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                            int fontSize) const;

    // A button drawn as the sprite; its handler is bound with `onClick.Subscribe`.
    Engine::UI::Button* Button(const std::string& name, Engine::GameObject* parent, const std::string& sprite,
                               Engine::Vector2 position) const;

private:
    Engine::GameObject* root_;
};
