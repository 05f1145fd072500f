/*
 * Turns a reward into something a cell can draw. ItemOf picks a lookup by the reward's type and
 * returns a sprite and a name, which ShowItemCell then writes into the widgets. Sprites travel as
 * optionals from the atlas lookup to ShowSprite, so a missing view manager, atlas or item ends as
 * an empty image, not a failure.
 */
#include "core/views/RewardDisplay.h"

#include "core/views/Atlas.h"
#include "core/views/Converters.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "data/business/Tool.h"
#include "data/business/Vocabularies.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views::RewardDisplay {

namespace {

std::optional<Engine::SpriteRef> UISprite(const Managers::ViewManager* viewManager, const std::string& spriteName) {
    if (!viewManager || !viewManager->UIAtlas) return std::nullopt;
    return viewManager->UIAtlas->GetSprite(spriteName);
}

}  // namespace

bool IsCurrency(const std::string& rewardType) {
    using Business::RewardType;
    return rewardType == RewardType::Coin || rewardType == RewardType::Gem || rewardType == RewardType::Cash ||
           rewardType == RewardType::MagicPowder;
}

std::string CurrencyIconName(const std::string& currencyType) { return "icon_" + Converters::LowerText(currencyType); }

void ShowSprite(Engine::UI::Image* image, const std::optional<Engine::SpriteRef>& sprite) {
    // The default SpriteRef overwrites whatever the image held, so a reused image doesn't keep
    // showing an earlier reward.
    image->SetSprite(sprite.value_or(Engine::SpriteRef{}));
}

void ShowUISprite(const Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    ShowSprite(image, UISprite(viewManager, spriteName));
}

// An empty result means the type is none of the four handled here, while a result with an empty
// sprite means the type is known but its picture wasn't found. Callers need to keep the two cases
// apart.
std::optional<ItemLook> ItemOf(const Managers::ViewManager* viewManager, Services::UserService& service,
                               const Business::Reward& reward) {
    using Business::RewardType;
    const std::string& type = reward.RewardType();
    const int id = reward.RewardReferenceId();
    if (type == RewardType::Ingredient) {
        const auto ingredient = service.GetIngredient(id);
        // The name is looked up by id, independently of the ingredient object, so a null
        // ingredient costs only the picture. Tools and buffs below work the same way.
        return ItemLook{ingredient ? UISprite(viewManager, ingredient->Icon()) : std::nullopt,
                        service.GetOtherText("IngredientName", id)};
    }
    if (type == RewardType::Customization)
        return ItemLook{viewManager ? viewManager->GetCustomizationSprite(id) : std::nullopt,
                        service.GetOtherText("CustomizationName", id)};
    if (type == RewardType::Tool) {
        const auto tool = service.GetTool(id);
        return ItemLook{tool ? UISprite(viewManager, tool->Icon()) : std::nullopt, service.GetOtherText("ToolName", id)};
    }
    if (type == RewardType::Buff) {
        const auto buff = service.GetBuff(id);
        return ItemLook{buff ? UISprite(viewManager, buff->BigIcon()) : std::nullopt, service.GetOtherText("BuffName", id)};
    }
    return std::nullopt;
}

void ShowItemCell(const ItemLook& item, Engine::UI::Image* icon, Engine::UI::Image* otherIcon, Engine::UI::Text* name,
                  Engine::UI::Text* amount) {
    ShowSprite(icon, item.sprite);
    icon->gameObject()->SetActive(true);
    otherIcon->gameObject()->SetActive(false);
    // Colour and amount are set outright because the same cell may have shown a tinted name or a
    // sum before.
    name->SetColor({1, 1, 1, 1});
    name->SetText(item.name);
    amount->SetText("");
}

}  // namespace ZUV::Views::RewardDisplay
