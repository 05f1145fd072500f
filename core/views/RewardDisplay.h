#pragma once
#include <optional>
#include <string>

#include "platform/world/SpriteRef.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Managers {
class ViewManager;
}
namespace ZUV::Services {
class UserService;
}
namespace ZUV::Business {
class Reward;
}

namespace ZUV::Views::RewardDisplay {

// A reward paid in one of the four currencies.
bool IsCurrency(const std::string& rewardType);
// The UI atlas's "icon_" sprite of a currency.
std::string CurrencyIconName(const std::string& currencyType);
// Puts the sprite on the image; none leaves the image without a sprite rather than with the last one.
void ShowSprite(Engine::UI::Image* image, const std::optional<Engine::SpriteRef>& sprite);
// The same with the UI atlas's sprite of that name.
void ShowUISprite(const Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);

// What a reward that is a thing rather than a sum shows: its sprite and its name.
struct ItemLook {
    std::optional<Engine::SpriteRef> sprite;
    std::string name;
};
// The look of an ingredient, customization, tool or buff reward (a buff by its big icon); none for a currency.
std::optional<ItemLook> ItemOf(const Managers::ViewManager* viewManager, Services::UserService& service,
                               const Business::Reward& reward);
// A reward cell showing an item: its sprite on `icon` with `otherIcon` hidden, its name in white, and no amount,
// which for an item counts nothing.
void ShowItemCell(const ItemLook& item, Engine::UI::Image* icon, Engine::UI::Image* otherIcon, Engine::UI::Text* name,
                  Engine::UI::Text* amount);

}  // namespace ZUV::Views::RewardDisplay
