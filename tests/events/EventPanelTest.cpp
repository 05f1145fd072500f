/*
 * Plays the event board through scripted taps and waits in the running game, then checks the
 * board, the user rows and, in the long test, the stored database. That long test is one chain:
 * cooking fills a slot, the filled slot completes a quest, its points collect a level and the next
 * quest is skipped, so each stage needs the state left by the one before. The shorter tests set
 * rows through the service and look at single states of the board. Run hands back the script's
 * error text, so an empty result is what lets a test go on, and Blocked tells whether an animation
 * still holds the input.
 */
#include <gtest/gtest.h>

#include <string>


#include "core/animation/Animators.h"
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
    // The number goes into both the spot's holder and the spot itself: 1 gives
    // .../CookSpotTransform1/CookSpot1.
    static std::string KitchenSpot(int spot) {
        const std::string n = std::to_string(spot);
        return "MapView/KitchenContainer/CookSpotContainer/CookSpotTransform" + n + "/CookSpot" + n;
    }
    static constexpr const char* kCook = "Canvas/GachaRecipePanelView/Content/";
    static constexpr const char* kResult = "Canvas/GachaRecipeResultPanelView/Content/";
};

TEST_F(EventPanelTest, ACookedDishFillsASlotTheQuestIsPaidALevelIsCollectedAndAQuestIsSkipped) {
    // A reference to the service's row, which stays the same object when a new quest is seated.
    // The first quest's id is therefore copied to an int below, to have something to compare with
    // later.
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

    // Selecting another seat is followed by a wait because the input has to be free again before
    // the close button is tapped.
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
    // Runs past the spot's own remaining time, with 2 seconds to spare, so the tap that follows
    // collects a finished dish whatever the cooking time is.
    Engine::Application::RunFor(spot.RemainTime() + 2.0);
    ASSERT_EQ(Run("tap " + KitchenSpot(1) + "\nwait 3"), "");
    auto* result = Views()->GachaRecipeResultPanelView.Get();
    ASSERT_TRUE(result->IsShowing());
    // Copied by value, so the loop below keeps its list while the panel moves from dish to dish.
    const auto dishes = result->GachaRecipeDataList();
    // Holds for any draw, because the fixture strips the slot's tag and tool and marks the chef
    // challenge as completed.
    ASSERT_TRUE(dishes.front().UserEventChallengeRecipe) << "the first dish fills the slot";
    EXPECT_EQ(dishes.front().UserEventChallengeRecipe->Seat(), 1);
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        // The button depends on the dish: one that fills an event slot is confirmed, any other is
        // served. Skipping the animation comes first for each dish, and the wrong button name
        // would fail the tap.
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
    // Points and coins are read before the tap, because completing gives the seat another quest
    // and seat1 would then answer for that one.
    const int earned = service->GetEarnEventPoint(seat1);
    const int earnCoin = seat1.EventQuest()->EarnCoin();
    // The wait ends on purpose just before the level is collected: the bar is full but the input
    // is still held. The 0.3 seconds after it carry the test over to the payment, so a change in
    // the animation's length upsets both checks.
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "CompleteButton\nwait 5.3"), "");
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Board()->EventProgressText->text(), "30/30") << "counted up to the requirement";
    ASSERT_EQ(Run("wait 0.3"), "");
    // The quest's coins, and level 1's 500.
    EXPECT_EQ(service->UserData()->UserCoin(), coins + earnCoin + 500);
    EXPECT_NE(seat1.EventQuestId(), quest1);
    EXPECT_EQ(service->UserData()->CurrentEventRewardLevel(), 1);
    // Collecting the level takes its 30 points and keeps the rest: 10 earned leave 25 + 10 - 30 =
    // 5, and 15 leave 10.
    EXPECT_EQ(service->UserData()->UserEventPoint(), 25 + earned - 30);
    ASSERT_TRUE(Track()->IsShowing()) << "the reward track plays the level";
    EXPECT_TRUE(Blocked()) << "until the track's animation ends";
    ASSERT_EQ(Run("wait 3"), "");
    EXPECT_FALSE(Blocked());
    // The board now counts against the next level, so 10 earned points read "5/80".
    EXPECT_EQ(Board()->EventProgressText->text(), std::to_string(25 + earned - 30) + "/80");
    ASSERT_EQ(Run("tap Canvas/EventRewardPanelView/Content/CloseButton\nwait 0.5"), "");

    // Skip seat 1's new quest: the seat cools down.
    ASSERT_EQ(Run("tap " + SeatPath(1) + "SkipButton\nwait 1"), "");
    EXPECT_TRUE(Blocked());
    ASSERT_EQ(Run("wait 1.5"), "");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(seat1.ActionType(), "Cooldown");
    // The board does not move on to another seat after a skip; the selection is simply empty.
    EXPECT_FALSE(Board()->CurrentEventSeat());
    // Active looks at the whole hierarchy, so this also proves that the cover's parents are
    // showing.
    EXPECT_TRUE(Active(SeatPath(1) + "CooldownContainer"));
    // Compared with the converter's result for the same row and not with a fixed text, as the
    // cooldown has been running during the waits.
    EXPECT_EQ(Board()->SeatElementList()[0]->RemainTimeText->text(),
              Converters::UnitTimerText(seat1.RemainTime(), true, 2));

    // A second connection reads what was paid and seated.
    Engine::Application::SetPaused(true);
    // Joined with colons so that one comparison covers points, level and coins together, for
    // example "5:1:" and then the coins.
    EXPECT_EQ(Stored("SELECT user_event_point || ':' || current_event_reward_level || ':' || user_coin FROM user_data"),
              std::to_string(25 + earned - 30) + ":1:" + std::to_string(service->UserData()->UserCoin()));
    EXPECT_EQ(Stored("SELECT action_type FROM user_event_seat WHERE seat = 1"), "Cooldown");
    EXPECT_EQ(Stored("SELECT event_reward_level FROM user_event_record WHERE event_id = 1"), "1");
}

