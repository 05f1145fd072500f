#pragma once
#include <optional>
#include <string>

#include "platform/world/SpriteRef.h"

namespace Engine::UI {
class Image;
}

namespace ZUV::Managers {
class ViewManager;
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

}  // namespace ZUV::Views::RewardDisplay
