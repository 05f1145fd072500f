#pragma once
#include <functional>
#include <string>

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

namespace ZUV::Business {
class Recipe;
}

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
// The UI atlas's sprite at its own size; a missing one leaves the image as it was.
void SetNativeSprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);
// True while a routine of an event screen keeps every touch away.
bool InputBlocked(Managers::ViewManager* viewManager);
// A new size, kept until a native size replaces it.
void Resize(Engine::UI::Image* image, Engine::Vector2 size);
// Grows to `peak` in `duration` and settles back to 1 in the same time, on real time.
void Pulse(Engine::Transform* transform, float peak, float duration);
// The recipe's icon (the placeholder for none) at its own size, standing on the dish's line; an outline of a
// bitten dish follows it.
void SetRecipeIcon(Managers::ViewManager* viewManager, Engine::UI::Image* icon, const Business::Recipe* recipe,
                   Engine::UI::Image* outline = nullptr);
// A challenge slot just filled: it shows what it asked for, shrinks, and pops back filled with a sound.
Engine::Routine SlotFillAnimation(BaseView* cell, std::function<void(bool forceInitState)> updateLayout);

}  // namespace EventLayout

}  // namespace ZUV::Views
