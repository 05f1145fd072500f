#pragma once
#include <cstdint>
#include <memory>

namespace ZUV::Business {
class Npc;
class UserRecipe;
}  // namespace ZUV::Business

namespace ZUV::Services {

class UserService;

// What the cheat grid changes in the player's rows, through the game's rules where one exists and
// otherwise row by row. Each changed row is saved into the unit of work and reaches the file with
// the game's next commit.
class CheatRules {
public:
    explicit CheatRules(UserService& service) : service_(service) {}

    void ResetCurrency();
    // False, and nothing changed, when no recipe of the running event is unlocked.
    bool CompleteEventQuest();
    // One day and 30 s left of the event pack, while one can be shown.
    void EventPackTime();
    // `npc` visits now; none clears the visit.
    void CallNpc(const std::shared_ptr<Business::Npc>& npc);
    // One more of each ingredient open at the diner level, storage limits aside.
    void AddIngredient();
    void ResetFood();
    // Every recipe open at the diner level unlocked and one rating higher, up to the top rating.
    void AllRecipeRatingUp();
    void UnlockAllTool();
    void UnlockAllCustomization();
    void DailyBonus();
    // One diner level up without the board; false at the top level.
    bool ForceNextDinerLevel();
    void ShowDinerLevelUp();
    // False, and nothing changed, when no recipe is open at the diner level.
    bool CompleteChefChallenge();
    void SkipStarterPack();
    void SkipAllStarterPack();
    // `count` more accepted invites: the statistic rises to `count` and the tiers up to the reached ones
    // plus `count` turn claimable.
    void AddFBInviteCount(int count);

private:
    // The rating with its FV floor and rating rows, saved.
    void SetRating(Business::UserRecipe& userRecipe, std::int32_t rating);
    void SaveUserData();

    UserService& service_;
};

}  // namespace ZUV::Services
