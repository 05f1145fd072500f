#include <gtest/gtest.h>

#include <string>

#include "tests/rules/UserServiceFixture.h"

namespace {

class UserServiceIngredientsTest : public ZuvTest::UserServiceFixture {
protected:
    // Brings the stock total to the given figure through the first ingredient.
    void SetTotal(int total) { service->EarnIngredient(101, total - service->GetTotalIngredientQuantity()); }
};

TEST_F(UserServiceIngredientsTest, FirstStartGivesEveryIngredientItsInitialStock) {
    EXPECT_EQ(std::to_string(service->UserIngredientList().size()), StoredContent("SELECT COUNT(*) FROM ingredient"));
    EXPECT_EQ(std::to_string(service->GetTotalIngredientQuantity()), StoredContent("SELECT SUM(init_quantity) FROM ingredient"));
    const auto beef = service->GetUserIngredient(101);
    ASSERT_TRUE(beef);
    EXPECT_EQ(beef->Ingredient(), service->GetIngredient(101));
    EXPECT_TRUE(beef->IsNew());
    EXPECT_FALSE(beef->PatternDiscovered());
    EXPECT_EQ(service->GetUserIngredient("Meat", 2), service->GetUserIngredient(102));
}

TEST_F(UserServiceIngredientsTest, StorageIsTestedBeforeAPurchaseOnly) {
    EXPECT_EQ(service->GetCurrentStorageCount(), 60);
    SetTotal(59);
    EXPECT_TRUE(service->CanEarnIngredient());
    service->EarnIngredient(101, 5);
    EXPECT_EQ(service->GetTotalIngredientQuantity(), 64);
    EXPECT_FALSE(service->CanEarnIngredient());
    SetTotal(60);
    EXPECT_FALSE(service->CanEarnIngredient());

    service->UnlockUserCustomization(*service->GetUserCustomization(302), true);
    EXPECT_FLOAT_EQ(service->GetCustomizationBonus("BonusIngredientStorage", 7), 10.0f);
    EXPECT_EQ(service->GetCurrentStorageCount(), 70);
    EXPECT_EQ(service->GetNextStorageCount(), 100);
    EXPECT_TRUE(service->CanEarnIngredient());
}

TEST_F(UserServiceIngredientsTest, EarningAndSpendingHaveNoBoundsAndReachTheFile) {
    const int before = service->GetUserIngredient(201)->Quantity();
    service->SpendIngredient(201, before + 3);
    EXPECT_EQ(service->GetUserIngredient(201)->Quantity(), -3);
    EXPECT_FALSE(service->CanSpendIngredient(201, 1));
    service->EarnIngredient(201, 8);
    EXPECT_TRUE(service->CanSpendIngredient(201, 5));
    service->DiscoverIngredient(201);
    service->ReadUserIngredient(*service->GetUserIngredient(201));
    service->EarnIngredient(12345, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "ingredient not found, id: 12345"));
    Commit();
    EXPECT_EQ(Stored("SELECT quantity || ',' || pattern_discovered || ',' || is_new FROM user_ingredient "
                     "WHERE ingredient_id = 201"),
              "5,1,0");
}

TEST_F(UserServiceIngredientsTest, UpgradesClimbTheLevelsAndStopAtTheLast) {
    struct Step {
        int level;
        int coin;
        int gem;
        int current;
        int next;
    };
    auto& data = *service->UserData();
    data.SetUserCoin(2000);
    data.SetUserGem(200);
    const Step steps[] = {{2, 800, 200, 90, 130}, {3, 800, 160, 130, 180}, {4, 800, 70, 180, 250},
                          {5, 800, 70, 250, 250}, {5, 800, 70, 250, 250}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        service->UpgradeInventory();
        EXPECT_EQ(data.InventoryLevel(), step.level);
        EXPECT_EQ(data.UserCoin(), step.coin);
        EXPECT_EQ(data.UserGem(), step.gem);
        EXPECT_EQ(service->GetCurrentStorageCount(), step.current);
        EXPECT_EQ(service->GetNextStorageCount(), step.next);
        EXPECT_EQ(data.CurrentInventoryLevel(), service->GetInventoryLevel(step.level));
    }
    EXPECT_FALSE(data.NextInventoryLevel());
    Commit();
    EXPECT_EQ(Stored("SELECT inventory_level FROM user_data"), "5");
}

}  // namespace
