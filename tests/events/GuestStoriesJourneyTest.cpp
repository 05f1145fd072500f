#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/business/UserData.h"
#include "data/business/UserStats.h"
#include "events/FoodQuizPanelView.h"
#include "events/FoodQuizResultPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "events/TriggerEventResultPanelView.h"
#include "menus/EarnPanelView.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

constexpr const char* kNpcButton = "Canvas/HUDView/KitchenMenuContainer/KitchenMenuTopContainer/NpcButton";
constexpr const char* kPet = "MapView/KitchenContainer/KitchenPet";
constexpr const char* kButtons = "Canvas/TriggerEventPanelView/Content/ButtonContainer/";
constexpr const char* kCollect = "Canvas/TriggerEventResultPanelView/Content/Board/CollectButton";
constexpr const char* kChoices = "Canvas/FoodQuizPanelView/Content/ChoiceContainer/";
constexpr const char* kQuizConfirm = "Canvas/FoodQuizResultPanelView/Content/ConfirmButton";

// A player past the tutorial, played by taps alone on the real start-up; every draw reads zero, so
// the first candidate of each draw wins. Only what hours of play would reach is set beforehand, as
// the timers would leave it: the finished tutorial and a placed pet whose wait is over are written
// before a start, the guest at the door, the diner level and a fresh video offer through the
// game-state service.
class GuestStoriesJourneyTest : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_customization SET is_unlocked = 1 "
                   "WHERE customization_id = 1701; UPDATE user_customization_spot SET customization_id = 1701, "
                   "remain_pet_wait_time = 0 WHERE customization_type = 'KitchenPet'");
        zeros.emplace(std::vector<std::uint8_t>(4000, 0));
    }
    ZUV::Business::UserData& Data() { return *service->UserData(); }
    ZUV::Views::TriggerEventPanelView* Story() { return Views()->TriggerEventPanelView.Get(); }
    std::string Tap(const std::string& path, double seconds) {
        return Run("tap " + path + "\nwait " + std::to_string(seconds));
    }
    // The guest at the door; its button opens its story (or quiz) up to the question.
    void Visit(int npcId) {
        service->ForceUpdateCurrentNpc(npcId);
        ASSERT_EQ(Run("wait 0.5"), "");
        ASSERT_EQ(Tap(kNpcButton, 4), "");
    }
    // The story's id, from the title it shows.
    void ExpectStory(int triggerEventId) {
        ASSERT_TRUE(Story()->IsShowing());
        EXPECT_EQ(Story()->TitleText->text(), service->GetTriggerEventText("TitleText", triggerEventId));
        ASSERT_TRUE(Active(std::string(kButtons) + "NoButton"));
    }
    // The answer, then its scenes to the result, the confirm and the card's collect, back in the kitchen.
    void Answer(const std::string& button, double seconds) {
        ASSERT_EQ(Tap(std::string(kButtons) + button, 0), "");
        Conclude(seconds);
    }
    void Conclude(double seconds) {
        ASSERT_EQ(Run("wait " + std::to_string(seconds)), "");
        ASSERT_TRUE(Active(std::string(kButtons) + "ConfirmButton")) << Story()->CurrentSceneType();
        ASSERT_EQ(Tap(std::string(kButtons) + "ConfirmButton", 0.5), "");
        ASSERT_TRUE(Views()->TriggerEventResultPanelView->IsShowing());
        ASSERT_EQ(Tap(kCollect, 2), "");
        EXPECT_FALSE(Story()->IsShowing());
        EXPECT_FALSE(Views()->TriggerEventResultPanelView->IsShowing());
        EXPECT_TRUE(Active("Canvas/HUDView"));
    }
    void Commit() {
        UserServiceFixture::Commit();
        EXPECT_EQ(Stored("SELECT current_npc_id FROM user_data"), "0") << "the visit ends with its story";
    }
    std::string TriggerCount(int triggerEventId) {
        return Stored("SELECT coalesce(max(trigger_count), 0) FROM user_trigger_event WHERE trigger_event_id = " +
                      std::to_string(triggerEventId));
    }
    std::optional<ZUV::Testing::ScriptedRandom> zeros;
};

