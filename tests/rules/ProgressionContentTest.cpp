#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "rules/ProgressionContent.h"
#include "tests/data/DataTestSupport.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using namespace ZUV::Business;
using ZUV::Services::ContentDictionary;
using ZUV::Services::ContentList;
using ZUV::Services::ProgressionContent;
using ZUV::Testing::Row;

TEST(ProgressionContentTest, AchievementFallsBackToTheTierBelow) {
    ContentList<Achievement> tiers;
    for (const auto& [id, type, level] : {std::tuple{1, "CookDish", 1}, std::tuple{2, "ShinyDish", 1},
                                          std::tuple{3, "CookDish", 2}, std::tuple{4, "CookDish", 2}}) {
        tiers.push_back(Row<Achievement>([&](Achievement& row) {
            row.SetAchievementId(id);
            row.SetAchievementType(type);
            row.SetLevel(level);
        }));
    }
    const struct {
        const char* type;
        int level, tier;
    } cases[] = {{"CookDish", 1, 1}, {"CookDish", 2, 3}, {"CookDish", 3, 3}, {"CookDish", 4, 0},
                 {"ShinyDish", 2, 2}, {"CookDish", 0, 0}, {"WatchVideo", 1, 0}};
    for (const auto& c : cases) {
        const auto tier = ProgressionContent::GetAchievement(tiers, c.type, c.level);
        EXPECT_EQ(tier ? tier->AchievementId() : 0, c.tier) << c.type << " level " << c.level;
    }
}

TEST(ProgressionContentTest, RewardListIsTheGroupInTableOrder) {
    ContentList<Reward> rewards;
    for (const auto& [id, group] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 2}}) {
        rewards.push_back(Row<Reward>([&](Reward& row) {
            row.SetRewardId(id);
            row.SetRewardGroup(group);
        }));
    }
    EXPECT_EQ(ProgressionContent::GetRewardList(rewards, 2), (ContentList<Reward>{rewards[0], rewards[2]}));
    EXPECT_TRUE(ProgressionContent::GetRewardList(rewards, 7).empty());
}

TEST(ProgressionContentTest, MissingSettingReadsAsZeroAndIsLoggedAtEveryRead) {
    const auto settings = ContentDictionary<std::string, GeneralConfig>::FromRows(
        {Row<GeneralConfig>([](GeneralConfig& row) {
            row.SetKey("ShopBuyRefreshTime");
            row.SetValue(29.9f);
        })},
        &GeneralConfig::Key);
    ZUV::Testing::LogCapture log;
    EXPECT_EQ(ProgressionContent::GetGeneralConfig(settings, "ShopBuyRefreshTime"), 29.9f);
    EXPECT_EQ(ProgressionContent::GetGeneralConfig(settings, "InitialCoin"), 0.0f);
    EXPECT_EQ(ProgressionContent::GetGeneralConfig(settings, "InitialCoin"), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "general config InitialCoin not found!"), 2);
}

TEST(ProgressionContentTest, EventCustomizationOfAType) {
    ContentList<Customization> rows;
    for (const auto& [id, type, unlock, eventId] :
         {std::tuple{1, "KitchenPet", "Coin", 1}, std::tuple{2, "KitchenTable", "Event", 1},
          std::tuple{3, "KitchenPet", "Event", 2}, std::tuple{4, "KitchenPet", "Event", 1}}) {
        rows.push_back(Row<Customization>([&](Customization& row) {
            row.SetCustomizationId(id);
            row.SetCustomizationType(type);
            row.SetUnlockType(unlock);
            row.SetUnlockEventId(eventId);
        }));
    }
    const auto customizations = ContentDictionary<int, Customization>::FromRows(rows, &Customization::CustomizationId);
    EXPECT_EQ(ProgressionContent::GetCustomization(customizations, "KitchenPet", 1), rows[3]);
    EXPECT_EQ(ProgressionContent::GetCustomization(customizations, "KitchenPet", 3), nullptr);
}

TEST(ProgressionContentTest, SkillLevelIsTheFirstRowOfSkillAndLevel) {
    ContentList<PlayerSkillLevel> levels;
    for (const auto& [id, skill, level] : {std::tuple{1, 4, 1}, std::tuple{2, 10, 1}, std::tuple{3, 4, 1}}) {
        levels.push_back(Row<PlayerSkillLevel>([&](PlayerSkillLevel& row) {
            row.SetPlayerSkillLevelId(id);
            row.SetPlayerSkillId(skill);
            row.SetLevel(level);
        }));
    }
    EXPECT_EQ(ProgressionContent::GetPlayerSkillLevel(levels, 4, 1), levels[0]);
    EXPECT_EQ(ProgressionContent::GetPlayerSkillLevel(levels, 4, 0), nullptr) << "no level-0 row, no effect";
}

}  // namespace
