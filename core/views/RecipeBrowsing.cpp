/*
 * Steps through a recipe list by position: each function looks up the given recipe with IndexOf
 * and works from that index. Recipes match by shared pointer, so an equal recipe held by another
 * object counts as absent.
 */
#include "core/views/RecipeBrowsing.h"

#include <algorithm>

namespace ZUV::Views::RecipeBrowsing {

namespace {

// -1 when absent.
int IndexOf(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    const auto found = std::ranges::find(list, userRecipe);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

bool HasPrev(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    return IndexOf(list, userRecipe) > 0;
}

bool HasNext(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    // The size is cast to int before the subtraction so an empty list gives -1, not a huge
    // unsigned number. An absent recipe (-1) therefore has a next one in any non-empty list.
    return IndexOf(list, userRecipe) < static_cast<int>(list.size()) - 1;
}

std::shared_ptr<Business::UserRecipe> Prev(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    if (list.empty()) return nullptr;
    const int i = IndexOf(list, userRecipe);
    // In a list of three, index 0 and an absent recipe (-1) both give index 2.
    return i < 1 ? list.back() : list[static_cast<std::size_t>(i - 1)];
}

std::shared_ptr<Business::UserRecipe> Next(const UserRecipeList& list, const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    if (list.empty()) return nullptr;
    const int i = IndexOf(list, userRecipe);
    return i < 0 || i >= static_cast<int>(list.size()) - 1 ? list.front() : list[static_cast<std::size_t>(i + 1)];
}

}  // namespace ZUV::Views::RecipeBrowsing
