// The achievement rules of the game-state service.
#include <algorithm>
#include <set>
#include <string>

#include "core/services/SC.h"
#include "data/MappedSequence.h"
#include "data/business/AchievementKinds.h"
#include "data/models/UserAchievementDao.h"
#include "menus/SocialService.h"
#include "platform/Log.h"
#include "rules/ProgressionContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using namespace Business;

namespace {

constexpr int kCharityNpcId = NpcId::CharityGirl;
// The startup recount walks event ids from 1 up to this one, so an event with a higher id is left
// out of it until this constant moves.
constexpr int kLastEventId = EventId::Summer;

}  // namespace

std::shared_ptr<Achievement> UserService::GetAchievement(const std::string& achievementType, int level) {
    return ProgressionContent::GetAchievement(AchievementList(), achievementType, level);
}

// Matches the row's own level, the number of tiers already collected, which runs one behind the
// tier the row is working towards. The result is null when no row fits.
std::shared_ptr<UserAchievement> UserService::GetUserAchievement(const std::string& achievementType, int level) {
    return FirstWhere(UserAchievementList(), [&](const UserAchievement& row) {
        return row.AchievementType() == achievementType && row.Level() == level;
    });
}

void UserService::OnLoaded(ContentList<UserAchievement>& rows) {
    // Level 0 works towards tier 1, level 1 towards tier 2, and so on. The tier is looked up
    // afresh on each load from the type and level.
    for (const auto& row : rows) row->SetAchievement(GetAchievement(row->AchievementType(), row->Level() + 1));
    // Other methods dereference a row's tier without a test, so rows that found none must not stay
    // in the list.
    const auto removed = std::erase_if(rows, [](const auto& row) { return !row->Achievement(); });
    if (removed > 0) Engine::Log::Warning("!!!!!!! achievement remove count: " + std::to_string(removed));
}

// Gives each achievement type one row and then brings the counted achievements in line with what
// the player owns. It can run again on the same data: existing rows are found and kept, and the
// counts are passed as totals, not as steps.
void UserService::InitUserAchievement() {
    // The result is dropped on purpose: the getter has the list ready before the loop reaches for
    // the field behind it.
    UserAchievementList();
    // A stored row whose level lies beyond its type's tiers is left out of the list, yet it is
    // still the type's row: no second one is added beside it.
    std::set<std::string> storedTypes;
    for (const auto& stored : Tavlek::Data::ReadRows<Models::DB::UserAchievement>())
        storedTypes.insert(stored->AchievementType);
    for (const auto& tier : AchievementList()) {
        // A type has one row for all its tiers, so only the first tier may lead to a new one.
        if (tier->Level() != 1) continue;
        auto row = FirstWhere(*_UserAchievementList, [&](const UserAchievement& owned) {
            return owned.AchievementType() == tier->AchievementType();
        });
        if (!row && storedTypes.contains(tier->AchievementType())) continue;
        if (!row) {
            row = std::make_shared<UserAchievement>();
            row->SetAchievementType(tier->AchievementType());
            Models::UserAchievementDao::Create(*row);
            // The first tier is what OnLoaded would find for a row at level 0, so a new row acts
            // like a loaded one without a reload.
            row->SetAchievement(tier);
            _UserAchievementList->push_back(row);
        }
        if (row->AchievementType() == AchievementType::CharityEvent) {
            // The charity sum is taken again from the trigger events, so the stored amount cannot
            // drift away from them.
            row->SetAmount(GetCharitySum());
            Models::UserAchievementDao::Save(*row);
        }
    }
    UpdateAchievementAmount(AchievementType::PlayerCustomization, GetOwnedPlayerCustomizationCount());
    // The dereference relies on Decoration knowing every member of Theme.
    // UpdateCustomizationAchievement tests the result instead, since its theme comes from an item.
    for (const std::string_view theme : Theme::Members)
        UpdateAchievementAmount(*AchievementKinds::Decoration(std::string(theme)), GetOwnedDecorationCount(std::string(theme)));
    for (int eventId = 1; eventId <= kLastEventId; ++eventId)
        UpdateAchievementAmount(*AchievementKinds::EventDish(eventId, false), GetUnlockedEventDishCount(eventId));
    for (int eventId = 1; eventId <= kLastEventId; ++eventId)
        UpdateAchievementAmount(*AchievementKinds::EventDish(eventId, true), GetUnlockedEventDishShinyCount(eventId));
}

