/*
 * Answers progression queries from content rows that the caller passes in, so nothing is kept
 * between calls. Single-row lookups return the first match or an empty pointer, which the caller
 * must test, while the reward lookup gathers all matches. Settings are found by key in a
 * dictionary and come back as a plain number.
 */
#include "rules/ProgressionContent.h"

#include "data/business/Vocabularies.h"
#include "platform/Log.h"

namespace ZUV::Services {

using namespace Business;

// Id and level must both match exactly. Unlike GetAchievement there is no step down, so a level
// past the last row gives an empty pointer.
std::shared_ptr<PlayerSkillLevel> ProgressionContent::GetPlayerSkillLevel(const ContentList<PlayerSkillLevel>& levels,
                                                                          int playerSkillId, int level) {
    return FirstWhere(levels, [&](const PlayerSkillLevel& row) {
        return row.PlayerSkillId() == playerSkillId && row.Level() == level;
    });
}

std::shared_ptr<Booster> ProgressionContent::GetBooster(const ContentList<Booster>& boosters, int boosterId) {
    return FirstWhere(boosters, [&](const Booster& row) { return row.BoosterId() == boosterId; });
}

std::shared_ptr<Buff> ProgressionContent::GetBuff(const ContentList<Buff>& buffs, int buffId) {
    return FirstWhere(buffs, [&](const Buff& row) { return row.BuffId() == buffId; });
}

ContentList<Reward> ProgressionContent::GetRewardList(const ContentList<Reward>& rewards, int rewardGroup) {
    return AllWhere(rewards, [&](const Reward& row) { return row.RewardGroup() == rewardGroup; });
}

std::shared_ptr<Achievement> ProgressionContent::GetAchievement(const ContentList<Achievement>& achievements,
                                                                const std::string& achievementType, int level) {
    const auto tier = [&](int tierLevel) {
        return FirstWhere(achievements, [&](const Achievement& row) {
            return row.AchievementType() == achievementType && row.Level() == tierLevel;
        });
    };
    // With tiers 1 to 5 in the table, level 6 misses and the second search returns tier 5, while
    // level 7 tries 7 and 6 and returns nothing.
    if (auto found = tier(level)) return found;
    return tier(level - 1);
}

std::shared_ptr<Customization> ProgressionContent::GetCustomization(
    const ContentDictionary<int, Customization>& customizations, const std::string& customizationType, int eventId) {
    return FirstWhere(customizations.Values(), [&](const Customization& row) {
        // The unlock type is tested as well, because the event id alone would also match a row
        // that carries that number but is unlocked another way.
        return row.CustomizationType() == customizationType && row.UnlockType() == UnlockType::Event &&
               row.UnlockEventId() == eventId;
    });
}

float ProgressionContent::GetGeneralConfig(const ContentDictionary<std::string, GeneralConfig>& settings,
                                           const std::string& key) {
    // The caller cannot tell a missing setting from one stored as 0; only the log line shows the
    // difference.
    if (const auto setting = settings.Find(key)) return setting->Value();
    Engine::Log::Info("general config " + key + " not found!");
    return 0;
}

}  // namespace ZUV::Services
