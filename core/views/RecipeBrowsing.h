#pragma once
#include <memory>
#include <vector>

namespace ZUV::Business {
class UserRecipe;
}

namespace ZUV::Views::RecipeBrowsing {

using UserRecipeList = std::vector<std::shared_ptr<Business::UserRecipe>>;

// Whether the recipe has one before / after it in the list; a recipe not in it has none before.
bool HasPrev(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe);
bool HasNext(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe);
// The recipe before / after it, wrapping around at the ends; a recipe not in the list steps to the last and to the
// first. None for an empty list.
std::shared_ptr<Business::UserRecipe> Prev(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe);
std::shared_ptr<Business::UserRecipe> Next(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe);

}  // namespace ZUV::Views::RecipeBrowsing
