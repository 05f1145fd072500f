/*
 * Joins the player's recipes to their content and moves them up through ratings. A recipe row gets
 * its shown ingredients, tags and current and next rating in one joining step, used both for
 * loaded rows and for newly seeded ones. Earned FV is measured against the next rating held on the
 * row, so those two rating references have to be refreshed whenever the rating number changes. Tag
 * rows are seeded in the same way and count matches.
 */
#include <algorithm>

#include "data/models/UserRecipeDao.h"
#include "data/models/UserTagDao.h"
#include "platform/Log.h"
#include "rules/KitchenContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

void UserService::OnLoaded(ContentList<Business::RecipeRating>& rows) {
    // Puts the highest requirement first; ratings with equal requirements keep the order they were
    // read in.
    std::ranges::stable_sort(rows, std::ranges::greater{}, &Business::RecipeRating::RequireFV);
}

void UserService::OnLoaded(ContentList<Business::UserRecipe>& rows) {
    // The predicate does the joining as it filters: each row is filled in, and those whose recipe
    // no longer exists are moved to the tail. The erase below drops them from the loaded list
    // only; nothing is deleted through the DAO here.
    const auto gone = std::ranges::remove_if(rows, [this](const auto& row) { return !JoinUserRecipe(*row); });
    if (gone.empty()) return;
    Engine::Log::Warning("!!!!!!! recipe remove count: " + std::to_string(gone.size()));
    rows.erase(gone.begin(), gone.end());
}

void UserService::OnLoaded(ContentList<Business::UserTag>& rows) {
    for (const auto& row : rows) row->SetTag(GetTag(row->TagId()));
}

// Returns false when the recipe is unknown, in which case the row has a null recipe and its other
// joined fields are left as they were.
bool UserService::JoinUserRecipe(Business::UserRecipe& userRecipe) {
    const auto recipe = GetRecipe(userRecipe.RecipeId());
    userRecipe.SetRecipe(recipe);
    if (!recipe) return false;
    const auto [ingredient1, ingredient2] =
        KitchenContent::GetShownIngredients(IngredientGroupConfigList(), IngredientList(), recipe->IngredientGroup());
    userRecipe.SetIngredient1(ingredient1);
    userRecipe.SetIngredient2(ingredient2);
    userRecipe.SetTagList(GetTagList(recipe->TagGroup()));
    UpdateRecipeRating(userRecipe);
    return true;
}

std::shared_ptr<Business::Recipe> UserService::GetRecipe(int recipeId) { return RecipeDict().Find(recipeId); }

std::shared_ptr<Business::UserRecipe> UserService::GetUserRecipe(int recipeId) {
    return UserRecipeDict().Find(recipeId);
}

std::shared_ptr<Business::RecipeRating> UserService::GetRecipeRating(int rating) {
    return KitchenContent::GetRecipeRating(RecipeRatingList(), rating);
}

void UserService::UpdateRecipeRating(Business::UserRecipe& userRecipe) {
    userRecipe.SetCurrentRecipeRating(GetRecipeRating(userRecipe.Rating()));
    // Where no higher rating exists the next rating is null, which EarnFV reads as the end of the
    // climb.
    userRecipe.SetNextRecipeRating(GetRecipeRating(SaturatingAdd(userRecipe.Rating(), 1)));
}

// Returns true only when the rating went up. At the top rating the FV is not added at all. FV is a
// running total that is not reset on a step, and one call raises the rating by one at most: with
// thresholds of 100 and 250, going from 90 to 290 gains one rating, and the next call gains the
// other.
bool UserService::EarnFV(Business::UserRecipe& userRecipe, std::int32_t fv) {
    const auto next = userRecipe.NextRecipeRating();
    if (!next) return false;
    userRecipe.SetFV(SaturatingAdd(userRecipe.FV(), fv));
    if (userRecipe.FV() < next->RequireFV()) {
        Models::UserRecipeDao::Save(userRecipe);
        return false;
    }
    userRecipe.SetRating(SaturatingAdd(userRecipe.Rating(), 1));
    Models::UserRecipeDao::Save(userRecipe);
    // Has to follow SetRating, since it looks up both references from the rating number.
    UpdateRecipeRating(userRecipe);
    return true;
}