// `amount` means different things by type: charity ignores it and sums again, absolute types take
// it as the new total, and the others add it to the progress so far. Types without a row are
// skipped.
void UserService::UpdateAchievementAmount(const std::string& achievementType, std::int32_t amount) {
    std::lock_guard lock(_achievementLock);
    const auto row = FirstWhere(UserAchievementList(), [&](const UserAchievement& owned) {
        return owned.Achievement()->AchievementType() == achievementType;
    });
    if (!row) return;
    const std::int32_t target = row->Achievement()->Amount();
    const std::int32_t previous = row->Amount();
    if (achievementType == AchievementType::CharityEvent) {
        row->SetAmount(GetCharitySum());
        // Reports whenever the sum is at or over the target, not just on crossing it;
        // CheckReportSocialAchievement drops repeats once a report is confirmed.
        if (row->Amount() >= target) CheckReportSocialAchievement(*row);
    } else if (AchievementKinds::IsAbsolute(achievementType)) {
        row->SetAmount(amount);
        // Only the update that carries the total over the target reports: with a target of 10,
        // going from 8 to 12 does, going from 12 to 13 does not.
        if (previous < target && amount >= target) CheckReportSocialAchievement(*row);
    } else if (previous >= target) {
        // Only an unconfirmed report goes out again.
        CheckReportSocialAchievement(*row);
        // The progress is already full, so there is nothing to save here; a report that went out
        // has saved the row itself.
        return;
    } else if (SaturatingAdd(previous, amount) < target) {
        row->SetAmount(SaturatingAdd(previous, amount));
    } else {
        // Progress stops at the target and the surplus is lost: with a target of 10, 8 plus 5 is
        // stored as 10 and does not count towards the next tier.
        row->SetAmount(target);
        CheckReportSocialAchievement(*row);
    }
    Models::UserAchievementDao::Save(*row);
    UpdateHasAchievementReward();
}

// Adds up the trigger counts of the charity character's events, leaving out those without a
// rewarded trigger. Counts of 3 and 4 on rewarded events and 5 on an unrewarded one give 7. Rows
// whose event is unknown are passed over.
std::int32_t UserService::GetCharitySum() {
    std::int32_t sum = 0;
    for (const auto& row : UserTriggerEventDict().Values()) {
        const auto& event = row->TriggerEvent();
        if (event && event->NpcId() == kCharityNpcId && event->RewardTriggerCount() > 0)
            sum = SaturatingAdd(sum, row->TriggerCount());
    }
    return sum;
}

// Recounts from the player's customizations, so the item has to be stored as unlocked before this
// is called. A decoration whose theme has no achievement changes nothing.
void UserService::UpdateCustomizationAchievement(const Customization& customization) {
    if (IsPlayerCustomization(customization.CustomizationType()))
        UpdateAchievementAmount(AchievementType::PlayerCustomization, GetOwnedPlayerCustomizationCount());
    else if (const auto type = AchievementKinds::Decoration(customization.Theme()))
        UpdateAchievementAmount(*type, GetOwnedDecorationCount(customization.Theme()));
}

// The two tests are independent: a dish that is new and shiny updates both achievements. The
// counts are read from the player's recipes, so the dish has to be recorded there first.
void UserService::UpdateEventDishAchievements(const GachaRecipeData& dish) {
    const int eventId = dish.UserRecipe->Recipe()->EventId();
    if (const auto type = AchievementKinds::EventDish(eventId, false); type && dish.IsNew)
        UpdateAchievementAmount(*type, GetUnlockedEventDishCount(eventId));
    if (const auto type = AchievementKinds::EventDish(eventId, true); type && dish.IsShiny)
        UpdateAchievementAmount(*type, GetUnlockedEventDishShinyCount(eventId));
}

std::int32_t UserService::GetOwnedPlayerCustomizationCount() {
    return static_cast<std::int32_t>(std::ranges::count_if(UserCustomizationDict().Values(), [](const auto& owned) {
        // The item is missing when an owned row has no matching content; such rows are not
        // counted. UpdateAchievement lets single items opt out of the count.
        const auto& item = owned->Customization();
        return owned->IsUnlocked() && item && IsPlayerCustomization(item->CustomizationType()) &&
               item->UpdateAchievement();
    }));
}

