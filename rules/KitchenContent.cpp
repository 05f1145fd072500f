/*
 * Answers kitchen questions from content rows passed in by the caller: which group two ingredients
 * form, which row fits an id or type, how many dishes a tool yields and what rushing costs. It
 * holds no state, and single-row lookups give the first match in table order or null. The group
 * methods build on one another, from group number to config rows to the ingredients shown for
 * them. Only the magic powder draw uses the random source.
 */
#include "rules/KitchenContent.h"

#include "data/business/Vocabularies.h"
#include "rules/ContentDraws.h"

namespace ZUV::Services {

using namespace Business;

int KitchenContent::GetIngredientGroup(const ContentList<IngredientGroupConfig>& groupConfigs,
                                       const Ingredient& ingredient1, const Ingredient& ingredient2) {
    // Without this exit one row would match as both halves of the pair, and two ingredients of the
    // same type would get that type's group.
    if (ingredient1.IngredientType() == ingredient2.IngredientType()) return 0;
    // A type may sit in several groups, so a miss moves on to its next row. With rows (1, A), (1,
    // B), (2, A), (2, C), the pair A and C fails in group 1 and returns 2. Swapping the
    // ingredients finds the same pair.
    for (const auto& first : groupConfigs) {
        if (first->IngredientType() != ingredient1.IngredientType()) continue;
        const auto second = FirstWhere(groupConfigs, [&](const IngredientGroupConfig& row) {
            return row.IngredientGroup() == first->IngredientGroup() && row.IngredientType() == ingredient2.IngredientType();
        });
        if (second) return first->IngredientGroup();
    }
    return 0;
}

ContentList<IngredientGroupConfig> KitchenContent::GetIngredientGroupConfigList(
    const ContentList<IngredientGroupConfig>& groupConfigs, int ingredientGroup) {
    return AllWhere(groupConfigs, [&](const IngredientGroupConfig& row) { return row.IngredientGroup() == ingredientGroup; });
}

std::pair<std::shared_ptr<Ingredient>, std::shared_ptr<Ingredient>> KitchenContent::GetShownIngredients(
    const ContentList<IngredientGroupConfig>& groupConfigs, const ContentList<Ingredient>& ingredients,
    int ingredientGroup) {
    const auto group = GetIngredientGroupConfigList(groupConfigs, ingredientGroup);
    // Guards the two indexes below. Even past it, either half is null when its type has no common
    // ingredient.
    if (group.size() != 2) return {};
    return {GetIngredient(ingredients, group[0]->IngredientType(), Rarity::Common),
            GetIngredient(ingredients, group[1]->IngredientType(), Rarity::Common)};
}

std::shared_ptr<Ingredient> KitchenContent::GetIngredient(const ContentList<Ingredient>& ingredients, int ingredientId) {
    return FirstWhere(ingredients, [&](const Ingredient& row) { return row.IngredientId() == ingredientId; });
}

std::shared_ptr<Ingredient> KitchenContent::GetIngredient(const ContentList<Ingredient>& ingredients,
                                                          const std::string& ingredientType, int rarity) {
    return FirstWhere(ingredients, [&](const Ingredient& row) {
        return row.IngredientType() == ingredientType && row.Rarity() == rarity;
    });
}

std::shared_ptr<Tool> KitchenContent::GetTool(const ContentDictionary<int, Tool>& tools, const std::string& toolType,
                                              int rarity) {
    // Scans the rows in table order, so the tool chosen for rarity 0 depends on how the table is
    // sorted.
    return FirstWhere(tools.Values(), [&](const Tool& row) {
        return row.ToolType() == toolType && (rarity == 0 || row.Rarity() == rarity);
    });
}

std::shared_ptr<CookSpot> KitchenContent::GetCookSpot(const ContentList<CookSpot>& cookSpots, int spot) {
    return FirstWhere(cookSpots, [&](const CookSpot& row) { return row.Spot() == spot; });
}

std::shared_ptr<MagicPowderEffect> KitchenContent::GetMagicPowderEffect(const ContentList<MagicPowderEffect>& effects,
                                                                        int magicPowderEffectId) {
    return FirstWhere(effects, [&](const MagicPowderEffect& row) { return row.MagicPowderEffectId() == magicPowderEffectId; });
}

std::shared_ptr<RecipeRating> KitchenContent::GetRecipeRating(const ContentList<RecipeRating>& ratings, int rating) {
    return FirstWhere(ratings, [&](const RecipeRating& row) { return row.Rating() == rating; });
}

ContentList<Tag> KitchenContent::GetTagList(const ContentDictionary<int, TagGroupConfig>& tagGroups,
                                            const ContentDictionary<int, Tag>& tags, int tagGroup) {
    const auto group = tagGroups.Find(tagGroup);
    if (!group) return {};
    // A found group gives three entries even when some are null, so check each entry and don't
    // take the size as the number of tags found.
    return {tags.Find(group->TagId1()), tags.Find(group->TagId2()), tags.Find(group->TagId3())};
}

int KitchenContent::GetDishCount(const ContentList<ToolConfig>& toolConfigs, const Tool& tool, int ingredientRarity) {
    const auto config = FirstWhere(toolConfigs, [&](const ToolConfig& row) {
        return row.ToolType() == tool.ToolType() && row.IngredientRarity() == ingredientRarity;
    });
    int count = config ? config->DishCount() : 0;
    // The bonus is added even when no config row matched and the count is 0. The cast drops a
    // fraction: 3 dishes with an amount of 2.5 make 5.
    if (tool.ToolSkillType() == ToolSkillType::BonusDishCount) count += static_cast<int>(tool.ToolSkillAmount());
    return count;
}

int KitchenContent::GetRushGem(const ContentList<RushGemConfig>& bands, int remainTime) {
    int gems = 0;
    // Bands are used up in list order, each covering its own RemainTime at its own price. With
    // bands of 60 s at 10 s per gem and 3600 s at 60 s per gem, 150 s costs 6 gems for the first
    // 60 s and 2 for the other 90 s, 8 in all.
    for (const auto& band : bands) {
        if (band->RemainTime() < remainTime) {
            gems += band->RemainTime() / band->SecondPerGem();
            remainTime -= band->RemainTime();
            continue;
        }
        gems += remainTime / band->SecondPerGem();
        // Only the band where the time runs out rounds up, so a started gem's worth of seconds
        // costs a whole gem.
        if (remainTime % band->SecondPerGem() != 0) ++gems;
        break;
    }
    return gems;
}

std::shared_ptr<MagicPowderEffect> KitchenContent::GetRandomMagicPowderEffect(
    const ContentList<MagicPowderEffect>& effects) {
    // With weights 1 and 3 and a random value of 0.5, r starts at 2, passes the first row, drops
    // to 1 and draws the second. An empty list gives null but still uses up a random value.
    return ContentDraws::WeightedDraw(effects);
}

}  // namespace ZUV::Services