void UserService::EarnGemStep(Business::UserRecipe& userRecipe, std::int32_t amount) {
    userRecipe.SetGemStep(SaturatingAdd(userRecipe.GemStep(), amount));
    if (userRecipe.Recipe() && userRecipe.GemStep() >= userRecipe.Recipe()->RequireGemStep()) {
        // The counter starts again from zero and any surplus is dropped. With 10 steps required, 8
        // plus 5 gives one gem and leaves 0, not 3.
        userRecipe.SetGemStep(0);
        EarnGem(1);
    }
    // Saving comes after the branch so that either the new count or the reset is what gets stored.
    Models::UserRecipeDao::Save(userRecipe);
}

void UserService::ReadUserRecipe(Business::UserRecipe& userRecipe) {
    if (!userRecipe.IsNew()) return;
    userRecipe.SetIsNew(false);
    Models::UserRecipeDao::Save(userRecipe);
}

void UserService::ShowHintUserRecipe(Business::UserRecipe& userRecipe) {
    if (userRecipe.ShowHint()) return;
    userRecipe.SetShowHint(true);
    Models::UserRecipeDao::Save(userRecipe);
}

void UserService::InitUserRecipe() {
    // Makes sure the table is loaded before the loop adds to the cached dictionary through its
    // pointer.
    UserRecipeDict();
    for (const auto& recipe : RecipeDict().Values()) {
        if (GetUserRecipe(recipe->RecipeId())) continue;
        auto row = std::make_shared<Business::UserRecipe>();
        row->SetRecipeId(recipe->RecipeId());
        // A hint time of zero means the hint is visible from the start; otherwise
        // ShowHintUserRecipe turns it on later.
        row->SetShowHint(recipe->ShowHintTime() == 0);
        row->SetIsNew(true);
        Models::UserRecipeDao::Create(*row);
        // The result can be ignored because the recipe was just taken from the dictionary that the
        // join searches.
        JoinUserRecipe(*row);
        _UserRecipeDict->Add(row->RecipeId(), row);
    }
}

int UserService::GetIngredientGroup(const Business::Ingredient& ingredient1, const Business::Ingredient& ingredient2) {
    return KitchenContent::GetIngredientGroup(IngredientGroupConfigList(), ingredient1, ingredient2);
}

ContentList<Business::IngredientGroupConfig> UserService::GetIngredientGroupConfigList(int ingredientGroup) {
    return KitchenContent::GetIngredientGroupConfigList(IngredientGroupConfigList(), ingredientGroup);
}

std::shared_ptr<Business::Tag> UserService::GetTag(int tagId) { return TagDict().Find(tagId); }

std::shared_ptr<Business::TagGroupConfig> UserService::GetTagGroupConfig(int tagGroup) {
    return TagGroupConfigDict().Find(tagGroup);
}

ContentList<Business::Tag> UserService::GetTagList(int tagGroup) {
    return KitchenContent::GetTagList(TagGroupConfigDict(), TagDict(), tagGroup);
}

std::shared_ptr<Business::UserTag> UserService::GetUserTag(int tagId) { return UserTagDict().Find(tagId); }

void UserService::InitUserTag() {
    UserTagDict();
    for (const auto& tag : TagDict().Values()) {
        if (GetUserTag(tag->TagId())) continue;
        auto row = std::make_shared<Business::UserTag>();
        row->SetTagId(tag->TagId());
        row->SetMatchCount(0);
        row->SetTag(tag);
        Models::UserTagDao::Create(*row);
        _UserTagDict->Add(row->TagId(), row);
    }
}

void UserService::UpdateMatchTagCount(int tagId) {
    const auto row = GetUserTag(tagId);
    // A tag without a player row is skipped silently; InitUserTag is what creates the missing
    // rows.
    if (!row) return;
    row->SetMatchCount(SaturatingAdd(row->MatchCount(), 1));
    Models::UserTagDao::Save(*row);
}

}  // namespace ZUV::Services