TEST_F(EventPanelTest, WithEveryLevelCollectedTheBoardShowsTheEventCompleteAndStillPlaysItsIntro) {
    // Set before the board opens, so the complete state comes from opening it and not from a
    // change while it is shown.
    service->UserData()->SetCurrentEventRewardLevel(5);
    OpenBoard();
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(Board()->EventCompletedContainer->activeSelf());
    EXPECT_TRUE(Board()->BottomEventCompletedContainer->activeSelf());
    EXPECT_FALSE(Board()->EventProgressContainer->activeSelf());
    EXPECT_FALSE(Board()->EventChallengeRecipeContainer->activeSelf());
    // A complete event is kept apart from one without an active seat: no seat is selected here
    // either, yet the text for that case stays hidden.
    EXPECT_FALSE(Board()->NoEventQuestText->gameObject()->activeSelf());
    EXPECT_FALSE(Board()->GuestAnimator->gameObject()->activeSelf());
    EXPECT_FALSE(Board()->CompleteButton->gameObject()->activeSelf());
    EXPECT_FALSE(Board()->CurrentEventSeat());
    for (const auto& seat : Board()->SeatElementList()) EXPECT_FALSE(seat->TopContainer->activeSelf());
    ASSERT_EQ(Run("wait 1.5"), "");
    EXPECT_FALSE(Blocked());
    // This is a first opening with the guide's tutorial still unfinished, which would otherwise
    // bring the guide up after the intro.
    EXPECT_FALSE(Board()->EventGuideContainer->activeSelf()) << "never by itself on a complete event";
}

TEST_F(EventPanelTest, WithNoActiveSeatNothingIsSelected) {
    // Seats 1 and 2 are the only ones open at diner level 5, so cooling both leaves nothing to
    // select.
    for (int seat : {1, 2}) service->GetUserEventSeat(seat)->SetActionType("Cooldown");
    OpenBoard();
    EXPECT_FALSE(Board()->CurrentEventSeat());
    EXPECT_TRUE(Board()->NoEventQuestText->gameObject()->activeSelf());
    EXPECT_FALSE(Board()->EventChallengeRecipeContainer->activeSelf());
    for (const auto& cell : Board()->ChallengeElementList()) EXPECT_FALSE(cell->gameObject()->activeSelf());
}

