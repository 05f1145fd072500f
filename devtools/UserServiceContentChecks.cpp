// Checks of the configuration that developers run; the game never calls them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "rules/ShopContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

bool IsIngredientReward(const Business::ShopMatchReward& reward) {
    return reward.MatchRewardType().starts_with("Ingredient");
}

}  // namespace

void UserService::CheckShopMatchReward() {
    for (const auto& board : ShopMatchList()) {
        const std::string name = "ShopMatch " + std::to_string(board->ShopMatchId());
        const auto rewards = ShopContent::GetShopMatchRewardList(ShopMatchRewardList(), board->ShopMatchId());
        if (rewards.size() != 5) Engine::Log::Warning(name + " does not have 5 rewards");
        std::vector<std::string> types;
        for (const auto& reward : rewards)
            if (std::ranges::find(types, reward->MatchRewardType()) == types.end())
                types.push_back(reward->MatchRewardType());
        if (types.size() > 4) Engine::Log::Warning(name + " has more than 4 types of reward");
        for (std::size_t i = 1; i < rewards.size(); ++i) {
            const Business::ShopMatchReward& before = *rewards[i - 1];
            const Business::ShopMatchReward& reward = *rewards[i];
            if (!IsIngredientReward(before) || !IsIngredientReward(reward)) continue;
            if (reward.Rarity() < before.Rarity()) Engine::Log::Warning(name + " rarity not ascending order");
            if (reward.MatchRewardType() < before.MatchRewardType())
                Engine::Log::Warning(name + " MatchRewardType not ascending order");
        }
    }
}

}  // namespace ZUV::Services
