#pragma once
#include <memory>
#include <string>

#include "data/business/Achievement.h"
#include "data/business/Booster.h"
#include "data/business/Buff.h"
#include "data/business/Customization.h"
#include "data/business/GeneralConfig.h"
#include "data/business/PlayerSkillLevel.h"
#include "data/business/Reward.h"
#include "rules/ContentDictionary.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// What the progression rules compute from the progression content rows alone.
class ProgressionContent {
public:
    static std::shared_ptr<Business::PlayerSkillLevel> GetPlayerSkillLevel(
        const ContentList<Business::PlayerSkillLevel>& levels, int playerSkillId, int level);
    static std::shared_ptr<Business::Booster> GetBooster(const ContentList<Business::Booster>& boosters, int boosterId);
    static std::shared_ptr<Business::Buff> GetBuff(const ContentList<Business::Buff>& buffs, int buffId);
    // A new list of the group's prizes in table order; empty for an unknown group.
    static ContentList<Business::Reward> GetRewardList(const ContentList<Business::Reward>& rewards, int rewardGroup);
    // The tier of the level, else the tier one below (so a finished achievement keeps its last
    // tier), else nothing.
    static std::shared_ptr<Business::Achievement> GetAchievement(const ContentList<Business::Achievement>& achievements,
                                                                 const std::string& achievementType, int level);
    // The event's item of the type: the first of that type unlocked by that event.
    static std::shared_ptr<Business::Customization> GetCustomization(
        const ContentDictionary<int, Business::Customization>& customizations, const std::string& customizationType,
        int eventId);
    // The setting's value; a missing one is logged and reads as 0.
    static float GetGeneralConfig(const ContentDictionary<std::string, Business::GeneralConfig>& settings,
                                  const std::string& key);
};

}  // namespace ZUV::Services
