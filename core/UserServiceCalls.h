#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZUV::Business {
class Reward;
}

// What the view layer asks of the game-state service; each call does nothing while the
// service is not registered (before start-up has made it).
namespace ZUV::UserServiceCalls {

std::optional<std::string> GetUIText(const std::string& key);
std::optional<std::string> GetOtherText(const std::string& type, int referenceId);
std::optional<std::string> CurrentLanguage();
void CommitDatabase();
// The statistics flag that the rate-us prompt was answered.
bool IsHighRatingButtonClicked();
void UpdateHighRatingButtonClicked();
void UpdateShowRateUsPanel(bool show);
bool HasTutorialActivated();
bool CanSpendCurrency(const std::string& currencyType, std::int32_t amount);
void SpendCurrency(const std::string& currencyType, std::int32_t amount);
// The first reward of the group, in table order; none for an empty group.
std::shared_ptr<Business::Reward> FirstReward(int rewardGroup);
void EarnRewardGroup(int rewardGroup, bool addToRefund);
std::string GetRecipeText(const std::string& recipeTextType, int recipeId);
// The recipe's sprite name; empty for an unknown recipe.
std::string RecipeIcon(int recipeId);
// The recipe of each chef-challenge slot in list order, 0 where none is set.
std::vector<int> ChefChallengeRecipeIds();

}  // namespace ZUV::UserServiceCalls
