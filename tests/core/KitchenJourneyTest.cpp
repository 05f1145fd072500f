#include <gtest/gtest.h>

#include "core/UpdateManager.h"
#include "platform/Application.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

// A first day in the kitchen on the real start-up chain, with the update loop's own tick.
class KitchenJourneyTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        ASSERT_TRUE(WaitForServerTime().IsTicking());
    }
};

TEST_F(KitchenJourneyTest, ADishCooksOnTheTickIsCollectedServedAndKeptByThePause) {
    auto& spot = *service->GetUserCookSpot(1);
    const int coins = service->UserData()->UserCoin();
    service->StartUserCookSpot(spot, *service->GetUserToolSpot("Pan"), *service->GetIngredient(101),
                               *service->GetIngredient(301), false, false);
    ASSERT_EQ(spot.ActionType(), "Cook");
    EXPECT_EQ(spot.RemainTime(), 30);  // the pan's cooking time, no skill, no buff

    Engine::Application::RunFor(29);
    EXPECT_EQ(spot.ActionType(), "Cook");
    EXPECT_GT(spot.RemainTime(), 0);
    Engine::Application::RunFor(2);
    ASSERT_EQ(spot.ActionType(), "Complete");

    // One key per recipe of the group still locked (1, 2 and 4): the lowest key wins, ties to the earlier.
    const ZUV::Testing::ScriptedRandom random({200, 50, 50});
    const auto dishes = service->CollectUserCookSpot(spot);
    ASSERT_EQ(dishes.size(), 1u);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(dishes[0].UserRecipe->RecipeId(), 2);
    service->ServeUserRecipe(*dishes[0].UserRecipe, dishes[0].IsShiny);

    Engine::Application::SetPaused(true);
    Frame();
    EXPECT_EQ(Stored("SELECT action_type || ':' || tool_id || ':' || remain_time FROM user_cook_spot WHERE spot = 1"),
              "Idle:0:0");
    EXPECT_EQ(Stored("SELECT group_concat(quantity) FROM user_ingredient WHERE ingredient_id IN (101, 301)"), "5,5");
    // Beef and the second ingredient give 10 FV each; rating 1 serves 20 coins once.
    EXPECT_EQ(Stored("SELECT is_unlocked || ':' || fv FROM user_recipe WHERE recipe_id = 2"), "1:20");
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), std::to_string(coins + 20));
}

}  // namespace
