#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace ZUV::Views::RecipeBookLayout {

// Keeps `object` at `position` from the point `anchor` of its parent (0 to 1 on each axis), so that it follows
// that edge or corner when the parent changes size.
Engine::GameObject* PinTo(Engine::GameObject* object, Engine::Vector2 anchor, Engine::Vector2 position);
// A button whose taps run `onClick`.
Engine::UI::Button* BoundButton(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                const std::string& sprite, Engine::Vector2 position, std::function<void()> onClick);

}  // namespace ZUV::Views::RecipeBookLayout
