#include <gtest/gtest.h>

#include <string>

#include "tests/rules/UserServiceFixture.h"

namespace {

class UserServiceCustomizationsTest : public ZuvTest::UserServiceFixture {
protected:
    void Unlock(int id, bool free = true) { service->UnlockUserCustomization(*service->GetUserCustomization(id), free); }
};

TEST_F(UserServiceCustomizationsTest, FirstStartOwnsAndPlacesTheDefaults) {
    EXPECT_TRUE(service->GetUserCustomization(102)->IsUnlocked());
    EXPECT_TRUE(service->GetUserCustomization(106)->IsUnlocked());
    EXPECT_FALSE(service->GetUserCustomization(101)->IsUnlocked());
    EXPECT_FALSE(service->GetUserCustomization(101)->IsNew());
    EXPECT_TRUE(service->GetUserCustomization(103)->IsNew());
    EXPECT_TRUE(service->GetUserCustomization(1701)->IsNew());
    EXPECT_EQ(service->UserCustomizationSpotList().size(), 11u);
    EXPECT_EQ(service->GetUserCustomizationSpot("PlayerHead")->CustomizationId(), 102);
    EXPECT_EQ(service->GetUserCustomizationSpot("PlayerHead")->Customization(), service->GetCustomization(102));
    EXPECT_EQ(service->PetCustomizationSpot()->CustomizationId(), 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_customization_spot"), "11");
    EXPECT_EQ(Stored("SELECT customization_id FROM user_customization_spot WHERE customization_type = 'KitchenTable'"),
              "1001");
    EXPECT_EQ(service->GetCustomization("KitchenPet", 1), service->GetCustomization(1703));
}

TEST_F(UserServiceCustomizationsTest, BonusesSumOverOwnedItemsPlacedOrNot) {
    EXPECT_FLOAT_EQ(service->GetCustomizationBonus("ServeCoin", 0), 0.0f);
    Unlock(202);
    Unlock(1002);
    Unlock(602);
    Unlock(702);
    Unlock(1001);
    struct Case {
        const char* type;
        int reference;
        float sum;
    };
    const Case cases[] = {{"ServeCoin", 0, 3.0f}, {"ServeCoin", 55, 3.0f}, {"TagServeCoin", 101, 2.0f},
                          {"TagServeCoin", 108, 2.0f}, {"TagServeCoin", 0, 0.0f}, {"PassiveGem", 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.reference));
        EXPECT_FLOAT_EQ(service->GetCustomizationBonus(c.type, c.reference), c.sum);
    }
    EXPECT_EQ(service->GetUserCustomizationSpot("KitchenTable")->CustomizationId(), 1001);
    Unlock(402);
    Unlock(403);
    // The default background's 1 with the two bought ones.
    EXPECT_EQ(service->GetTotalPassiveGem(), 4);
    EXPECT_EQ(service->UserData()->PassiveGem(), 4);
    EXPECT_FALSE(service->HasDoubleShopGachaBonus());
    Unlock(902);
    EXPECT_TRUE(service->HasDoubleShopGachaBonus());
    EXPECT_FALSE(service->HasDoubleVideoEventReward());
}

TEST_F(UserServiceCustomizationsTest, PassiveGemsOfOwnedItemsArePaidAfterARestart) {
    Unlock(402);
    Unlock(403);
    Commit();
    RestartLoaded();
    auto& data = *service->UserData();
    EXPECT_EQ(data.PassiveGem(), 4);
    const int gems = data.UserGem();
    service->CollectPassiveGem();
    EXPECT_EQ(data.UserGem(), gems + 4);
}

TEST_F(UserServiceCustomizationsTest, UnlockingSpendsOnlyCurrencyPricesAndPlacesTheItem) {
    auto& data = *service->UserData();
    data.SetUserGem(100);
    Unlock(103, false);
    EXPECT_EQ(data.UserGem(), 80);
    Unlock(302, false);
    Unlock(203, true);
    EXPECT_EQ(data.UserGem(), 80);
    EXPECT_EQ(service->GetUserCustomizationSpot("PlayerHead")->CustomizationId(), 103);
    EXPECT_FALSE(service->GetUserCustomization(103)->IsNew());

    EXPECT_FALSE(service->HasUnlockedPet());
    Unlock(1701, false);
    EXPECT_TRUE(service->HasUnlockedPet());
    EXPECT_EQ(service->PetCustomizationSpot()->CustomizationId(), 1701);
    EXPECT_EQ(service->PetCustomizationSpot()->RemainPetWaitTime(), 1800);
    Commit();
    EXPECT_EQ(Stored("SELECT customization_id || ',' || remain_pet_wait_time FROM user_customization_spot "
                     "WHERE customization_type = 'KitchenPet'"),
              "1701,1800");
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_customization WHERE customization_id = 103"), "1");
}

TEST_F(UserServiceCustomizationsTest, NewMarksWaitForTheLevelAndSkipEventItems) {
    EXPECT_FALSE(service->HasNewCustomization(""));
    service->ReadUserCustomization(*service->GetUserCustomization(103));
    EXPECT_TRUE(service->GetUserCustomization(103)->IsNew());
    service->UserData()->SetDinerLevel(10);
    EXPECT_TRUE(service->HasNewCustomization(""));
    EXPECT_TRUE(service->HasNewCustomization("KitchenPet"));
    EXPECT_FALSE(service->HasNewCustomization("KitchenDecoration3"));
    service->ReadUserCustomization(*service->GetUserCustomization(103));
    EXPECT_FALSE(service->GetUserCustomization(103)->IsNew());
}

}  // namespace
