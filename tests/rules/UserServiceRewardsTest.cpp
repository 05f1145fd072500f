#include <gtest/gtest.h>

#include <string>

#include "data/business/Vocabularies.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Business::BuffId;

class UserServiceRewardsTest : public ZuvTest::UserServiceFixture {
protected:
    std::int32_t Remain(int buffId) { return service->GetUserBuff(buffId)->RemainTime(); }
};

TEST_F(UserServiceRewardsTest, EveryBuffHasARowJoinedToItsContent) {
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_buff WHERE remain_time = 0 AND buff_amount = 0"), "3");
    for (const int id : {BuffId::AutoMagicPowder, BuffId::ShopDoubleGachaIngredient, BuffId::HalfCookTime}) {
        ASSERT_TRUE(service->GetUserBuff(id));
        EXPECT_EQ(service->GetUserBuff(id)->Buff(), service->GetBuff(id));
    }
    EXPECT_FALSE(service->GetUserBuff(99));
}

TEST_F(UserServiceRewardsTest, AStartAddsOnlyTheMissingBuffRows) {
    RestartWith("DELETE FROM user_buff WHERE buff_id = 2; UPDATE user_buff SET remain_time = 50 WHERE buff_id = 3");
    EXPECT_EQ(Stored("SELECT group_concat(buff_id || ':' || remain_time) FROM user_buff"), "1:0,2:0,3:50");
    EXPECT_EQ(service->GetUserBuff(3)->Buff(), service->GetBuff(3));
}

TEST_F(UserServiceRewardsTest, GroupsGrantTheirCurrenciesAndBuffs) {
    auto& data = *service->UserData();
    const int coin = data.UserCoin(), gem = data.UserGem(), powder = data.UserMagicPowder();
    service->EarnRewardGroup(10, false);  // 3000 coins, 50 gems and a tool
    service->EarnRewardGroup(9, true);    // 2200 coins, 10 magic powder
    EXPECT_EQ(data.UserCoin(), coin + 5200);
    EXPECT_EQ(data.UserGem(), gem + 50);
    EXPECT_EQ(data.UserMagicPowder(), powder + 10);

    service->EarnRewardGroup(22, false);  // an hour of half cooking time
    service->EarnRewardGroup(22, false);
    EXPECT_EQ(Remain(BuffId::HalfCookTime), 7200);
    service->UpdateBuff(99, 60);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "buff 99 not found!"));
    Commit();
    EXPECT_EQ(Stored("SELECT remain_time FROM user_buff WHERE buff_id = 3"), "7200");

    service->EarnRewardGroup(999, false);
    EXPECT_EQ(data.UserCoin(), coin + 5200);
    EXPECT_EQ(service->GetBooster(2)->RewardGroup(), 22);
    EXPECT_FALSE(service->GetBooster(99));
}

TEST_F(UserServiceRewardsTest, CollectingADayGrantsItsGroupAndStartsTheCoolDown) {
    auto& data = *service->UserData();
    const int coin = data.UserCoin();
    ASSERT_TRUE(data.HasDailyBonus());
    service->CollectDailyBonus(1);  // group 11: 200 coins
    EXPECT_EQ(data.UserCoin(), coin + 200);
    EXPECT_EQ(data.DailyBonusLastCollectDay(), 1);
    EXPECT_EQ(data.DailyBonusCooldownTime(), static_cast<int>(service->GetGeneralConfig("DailyBonusRefreshTime")));
    EXPECT_EQ(data.DailyBonusCooldownTime(), 86400);
    EXPECT_FALSE(data.HasDailyBonus());
    Commit();
    EXPECT_EQ(Stored("SELECT daily_bonus_last_collect_day FROM user_data"), "0");
    service->EarnGem(0);  // the player row's next save
    Commit();
    EXPECT_EQ(Stored("SELECT daily_bonus_last_collect_day || ',' || daily_bonus_cooldown_time FROM user_data"),
              "1,86400");

    service->CollectDailyBonus(8);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "daily bonus 8 not found!"));
    EXPECT_EQ(data.DailyBonusLastCollectDay(), 1);

    service->ResetDailyBonus();
    EXPECT_EQ(data.DailyBonusLastCollectDay(), 0);
    Commit();
    EXPECT_EQ(Stored("SELECT daily_bonus_last_collect_day FROM user_data"), "0");
}

TEST_F(UserServiceRewardsTest, ItemPrizesArriveUnlockedWithoutPayment) {
    auto& data = *service->UserData();
    // Enough to pay either price, so that a charge would show.
    data.SetUserCoin(10000);
    data.SetUserGem(1000);
    const int stock = service->GetUserIngredient(202)->Quantity();
    ASSERT_FALSE(service->GetUserCustomization(1002)->IsUnlocked());
    ASSERT_FALSE(service->GetUserTool(103)->IsUnlocked());
    service->EarnRewardGroup(5, false);   // 900 coins, five of ingredient 202
    service->EarnRewardGroup(7, false);   // 1500 coins, customization 1002 (priced 3000 coins)
    service->EarnRewardGroup(44, false);  // 100 gems, tool 103 (priced 60 gems), five of ingredient 102, 500 coins
    EXPECT_EQ(service->GetUserIngredient(202)->Quantity(), stock + 5);
    EXPECT_TRUE(service->GetUserCustomization(1002)->IsUnlocked());
    EXPECT_TRUE(service->GetUserTool(103)->IsUnlocked());
    EXPECT_EQ(data.UserCoin(), 10000 + 900 + 1500 + 500);
    EXPECT_EQ(data.UserGem(), 1000 + 100);
}

}  // namespace
