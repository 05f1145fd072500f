/*
 * Offers free functions over the user service, so that callers need neither the service's type nor
 * a check that it exists. Each call resolves the service afresh through Service() and forwards to
 * it; without a service the answer is a neutral value, such as no text, false, null or an empty
 * list, or nothing is done.
 */
#include "core/UserServiceCalls.h"

#include <memory>

#include "core/SC.h"
#include "data/business/Recipe.h"
#include "data/business/Reward.h"
#include "data/business/UserStats.h"
#include "rules/UserService.h"

namespace ZUV::UserServiceCalls {

namespace {

// `service` stays null when nothing is resolved, which is what the functions below test. No
// pointer is kept between calls, so a service that becomes available later is found by the next
// call.
std::shared_ptr<Services::UserService> Service() {
    std::shared_ptr<Services::UserService> service;
    Tavlek::SC::TryResolve(service);
    return service;
}

}  // namespace

std::optional<std::string> GetUIText(const std::string& key) {
    if (auto service = Service()) return service->GetUIText(key);
    return std::nullopt;
}

std::optional<std::string> GetOtherText(const std::string& type, int referenceId) {
    if (auto service = Service()) return service->GetOtherText(type, referenceId);
    return std::nullopt;
}

std::optional<std::string> CurrentLanguage() {
    if (auto service = Service()) return service->CurrentLanguage();
    return std::nullopt;
}

void CommitDatabase() {
    // The service's result is dropped, so callers do not learn here whether the write succeeded.
    if (auto service = Service()) service->CommitDatabase();
}

bool IsHighRatingButtonClicked() {
    auto service = Service();
    // The service and its stats are checked in turn; with either missing, the button counts as not
    // clicked.
    return service && service->UserStats() && service->UserStats()->HighRatingButtonClicked();
}

void UpdateHighRatingButtonClicked() {
    if (auto service = Service()) service->UpdateHighRatingButtonClicked();
}

void UpdateShowRateUsPanel(bool show) {
    if (auto service = Service()) service->UpdateShowRateUsPanel(show);
}

bool HasTutorialActivated() {
    auto service = Service();
    return service && service->HasTutorialActivated();
}

bool CanSpendCurrency(const std::string& currencyType, std::int32_t amount) {
    auto service = Service();
    return service && service->CanSpendCurrency(currencyType, amount);
}

void SpendCurrency(const std::string& currencyType, std::int32_t amount) {
    if (auto service = Service()) service->SpendCurrency(currencyType, amount);
}

std::shared_ptr<Business::Reward> FirstReward(int rewardGroup) {
    auto service = Service();
    if (!service) return nullptr;
    const auto rewards = service->GetRewardList(rewardGroup);
    // Null stands both for a missing service and for a group without rewards, so callers cannot
    // tell the two apart.
    return rewards.empty() ? nullptr : rewards.front();
}

void EarnRewardGroup(int rewardGroup, bool addToRefund) {
    if (auto service = Service()) service->EarnRewardGroup(rewardGroup, addToRefund);
}

std::string GetRecipeText(const std::string& recipeTextType, int recipeId) {
    auto service = Service();
    return service ? service->GetRecipeText(recipeTextType, recipeId) : std::string();
}

std::string RecipeIcon(int recipeId) {
    auto service = Service();
    // Two lookups can come up empty, the service and the recipe; either way the icon name is
    // empty.
    const auto recipe = service ? service->GetRecipe(recipeId) : nullptr;
    return recipe ? recipe->Icon() : std::string();
}

std::vector<int> ChefChallengeRecipeIds() {
    std::vector<int> ids;
    if (auto service = Service())
        for (const auto& slot : service->UserChefChallengeRecipeList()) ids.push_back(slot->RecipeId());
    return ids;
}

}  // namespace ZUV::UserServiceCalls