TEST_F(GuestStoriesJourneyTest, APaidYesAVideoAndANoPlayToTheirResults) {
    Data().SetDinerLevel(6);
    Data().SetUserCoin(80);
    Data().SetUserCash(0);
    Data().SetVideoEventRecoverTime(0);
    Data().SetShopBuyRefreshRemainTime(100);

    // The master chef's tasting costs 50 coins; its first outcome pays 1 cash.
    Visit(1);
    ExpectStory(901);
    Answer("YesButton", 9);

    // The reporter's visit is the video one while no video story ran lately; the placeholder video
    // plays its seconds before the story goes on, and the first outcome pays 100 coins.
    Visit(2);
    ExpectStory(3);
    EXPECT_TRUE(Story()->AdsYesContainer->activeSelf());
    ASSERT_EQ(Tap(std::string(kButtons) + "YesButton", 1), "");
    EXPECT_TRUE(Active(Engine::LocalRewardedAds::kOverlayName)) << "the video plays";
    Conclude(12);
    EXPECT_GE(Data().VideoEventRecoverTime(), 1700);

    // The shopkeeper's visit, turned down: the next delivery comes later.
    Visit(3);
    ExpectStory(4);
    Answer("NoButton", 9);

    Commit();
    EXPECT_EQ(TriggerCount(901), "1");
    EXPECT_EQ(TriggerCount(3), "1");
    EXPECT_EQ(TriggerCount(4), "0") << "a no is not counted";
    EXPECT_EQ(Stored("SELECT user_coin || ' ' || user_cash FROM user_data"), std::to_string(80 - 50 + 100) + " 1");
    EXPECT_GE(std::stoi(Stored("SELECT shop_buy_refresh_remain_time FROM user_data")), 600);
}

TEST_F(GuestStoriesJourneyTest, TheReadyPetsTapPlaysItsVideoStory) {
    Data().SetDinerLevel(3);
    Data().SetVideoEventRecoverTime(0);
    ASSERT_EQ(Tap(kPet, 5), "");
    ExpectStory(5);
    Answer("YesButton", 14);

    Commit();
    EXPECT_EQ(TriggerCount(5), "1");
    EXPECT_GE(std::stoi(Stored("SELECT remain_pet_wait_time FROM user_customization_spot WHERE customization_type = "
                               "'KitchenPet'")),
              1700);
}

// The reporter's quiz at diner level 4 (20 coins a right answer, 50 more for a perfect quiz) over
// fourteen unlocked recipes.
TEST_F(GuestStoriesJourneyTest, AQuizWithAWrongAnswerThenAPerfectOnePayAndCountTheWin) {
    Data().SetDinerLevel(4);
    Data().SetUserCoin(0);
    for (int recipe = 1; recipe <= 14; ++recipe) service->GetUserRecipe(recipe)->SetIsUnlocked(true);
    const int won = service->UserStats()->WinFoodQuizCount();
    auto* quiz = Views()->FoodQuizPanelView.Get();
    const auto play = [&](std::initializer_list<bool> answers, int reward) {
        Visit(2);
        ASSERT_TRUE(quiz->IsShowing());
        std::size_t question = 0;
        for (const bool right : answers) {
            const auto& wanted = quiz->QuizData().RecipeList.at(question++).front();
            const auto& shown = quiz->CurrentFoodQuizRecipeList();
            int choice = 0;
            while (choice < 3 && (shown[static_cast<std::size_t>(choice)] == wanted) != right) ++choice;
            ASSERT_LT(choice, 3);
            const std::string n = std::to_string(choice + 1);
            ASSERT_EQ(Tap(std::string(kChoices) + "Choice" + n + "/Choice" + n + "Button", 12), "");
        }
        ASSERT_EQ(Run("wait 11"), "");
        ASSERT_TRUE(Views()->FoodQuizResultPanelView->IsShowing());
        ASSERT_EQ(Tap(kQuizConfirm, 1), "");
        EXPECT_FALSE(Views()->FoodQuizResultPanelView->IsShowing());
        // The reward popup tells the coins that arrived.
        auto* earn = Views()->EarnPanelView.Get();
        ASSERT_TRUE(earn->IsShowing());
        EXPECT_EQ(earn->RewardAmountTextList[0]->text(), std::to_string(reward));
        ASSERT_EQ(Tap("Canvas/EarnPanelView/Content/ConfirmButton", 0.5), "");
        EXPECT_FALSE(earn->IsShowing());
    };
    play({false, true, true}, 40);
    EXPECT_EQ(Data().UserCoin(), 40);
    play({true, true, true}, 110);

    Commit();
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), std::to_string(40 + 110));
    EXPECT_EQ(Stored("SELECT win_food_quiz_count FROM user_stats"), std::to_string(won + 1));
}

}  // namespace
