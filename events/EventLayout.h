#pragma once
#include <string>

#include "platform/Math.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// Pieces shared by the event screens.
namespace EventLayout {

// A picture that lets taps through to what lies beneath.
Engine::UI::Image* Decor(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                         const std::string& sprite, Engine::Vector2 position);
// An empty object of `size` whose content fades as a whole.
Engine::UI::CanvasGroup* Group(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, Engine::Vector2 size);
// The UI atlas's sprite at its own size; a missing one leaves the image as it was.
void SetNativeSprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);
// A new size, kept until a native size replaces it.
void Resize(Engine::UI::Image* image, Engine::Vector2 size);
// Grows to `peak` in `duration` and settles back to 1 in the same time, on real time.
void Pulse(Engine::Transform* transform, float peak, float duration);

}  // namespace EventLayout

}  // namespace ZUV::Views
