#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"

class PetAnimator;
class ScreenBuilder;
class ToolAnimator;

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class StoreProduct;
class UserStoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Views {

class BaseView;

// What the event-pack and weekend-pack cells share.
namespace PackElementParts {

// The labels of a pack cell: name, price, worth and discount.
struct Labels {
    Engine::UI::Text* name;
    Engine::UI::Text* price;
    Engine::UI::Text* worth;
    Engine::UI::Text* discount;
};
void ShowLabels(const Labels& labels, const Business::StoreProduct& storeProduct);
// The active face while the pack is unbought, the bought one after.
void ShowBoughtState(Engine::GameObject* activeContainer, Engine::GameObject* purchasedContainer,
                     const Business::UserStoreProduct* userStoreProduct);

// A special-reward frame: an icon with the pet and tool skeletons over it; tapping it calls `onTap`.
struct SpecialFrame {
    Engine::GameObject* rect;
    Engine::UI::Image* icon;
    PetAnimator* pet;
    ToolAnimator* tool;
};
SpecialFrame BuildSpecialFrame(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, std::function<void()> onTap);

}  // namespace PackElementParts

}  // namespace ZUV::Views
