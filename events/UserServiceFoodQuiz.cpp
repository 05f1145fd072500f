/*
 * Offers, builds and scores the food quiz. A quiz picks a recipe out of a big enough tag group,
 * takes up to two of its tags, and forms questions from one recipe that has these tags and two
 * that do not. The offer check and the builder filter the unlocked recipes through the same
 * helpers, so they agree on whether a quiz is possible. Scoring returns the reward to the caller
 * and does not pay it out.
 */
#include <algorithm>
#include <map>

#include "data/business/Vocabularies.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/EventContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using namespace Business;

namespace {

bool Contains(const ContentList<UserRecipe>& list, const std::shared_ptr<UserRecipe>& recipe) {
    return std::ranges::find(list, recipe) != list.end();
}

ContentList<UserRecipe> UnlockedRecipes(const ContentList<UserRecipe>& userRecipes) {
    return AllWhere(userRecipes, [](const UserRecipe& row) { return row.IsUnlocked() && row.Recipe() != nullptr; });
}

// The recipes of the tag groups that hold at least `recipeCount` of them: groups in order of first
// appearance, recipes in their order.
ContentList<UserRecipe> QuizCandidates(const ContentList<UserRecipe>& unlocked, int recipeCount) {
    // The map sorts groups by number, so their order of first appearance has to be kept
    // separately.
    std::vector<int> groupOrder;
    std::map<int, ContentList<UserRecipe>> groups;
    for (const auto& row : unlocked) {
        const int group = row->Recipe()->TagGroup();
        if (!groups.contains(group)) groupOrder.push_back(group);
        groups[group].push_back(row);
    }
    ContentList<UserRecipe> candidates;
    for (const int group : groupOrder)
        if (static_cast<int>(groups[group].size()) >= recipeCount)
            candidates.insert(candidates.end(), groups[group].begin(), groups[group].end());
    return candidates;
}

}  // namespace

// A quiz whose draw could find no tag group big enough would ask nothing: it is not offered.
bool UserService::CanStartFoodQuiz() {
    const auto config =
        EventContent::GetFoodQuizConfig(FoodQuizConfigList(), UserData()->CurrentNpcId(), UserData()->DinerLevel());
    if (!config) return false;
    const auto unlocked = UnlockedRecipes(UserRecipeDict().Values());
    // A question is made of one matching recipe and two others, hence at least three unlocked
    // ones.
    return unlocked.size() >= 3 && !QuizCandidates(unlocked, config->RecipeCount()).empty();
}

// Reads the tags on the player's own row for the recipe, so a recipe without such a row matches
// only an empty list. Just the first two wanted tags are compared, and both must be present.
bool UserService::MatchTagList(const Recipe& recipe, const ContentList<Tag>& tagList) {
    if (tagList.empty()) return true;
    const auto owned = GetUserRecipe(recipe.RecipeId());
    if (!owned) return false;
    const auto carries = [&](const std::shared_ptr<Tag>& wanted) {
        return std::ranges::any_of(owned->TagList(),
                                   [&](const auto& tag) { return tag && wanted && tag->TagId() == wanted->TagId(); });
    };
    return carries(tagList[0]) && (tagList.size() < 2 || carries(tagList[1]));
}

FoodQuizQuestionData UserService::GetFoodQuizQuestionData() {
    FoodQuizQuestionData quiz;
    quiz.FoodQuizConfig =
        EventContent::GetFoodQuizConfig(FoodQuizConfigList(), UserData()->CurrentNpcId(), UserData()->DinerLevel());
    if (!quiz.FoodQuizConfig) return quiz;
    const int recipeCount = quiz.FoodQuizConfig->RecipeCount();

    const auto unlocked = UnlockedRecipes(UserRecipeDict().Values());
    const auto candidates = QuizCandidates(unlocked, recipeCount);
    if (candidates.empty()) {
        Engine::Log::Warning("no available recipe for FoodQuizConfig with recipe count " + std::to_string(recipeCount));
        return quiz;
    }
    const auto chosen = ContentDraws::RandomOrder(candidates).front();
    auto tags = ContentDraws::RandomOrder(chosen->TagList());
    if (tags.size() > 2) tags.resize(2);
    quiz.TagList = tags;

    // Both lists hold the recipes used by the quiz being built; leftover entries would keep
    // recipes of the previous quiz out of this one.
    _correctAnswerList.clear();
    _wrongAnswerList.clear();
    const auto matches = [&](const std::shared_ptr<UserRecipe>& row) { return MatchTagList(*row->Recipe(), tags); };
    for (int question = 0; question < recipeCount; ++question) {
        ContentList<UserRecipe> recipes;
        for (const auto& row : ContentDraws::RandomOrder(unlocked)) {
            // A recipe is the match of one question at most, and it is placed ahead of the two
            // others.
            if (!matches(row) || Contains(_correctAnswerList, row)) continue;
            _correctAnswerList.push_back(row);
            recipes.push_back(row);
            break;
        }
        int wrong = 0;
        for (const auto& row : ContentDraws::RandomOrder(unlocked)) {
            if (wrong == 2) break;
            if (matches(row) || Contains(_wrongAnswerList, row)) continue;
            _wrongAnswerList.push_back(row);
            recipes.push_back(row);
            ++wrong;
        }
        quiz.RecipeList.push_back(std::move(recipes));
    }
    return quiz;
}

int UserService::CompleteFoodQuiz(const FoodQuizConfig& foodQuizConfig, const std::vector<bool>& correctList) {
    const auto right = static_cast<std::int32_t>(std::ranges::count(correctList, true));
    // Multiplied in 64 bits so that the product cannot overflow before SaturatingAdd brings it
    // into range.
    std::int32_t reward = SaturatingAdd(0, static_cast<std::int64_t>(right) * foodQuizConfig.MatchTagRecord());
    // The bonus needs all answers right and at least one answer, so an empty list earns nothing.
    // With 10 per answer and a bonus of 20, three right out of three give 50 and two out of three
    // give 20.
    if (right > 0 && right == static_cast<std::int32_t>(correctList.size())) {
        reward = SaturatingAdd(reward, foodQuizConfig.BonusReward());
        UpdateWinFoodQuizCount();
        UpdateAchievementAmount(AchievementType::PerfectFoodQuiz, 1);
    }
    return reward;
}

}  // namespace ZUV::Services
