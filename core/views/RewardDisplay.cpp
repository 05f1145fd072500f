#include "core/views/RewardDisplay.h"

#include "core/views/Atlas.h"
#include "core/views/Converters.h"
#include "core/views/ViewManager.h"
#include "data/business/Vocabularies.h"
#include "platform/ui/Image.h"

namespace ZUV::Views::RewardDisplay {

bool IsCurrency(const std::string& rewardType) {
    using Business::RewardType;
    return rewardType == RewardType::Coin || rewardType == RewardType::Gem || rewardType == RewardType::Cash ||
           rewardType == RewardType::MagicPowder;
}

std::string CurrencyIconName(const std::string& currencyType) { return "icon_" + Converters::LowerText(currencyType); }

void ShowSprite(Engine::UI::Image* image, const std::optional<Engine::SpriteRef>& sprite) {
    image->SetSprite(sprite.value_or(Engine::SpriteRef{}));
}

void ShowUISprite(const Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    const bool atlas = viewManager && viewManager->UIAtlas;
    ShowSprite(image, atlas ? viewManager->UIAtlas->GetSprite(spriteName) : std::nullopt);
}

}  // namespace ZUV::Views::RewardDisplay