// The progress against the next level and the countdown, as their values change on the open board.
TEST_F(EventPanelTest, TheProgressAndTheCountdownFollowThePlayersRow) {
    OpenBoard();
    ASSERT_EQ(Run("wait 1.5"), "");
    auto& data = *service->UserData();
    struct Points {
        int points;
        std::string text;
        float fill;
    };
    // Text and fill part ways above the requirement: 15 of 30 fills half, while 130 is written out
    // in full but the fill stops at 1. Points alone do not collect a level, so the requirement
    // stays 30.
    for (const Points& c : {Points{0, "0/30", 0}, Points{15, "15/30", 0.5f}, Points{130, "130/30", 1}}) {
        data.SetUserEventPoint(c.points);
        EXPECT_EQ(Board()->EventProgressText->text(), c.text);
        EXPECT_FLOAT_EQ(Board()->EventProgress->fillAmount(), c.fill) << c.points;
    }
    struct Remaining {
        std::int64_t seconds;
        std::string text;
    };
    // At most the two largest units are shown: 3700 seconds are 1 hour, 1 minute and 40 seconds,
    // and the 40 are dropped. Zero still reads "0s", while a negative time clears the text. No
    // frames run between setting and reading, so the countdown cannot tick in between.
    for (const Remaining& c : {Remaining{3700, "1h 1m"}, Remaining{1, "1s"}, Remaining{0, "0s"}, Remaining{-1, ""}}) {
        data.SetEventRemainTime(c.seconds);
        EXPECT_EQ(Board()->EventRemainTimeText->text(), c.text) << c.seconds;
    }
}

// An event that ends a minute after the server's time.
class EventEndingTest : public EventPanelTest {
protected:
    EventEndingTest() {
        // Set in the constructor because SetUp already launches the game and waits for the event
        // reply. The backend belongs to the base class and exists by then.
        backend.SetReply("event.json", R"({"error_code":0,"data":{"server_time":1785000000,"event_list":[{"event_id":1,)"
                                       R"("start_buy_time":1784900000,"end_time":1785000060,"version":""}]}})");
    }
};

TEST_F(EventEndingTest, TheEventEndingWhileTheBoardIsOpenLeavesItOpenAtZeroAndUnblocked) {
    OpenBoard();
    ASSERT_EQ(Run("wait 1.5\ntap " + std::string(kBoard) + "EventGuideContainer/EventGuideContent/CloseEventGuideButton"), "");
    // Makes sure the event is still running at this point; otherwise the test would not see it end
    // on the open board.
    ASSERT_GT(service->UserData()->EventRemainTime(), 0);
    // 62 seconds outlast the event's 60, however much of them start-up and the intro have used.
    ASSERT_EQ(Run("wait 62"), "");
    EXPECT_TRUE(Board()->IsShowing());
    EXPECT_EQ(Board()->EventRemainTimeText->text(), "0s");
    EXPECT_FALSE(Blocked());
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "CloseButton"), "") << "the board still answers";
    EXPECT_FALSE(Board()->IsShowing());
}

TEST_F(EventPanelTest, ASecondOpeningReusesTheCellsAndTheClosedBoardHoldsNoSubscription) {
    OpenBoard();
    ASSERT_EQ(Board()->SeatElementList().size(), 4u);
    ASSERT_EQ(Board()->ChallengeElementList().size(), 3u) << "as many as seat 1 has slots";
    // Kept as a plain pointer to compare identity after the second opening, where the same object
    // must come back.
    auto* firstSeat = Board()->SeatElementList()[0].Get();
    Board()->Close();
    auto& seat = *service->GetUserEventSeat(1);
    const std::string before = firstSeat->GuestIcon->sprite().name;
    // Picks a guest that differs from the present one, 105 if it is 106 and 106 otherwise. Setting
    // the same guest would leave the icon unchanged and the next check would prove nothing.
    seat.SetGuestId(seat.GuestId() == 106 ? 105 : 106);
    EXPECT_EQ(firstSeat->GuestIcon->sprite().name, before) << "closed, the cell does not follow";
    OpenBoard();
    EXPECT_EQ(Board()->SeatElementList()[0].Get(), firstSeat);
    // Reopening binds the old cell to its row again, so it catches up with the guest changed while
    // the board was closed.
    EXPECT_EQ(firstSeat->GuestIcon->sprite().name, "event_icon_guest_" + std::to_string(seat.GuestId()));
    EXPECT_FALSE(Board()->EventGuideContainer->activeSelf()) << "the guide shows only on the first opening";
}

}  // namespace