std::int32_t UserService::GetOwnedDecorationCount(const std::string& theme) {
    return static_cast<std::int32_t>(std::ranges::count_if(UserCustomizationDict().Values(), [&](const auto& owned) {
        const auto& item = owned->Customization();
        return owned->IsUnlocked() && item && !IsPlayerCustomization(item->CustomizationType()) &&
               item->Theme() == theme && item->UpdateAchievement();
    }));
}

std::int32_t UserService::GetUnlockedEventDishCount(int eventId) {
    return static_cast<std::int32_t>(std::ranges::count_if(UserRecipeDict().Values(), [&](const auto& owned) {
        return owned->Recipe() && owned->Recipe()->EventId() == eventId && owned->IsUnlocked();
    }));
}

std::int32_t UserService::GetUnlockedEventDishShinyCount(int eventId) {
    return static_cast<std::int32_t>(std::ranges::count_if(UserRecipeDict().Values(), [&](const auto& owned) {
        return owned->Recipe() && owned->Recipe()->EventId() == eventId && owned->IsUnlocked() &&
               owned->ShinyDiscovered();
    }));
}

// A confirmed report is never sent again, not even for a later tier.
void UserService::CheckReportSocialAchievement(UserAchievement& userAchievement) {
    if (userAchievement.SocialAchievementSubmitted()) return;
    const auto& social = SocialService();
    if (!social || !social->Inited) return;
    const std::string& platformId = userAchievement.Achievement()->GooglePlayAchievementId();
    if (platformId.empty()) return;
    // The flag takes the outcome of the report, so a failed one stays open and a later update can
    // try again. Saving here matters because one path of UpdateAchievementAmount returns right
    // after this call.
    userAchievement.SetSocialAchievementSubmitted(social->ReportAchievementProgress(platformId, 100));
    Models::UserAchievementDao::Save(userAchievement);
}

// Looks through all rows again instead of patching the flag, since collecting one reward may leave
// another waiting.
void UserService::UpdateHasAchievementReward() {
    UserData()->SetHasAchievementReward(std::ranges::any_of(
        UserAchievementList(), [this](const auto& row) { return CanCollectUserAchievementReward(*row); }));
}

const std::shared_ptr<SocialService>& UserService::SocialService() { return Tavlek::SC::TryResolveKept(_SocialService); }

bool UserService::CanCollectUserAchievementReward(const UserAchievement& userAchievement) {
    const auto& tier = userAchievement.Achievement();
    if (!tier) {
        Engine::Log::Warning("no achievement for user achievement: " + std::to_string(userAchievement.AchievementId()));
        return false;
    }
    // A full amount is not enough: the tier must also lie above the row's level. At level 1 with
    // tier 2 full the reward is due; once the level has reached 2 and the tier is still 2, it is
    // not.
    return userAchievement.Amount() >= tier->Amount() && userAchievement.Level() < tier->Level();
}

// A row that cannot be collected grants nothing, so a repeated call cannot pay a tier twice.
void UserService::CollectUserAchievementReward(UserAchievement& userAchievement) {
    // Shares the lock of UpdateAchievementAmount, so progress cannot change between the check and
    // the payment.
    std::lock_guard lock(_achievementLock);
    if (!CanCollectUserAchievementReward(userAchievement)) return;
    const auto collected = userAchievement.Achievement();
    const std::string& type = userAchievement.AchievementType();
    EarnCurrency(collected->RewardCurrencyType(), collected->RewardCurrencyAmount());
    // The level has not been raised yet, hence + 2: collecting tier 1 at level 0 looks up tier 2,
    // and the level then becomes 1. That keeps the rule of OnLoaded, where the tier is one above
    // the level.
    userAchievement.SetAchievement(GetAchievement(type, userAchievement.Level() + 2));
    userAchievement.SetLevel(userAchievement.Level() + 1);
    // Progress starts over for the next tier. It is kept when the level has caught up with the
    // tier, as no further tier follows, and for absolute types, whose amount is a total that later
    // tiers go on measuring.
    if (userAchievement.Level() != userAchievement.Achievement()->Level() && !AchievementKinds::IsAbsolute(type))
        userAchievement.SetAmount(0);
    Models::UserAchievementDao::Save(userAchievement);
    UpdateHasAchievementReward();
}

}  // namespace ZUV::Services
