#pragma once
#include <memory>
#include <string>
#include <utility>

#include "data/business/CookSpot.h"
#include "data/business/Ingredient.h"
#include "data/business/IngredientGroupConfig.h"
#include "data/business/MagicPowderEffect.h"
#include "data/business/RecipeRating.h"
#include "data/business/RushGemConfig.h"
#include "data/business/Tag.h"
#include "data/business/TagGroupConfig.h"
#include "data/business/Tool.h"
#include "data/business/ToolConfig.h"
#include "rules/ContentDictionary.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// What the kitchen rules compute from the kitchen's content rows alone.
class KitchenContent {
public:
    // The group that pairs the two ingredients' kinds; 0 for one kind twice or an unpaired pair.
    static int GetIngredientGroup(const ContentList<Business::IngredientGroupConfig>& groupConfigs,
                                  const Business::Ingredient& ingredient1, const Business::Ingredient& ingredient2);
    static ContentList<Business::IngredientGroupConfig> GetIngredientGroupConfigList(
        const ContentList<Business::IngredientGroupConfig>& groupConfigs, int ingredientGroup);
    // For each of the group's two kinds, in table order, its first ingredient of rarity 1; both
    // nothing unless the group has exactly two rows.
    static std::pair<std::shared_ptr<Business::Ingredient>, std::shared_ptr<Business::Ingredient>> GetShownIngredients(
        const ContentList<Business::IngredientGroupConfig>& groupConfigs,
        const ContentList<Business::Ingredient>& ingredients, int ingredientGroup);

    static std::shared_ptr<Business::Ingredient> GetIngredient(const ContentList<Business::Ingredient>& ingredients,
                                                               int ingredientId);
    static std::shared_ptr<Business::Ingredient> GetIngredient(const ContentList<Business::Ingredient>& ingredients,
                                                               const std::string& ingredientType, int rarity);
    // The first tool of the type; with a rarity other than 0, the first of that type and rarity.
    static std::shared_ptr<Business::Tool> GetTool(const ContentDictionary<int, Business::Tool>& tools,
                                                   const std::string& toolType, int rarity);
    static std::shared_ptr<Business::CookSpot> GetCookSpot(const ContentList<Business::CookSpot>& cookSpots, int spot);
    static std::shared_ptr<Business::MagicPowderEffect> GetMagicPowderEffect(
        const ContentList<Business::MagicPowderEffect>& effects, int magicPowderEffectId);
    // The first row of the rating in the list's order (the cache holds the highest RequireFV first).
    static std::shared_ptr<Business::RecipeRating> GetRecipeRating(const ContentList<Business::RecipeRating>& ratings,
                                                                   int rating);

    // The group's three tags in the order TagId1, TagId2, TagId3 (nothing for a tag id that
    // names no tag); empty for a missing group.
    static ContentList<Business::Tag> GetTagList(const ContentDictionary<int, Business::TagGroupConfig>& tagGroups,
                                                 const ContentDictionary<int, Business::Tag>& tags, int tagGroup);

    // Dishes of one cooking with the tool, by the rarity of the first ingredient.
    static int GetDishCount(const ContentList<Business::ToolConfig>& toolConfigs, const Business::Tool& tool,
                            int ingredientRarity);
    // Gems that finish a cooking with remainTime seconds left.
    static int GetRushGem(const ContentList<Business::RushGemConfig>& bands, int remainTime);
    static std::shared_ptr<Business::MagicPowderEffect> GetRandomMagicPowderEffect(
        const ContentList<Business::MagicPowderEffect>& effects);
};

}  // namespace ZUV::Services
