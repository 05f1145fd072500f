/*
 * Compares the sentences the view manager writes for skills, boosters, customizations and buffs
 * with expected texts. The entities come from the rules service of the fixture, and the manager is
 * reached through the scene's root. Some expected texts are literal, while others are put together
 * from amounts read off the same entity, so they follow the data.
 */
#include <gtest/gtest.h>

#include "core/views/ViewManager.h"
#include "data/business/Booster.h"
#include "data/business/Customization.h"
#include "data/business/Reward.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserPlayerSkill.h"
#include "platform/Format.h"
#include "rules/UserService.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

class ViewManagerDescriptionsTest : public ZuvTest::UserServiceFixture {
protected:
    ZUV::Managers::ViewManager* Manager() { return Root()->ViewManager.Get(); }
};

TEST_F(ViewManagerDescriptionsTest, PlayerSkillShowsTheNextLevelUntilItHasOne) {
    auto skill = service->GetUserPlayerSkill(3);  // shop restock time, 0.1 then 0.2
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(Manager()->GetPlayerSkillDescription(*skill, false), "The shop restocks 10% sooner.");
    // After this update the false form still reads 10%, while the true form moves on to the
    // following value, 0.2, shown as 20%.
    service->UpdateUserPlayerSkill(*skill, 1);
    EXPECT_EQ(Manager()->GetPlayerSkillDescription(*skill, false), "The shop restocks 10% sooner.");
    EXPECT_EQ(Manager()->GetPlayerSkillDescription(*skill, true), "The shop restocks 20% sooner.");
    auto steps = service->GetUserPlayerSkill(1);
    EXPECT_EQ(Manager()->GetPlayerSkillDescription(*steps, true), "+1 steps on the shop board.");
}

TEST_F(ViewManagerDescriptionsTest, BoosterAndCustomizationFillTheirAmounts) {
    const auto booster = service->GetBooster(2);  // half cooking time, a buff duration in seconds
    ASSERT_NE(booster, nullptr);
    // front() needs a reward list that isn't empty. The integer division below gives whole hours:
    // 7200 seconds reads as 2.
    const int duration = service->GetRewardList(booster->RewardGroup()).front()->RewardAmount();
    EXPECT_EQ(Manager()->GetBoosterDescription(*booster),
              "Halves cooking times for " + std::to_string(duration / 3600) + " hours.");

    const auto customization = service->GetUserCustomization(502);
    ASSERT_NE(customization, nullptr);
    const float bonus = customization->Customization()->BonusAmount();
    EXPECT_EQ(Manager()->GetCustomizationDescription(*customization),
              "Shop energy refills " + Engine::ToString(bonus * 100) + "% faster.");

    // One unit or two, the time sits in the sentence with one blank either side.
    EXPECT_EQ(Manager()->GetBuffDescription(3, 5400), "Cooking times halved: 1h 30m left.");
    // 3600 seconds leave no minutes over, so that unit is dropped instead of reading 0m.
    EXPECT_EQ(Manager()->GetBuffDescription(3, 3600), "Cooking times halved: 1h left.");
}

}  // namespace
