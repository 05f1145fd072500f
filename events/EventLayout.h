#pragma once
#include <functional>
#include <string>

#include "core/views/UISprite.h"
#include "platform/Math.h"
#include "platform/Routine.h"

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

class BaseView;

// Pieces shared by the event screens.
namespace EventLayout {

// A picture that lets taps through to what lies beneath.
Engine::UI::Image* Decor(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                         const std::string& sprite, Engine::Vector2 position);
// An empty object of `size` whose content fades as a whole.
Engine::UI::CanvasGroup* Group(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, Engine::Vector2 size);
// True while a routine of an event screen keeps every touch away.
bool InputBlocked(Managers::ViewManager* viewManager);
// A new size, kept until a native size replaces it.
void Resize(Engine::UI::Image* image, Engine::Vector2 size);
// Grows to `peak` in `duration` and settles back to 1 in the same time, on real time.
void Pulse(Engine::Transform* transform, float peak, float duration);
// A challenge slot just filled: it shows what it asked for, shrinks, and pops back filled with a sound.
Engine::Routine SlotFillAnimation(BaseView* cell, std::function<void(bool forceInitState)> updateLayout);

}  // namespace EventLayout

}  // namespace ZUV::Views
