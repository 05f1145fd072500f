#include <gtest/gtest.h>

#include <string>

#include "data/business/Vocabularies.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Business::PlayerSkillId;

class UserServiceSkillsTest : public ZuvTest::UserServiceFixture {
protected:
    ZUV::Business::UserPlayerSkill& Skill(int id) { return *service->GetUserPlayerSkill(id); }
};

TEST_F(UserServiceSkillsTest, EverySkillStartsAtLevelZeroWithoutEffect) {
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_player_skill WHERE level = 0"), "16");
    EXPECT_EQ(Stored("SELECT group_concat(player_skill_id) FROM user_player_skill WHERE is_new = 0"), "4,5");
    for (const auto& skill : service->UserPlayerSkillDict().Values()) {
        EXPECT_EQ(skill->PlayerSkill(), service->GetPlayerSkill(skill->PlayerSkillId()));
        EXPECT_FALSE(skill->CurrentPlayerSkillLevel());
        EXPECT_EQ(skill->NextPlayerSkillLevel(), service->GetPlayerSkillLevel(skill->PlayerSkillId(), 1));
    }
    EXPECT_FLOAT_EQ(service->GetPlayerSkillGachaTimeMultiplier("Pan"), 1.0f);
    EXPECT_FLOAT_EQ(service->GetPlayerSkillToolFVBuff("Grill"), 0.0f);
    EXPECT_EQ(service->BonusShopGachaStep(), 0);
    EXPECT_FLOAT_EQ(service->RefreshTimeBuff(), 0.0f);
    EXPECT_EQ(service->GetUserPlayerSkill(std::optional<std::string>("Oven")), service->GetUserPlayerSkill(6));
    EXPECT_FALSE(service->GetUserPlayerSkill(std::optional<std::string>()));
    EXPECT_FALSE(service->GetUserPlayerSkill(std::optional<std::string>("Sink")));
}

TEST_F(UserServiceSkillsTest, UpgradesSpendTheNextPriceAndStopAtTheTopLevel) {
    auto& data = *service->UserData();
    data.SetUserCoin(100000);
    auto& pan = Skill(PlayerSkillId::PanReduceTime);
    const int prices[] = {200, 800, 2500};
    const float amounts[] = {0.05f, 0.1f, 0.15f};
    for (int level = 1; level <= 3; ++level) {
        const int before = data.UserCoin();
        ASSERT_TRUE(service->CanUpgradePlayerSkill(pan));
        service->UpgradePlayerSkill(pan);
        EXPECT_EQ(pan.Level(), level);
        EXPECT_EQ(data.UserCoin(), before - prices[level - 1]);
        EXPECT_FLOAT_EQ(service->GetPlayerSkillGachaTimeMultiplier("Pan"), 1 - amounts[level - 1]);
    }
    EXPECT_FALSE(pan.NextPlayerSkillLevel());
    EXPECT_FALSE(service->CanUpgradePlayerSkill(pan));
    const int top = data.UserCoin();
    service->UpgradePlayerSkill(pan);
    EXPECT_EQ(pan.Level(), 3);
    EXPECT_EQ(data.UserCoin(), top);

    data.SetUserGem(5);
    EXPECT_FALSE(service->CanUpgradePlayerSkill(Skill(PlayerSkillId::PanFVBuff)));
    data.SetUserGem(100);
    service->UpgradePlayerSkill(Skill(PlayerSkillId::PanFVBuff));
    EXPECT_FLOAT_EQ(service->GetPlayerSkillToolFVBuff("Pan"), 0.05f);
    EXPECT_FLOAT_EQ(service->GetPlayerSkillToolFVBuff("Pot"), 0.0f);
    service->UpgradePlayerSkill(Skill(PlayerSkillId::EventFVBuff));
    EXPECT_FLOAT_EQ(service->GetPlayerSkillEventFVBuff(), 0.1f);
}

TEST_F(UserServiceSkillsTest, ShopSkillsSetTheirValuesWhichAStartRebuilds) {
    service->UserData()->SetUserCoin(100000);
    service->UpgradePlayerSkill(Skill(PlayerSkillId::BonusShopGachaStep));
    service->UpgradePlayerSkill(Skill(PlayerSkillId::BonusShopGachaStep));
    service->UpgradePlayerSkill(Skill(PlayerSkillId::ShopBuyRefreshTimeBuff));
    EXPECT_EQ(service->BonusShopGachaStep(), 2);
    EXPECT_FLOAT_EQ(service->RefreshTimeBuff(), 0.1f);
    Commit();
    EXPECT_EQ(Stored("SELECT level FROM user_player_skill WHERE player_skill_id = 1"), "2");

    RestartLoaded();
    EXPECT_EQ(service->BonusShopGachaStep(), 2);
    EXPECT_FLOAT_EQ(service->RefreshTimeBuff(), 0.1f);
    EXPECT_EQ(Skill(PlayerSkillId::BonusShopGachaStep).Level(), 2);
}

TEST_F(UserServiceSkillsTest, NewMarksCountOnlyFromTheSkillsUnlockLevel) {
    auto& data = *service->UserData();
    auto& gachaStep = Skill(PlayerSkillId::BonusShopGachaStep);  // offered from level 3
    for (const auto& skill : service->UserPlayerSkillDict().Values())
        if (skill->PlayerSkill()->UnlockDinerLevel() > 1 && skill->PlayerSkillId() != PlayerSkillId::BonusShopGachaStep)
            skill->SetIsNew(false);
    data.SetDinerLevel(2);
    EXPECT_FALSE(service->HasNewPlayerSkill());
    service->ReadUserPlayerSkill(gachaStep);
    EXPECT_TRUE(gachaStep.IsNew());
    data.SetDinerLevel(3);
    EXPECT_TRUE(service->HasNewPlayerSkill());
    service->ReadUserPlayerSkill(gachaStep);
    EXPECT_FALSE(gachaStep.IsNew());
    EXPECT_FALSE(service->HasNewPlayerSkill());
}

}  // namespace
