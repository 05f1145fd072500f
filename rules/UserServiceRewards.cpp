/*
 * Hands out rewards and runs the timed buffs and the daily bonus. A reward group is expanded into
 * its entries, and each entry is sent by its type to ingredients, customizations, tools, buffs or
 * currency. The daily bonus is paid through the same path before its collect day and cooldown are
 * set. Buff, tool and customization rewards change rows that must already exist, so the player's
 * tables have to be seeded before rewards are given.
 */
#include <mutex>

#include "data/business/Vocabularies.h"
#include "data/models/UserBuffDao.h"
#include "platform/Log.h"
#include "rules/ProgressionContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::RewardType;

ContentList<Business::Reward> UserService::GetRewardList(int rewardGroup) {
    return ProgressionContent::GetRewardList(RewardList(), rewardGroup);
}

void UserService::EarnRewardGroup(int rewardGroup, bool addToRefund) {
    for (const auto& reward : GetRewardList(rewardGroup)) {
        // Booked before the grant, while ownership is still as it was before this reward.
        if (addToRefund) BookRefundOfOwnedItem(*reward);
        const std::string& type = reward->RewardType();
        // Any type that matches none of the four named ones is passed on as a currency name.
        // Customizations and tools ignore the amount, and for a buff the amount is a duration.
        if (type == RewardType::Ingredient)
            EarnIngredient(reward->RewardReferenceId(), reward->RewardAmount());
        else if (type == RewardType::Customization)
            EarnRewardCustomization(reward->RewardReferenceId());
        else if (type == RewardType::Tool)
            EarnRewardTool(reward->RewardReferenceId());
        else if (type == RewardType::Buff)
            UpdateBuff(reward->RewardReferenceId(), reward->RewardAmount());
        else
            EarnCurrency(type, reward->RewardAmount());
    }
}

void UserService::EarnRewardCustomization(int customizationId) {
    const auto owned = GetUserCustomization(customizationId);
    if (!owned) {
        Engine::Log::Warning("reward customization " + std::to_string(customizationId) + " not found!");
        return;
    }
    // Unlocking places it too.
    UnlockUserCustomization(*owned, true);
}

void UserService::EarnRewardTool(int toolId) {
    const auto owned = GetUserTool(toolId);
    if (!owned) {
        Engine::Log::Warning("reward tool " + std::to_string(toolId) + " not found!");
        return;
    }
    UnlockUserTool(*owned, true);
}

std::shared_ptr<Business::Buff> UserService::GetBuff(int buffId) {
    return ProgressionContent::GetBuff(BuffList(), buffId);
}

std::shared_ptr<Business::UserBuff> UserService::GetUserBuff(int buffId) {
    return FirstWhere(UserBuffList(), [&](const Business::UserBuff& row) { return row.BuffId() == buffId; });
}

void UserService::OnLoaded(ContentList<Business::UserBuff>& rows) {
    for (const auto& row : rows) row->SetBuff(GetBuff(row->BuffId()));
}

void UserService::InitUserBuff() {
    for (const auto& buff : BuffList()) {
        // This lookup also loads the player's buffs, so the cached list pointer is set before the
        // push_back below uses it.
        if (GetUserBuff(buff->BuffId())) continue;
        auto row = std::make_shared<Business::UserBuff>();
        row->SetBuffId(buff->BuffId());
        row->SetBuffAmount(0);
        row->SetRemainTime(0);
        Models::UserBuffDao::Create(*row);
        row->SetBuff(buff);
        _UserBuffList->push_back(row);
    }
}

void UserService::UpdateBuff(int buffId, std::int32_t duration) {
    // Held across the read, the addition and the save; without it two grants arriving together
    // could both start from the same remaining time and one would be lost.
    std::lock_guard lock(_buffLock);
    const auto row = GetUserBuff(buffId);
    if (!row) {
        Engine::Log::Warning("buff " + std::to_string(buffId) + " not found!");
        return;
    }
    // Time is added to what is left instead of replacing it, so 30 remaining plus a grant of 60
    // gives 90. The cast widens the duration to 64 bits for the sum.
    row->SetRemainTime(SaturatingAdd(row->RemainTime(), static_cast<std::int64_t>(duration)));
    Models::UserBuffDao::Save(*row);
}

std::shared_ptr<Business::Booster> UserService::GetBooster(int BoosterId) {
    return ProgressionContent::GetBooster(BoosterList(), BoosterId);
}

std::shared_ptr<Business::DailyBonus> UserService::GetDailyBonus(int day) { return DailyBonusDict().Find(day); }

void UserService::ResetDailyBonus() {
    UserData()->SetDailyBonusLastCollectDay(0);
    SaveUserData();
}

void UserService::CollectDailyBonus(int day) {
    const auto bonus = GetDailyBonus(day);
    // An unknown day returns before anything is paid or changed, so the cooldown and the bonus
    // flag stay as they are.
    if (!bonus) {
        Engine::Log::Warning("daily bonus " + std::to_string(day) + " not found!");
        return;
    }
    // Passing false means that no refund is booked for items in the bonus the player already owns.
    EarnRewardGroup(bonus->RewardGroup(), false);
    Business::UserData& data = *UserData();
    data.SetDailyBonusLastCollectDay(bonus->Day());
    data.SetDailyBonusCooldownTime(WholeSetting(GetGeneralConfig("DailyBonusRefreshTime")));
    data.SetHasDailyBonus(false);
}

}  // namespace ZUV::Services
