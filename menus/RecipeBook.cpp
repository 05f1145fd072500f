/*
 * Filters the player's recipe dictionary into the lists a recipe book shows, and derives the
 * counts, texts and sprite names that go with them. The list functions copy shared pointers into a
 * new vector, so the entries remain the player's own objects and a later unlock shows through a
 * list already made.
 */
#include "menus/RecipeBook.h"

#include <algorithm>
#include <set>

#include "core/views/Converters.h"
#include "data/business/Recipe.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "rules/UserService.h"

namespace ZUV::Views::RecipeBook {

UserRecipeList OrdinaryRecipes(Services::UserService& service, const std::string& toolType) {
    const int dinerLevel = service.UserData()->DinerLevel();
    UserRecipeList list;
    for (const auto& userRecipe : service.UserRecipeDict().Values()) {
        const auto& recipe = userRecipe->Recipe();
        // Event id 0 means no event. A recipe with unlock level 5 is left out at diner level 4 and
        // included at 5.
        if (!recipe || recipe->EventId() != 0 || recipe->UnlockDinerLevel() > dinerLevel) continue;
        if (toolType.empty() || recipe->ToolType() == toolType) list.push_back(userRecipe);
    }
    return list;
}

UserRecipeList EventRecipes(Services::UserService& service, int eventId) {
    UserRecipeList list;
    for (const auto& userRecipe : service.UserRecipeDict().Values())
        if (userRecipe->Recipe() && userRecipe->Recipe()->EventId() == eventId) list.push_back(userRecipe);
    return list;
}

UserRecipeList StartedEventRecipes(Services::UserService& service) {
    // Two passes, since an event's locked recipes may come before its first unlocked one and must
    // be listed too.
    std::set<int> started;
    for (const auto& userRecipe : service.UserRecipeDict().Values())
        if (userRecipe->IsUnlocked() && userRecipe->Recipe() && userRecipe->Recipe()->EventId() > 0)
            started.insert(userRecipe->Recipe()->EventId());
    UserRecipeList list;
    for (const auto& userRecipe : service.UserRecipeDict().Values())
        if (userRecipe->Recipe() && started.contains(userRecipe->Recipe()->EventId())) list.push_back(userRecipe);
    return list;
}

int CountUnlocked(const UserRecipeList& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const auto& userRecipe) { return userRecipe->IsUnlocked(); }));
}

std::string ToolIconName(const std::string& toolType) {
    return "icon_tool_" + Converters::LowerText(toolType);
}

std::string ProgressText(const UserRecipeList& list) {
    // 3 unlocked of 12 give "3/12", and an empty list gives "0/0".
    return std::to_string(CountUnlocked(list)) + "/" + std::to_string(list.size());
}

}  // namespace ZUV::Views::RecipeBook
