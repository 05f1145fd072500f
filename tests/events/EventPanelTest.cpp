#include <gtest/gtest.h>

#include <string>


#include "core/views/Converters.h"
#include "data/business/EventQuest.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserEventSeat.h"
#include "events/EventChallengeElementView.h"
#include "events/EventSeatElementView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/events/EventBoardFixture.h"

namespace {

using ZUV::Views::EventPanelView;

class EventPanelTest : public ZuvTest::EventBoardFixture {
protected:
    static std::string KitchenSpot(int spot) {
        const std::string n = std::to_string(spot);
        return "MapView/KitchenContainer/CookSpotContainer/CookSpotTransform" + n + "/CookSpot" + n;
    }
    static constexpr const char* kCook = "Canvas/GachaRecipePanelView/Content/";
    static constexpr const char* kResult = "Canvas/GachaRecipeResultPanelView/Content/";
};

TEST_F(EventPanelTest, ACookedDishFillsASlotTheQuestIsPaidALevelIsCollectedAndAQuestIsSkipped) {
    auto& seat1 = *service->GetUserEventSeat(1);
    ASSERT_EQ(seat1.ActionType(), "Active");
    const int quest1 = seat1.EventQuestId();
    OpenBoard();
    ASSERT_EQ(Run("wait 1.5"), "");
    EXPECT_FALSE(Blocked()) << "the intro lets go";
    ASSERT_TRUE(Board()->EventGuideContainer->activeSelf()) << "the guide, on the first opening";
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "EventGuideContainer/EventGuideContent/CloseEventGuideButton"), "");
    EXPECT_FALSE(Board()->EventGuideContainer->activeSelf());
    EXPECT_EQ(Board()->CurrentEventSeat()->Seat(), 1) << "the first active seat";
    EXPECT_EQ(Board()->EventProgressText->text(), "25/30");

    ASSERT_EQ(Run("tap " + SeatPath(2) + "SelectButton\nwait 0.6"), "");
    EXPECT_EQ(Board()->CurrentEventSeat()->Seat(), 2);
    EXPECT_FALSE(Blocked());
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "CloseButton\nwait 0.5"), "");
    EXPECT_FALSE(Board()->IsShowing());

    // Cook and collect a dish: it fills seat 1's one slot, and the result hands over to the board.
    ASSERT_EQ(Run("tap " + KitchenSpot(1) + "\nwait 1.5\n"
                  "tap " + kCook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/MeatRow/ElementGrid/"
                  "Ingredient101/IngredientButton\n"
                  "tap " + kCook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/VegeRow/ElementGrid/"
                  "Ingredient301/IngredientButton\nframes 15\n"
                  "tap " + kCook + "IngredientContainer/DirectCookButton\nwait 1\n"),
              "");
    auto& spot = *service->GetUserCookSpot(1);
    ASSERT_EQ(spot.ActionType(), "Cook");
    Engine::Application::RunFor(spot.RemainTime() + 2.0);
    ASSERT_EQ(Run("tap " + KitchenSpot(1) + "\nwait 3"), "");
    auto* result = Views()->GachaRecipeResultPanelView.Get();
    ASSERT_TRUE(result->IsShowing());
    const auto dishes = result->GachaRecipeDataList();
    ASSERT_TRUE(dishes.front().UserEventChallengeRecipe) << "the first dish fills the slot";
    EXPECT_EQ(dishes.front().UserEventChallengeRecipe->Seat(), 1);
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        const bool challenge = dishes[i].UserEventChallengeRecipe != nullptr;
        ASSERT_EQ(Run("tap " + std::string(kResult) + "SkipAnimationButton\nwait 0.2\n"
                      "tap " + kResult + "ButtonContainer/" + (challenge ? "ConfirmButton" : "ServeButton")),
                  "") << i;
    }
    ASSERT_EQ(Run("wait 0.7"), "") << "the white-out's covered point";
    ASSERT_TRUE(Board()->IsShowing());
    EXPECT_EQ(Board()->CurrentEventSeat()->Seat(), 1) << "the seat of the filled slot";
    EXPECT_FALSE(Board()->CompleteButton->gameObject()->activeSelf()) << "shown once the slot has flipped";
    EXPECT_TRUE(Blocked());
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_FALSE(Blocked());
    ASSERT_TRUE(Board()->CompleteButton->gameObject()->activeSelf());

    // Complete the quest: points counted up, coins paid, the seat re-seated; 25 + 10 or 15 reach level 1.
    const int coins = service->UserData()->UserCoin();
    const int earned = service->GetEarnEventPoint(seat1);
    const int earnCoin = seat1.EventQuest()->EarnCoin();
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "CompleteButton\nwait 5.3"), "");
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Board()->EventProgressText->text(), "30/30") << "counted up to the requirement";
    ASSERT_EQ(Run("wait 0.3"), "");
    // The quest's coins, and level 1's 500.
    EXPECT_EQ(service->UserData()->UserCoin(), coins + earnCoin + 500);
    EXPECT_NE(seat1.EventQuestId(), quest1);
    EXPECT_EQ(service->UserData()->CurrentEventRewardLevel(), 1);
    EXPECT_EQ(service->UserData()->UserEventPoint(), 25 + earned - 30);
    ASSERT_TRUE(Track()->IsShowing()) << "the reward track plays the level";
    EXPECT_TRUE(Blocked()) << "until the track's animation ends";
    ASSERT_EQ(Run("wait 3"), "");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Board()->EventProgressText->text(), std::to_string(25 + earned - 30) + "/80");
    ASSERT_EQ(Run("tap Canvas/EventRewardPanelView/Content/CloseButton\nwait 0.5"), "");

    // Skip seat 1's new quest: the seat cools down.
    ASSERT_EQ(Run("tap " + SeatPath(1) + "SkipButton\nwait 1"), "");
    EXPECT_TRUE(Blocked());
    ASSERT_EQ(Run("wait 1.5"), "");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(seat1.ActionType(), "Cooldown");
    EXPECT_FALSE(Board()->CurrentEventSeat());
    EXPECT_TRUE(Active(SeatPath(1) + "CooldownContainer"));
    EXPECT_EQ(Board()->SeatElementList()[0]->RemainTimeText->text(),
              Converters::UnitTimerText(seat1.RemainTime(), true, 2));

    // A second connection reads what was paid and seated.
    Engine::Application::SetPaused(true);
    EXPECT_EQ(Stored("SELECT user_event_point || ':' || current_event_reward_level || ':' || user_coin FROM user_data"),
              std::to_string(25 + earned - 30) + ":1:" + std::to_string(service->UserData()->UserCoin()));
    EXPECT_EQ(Stored("SELECT action_type FROM user_event_seat WHERE seat = 1"), "Cooldown");
    EXPECT_EQ(Stored("SELECT event_reward_level FROM user_event_record WHERE event_id = 1"), "1");
}

}  // namespace
