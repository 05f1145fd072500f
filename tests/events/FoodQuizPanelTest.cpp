/*
 * Plays the food quiz through scripted taps and checks the table, the result panel, the coins paid
 * and the stored counts. Play() opens the quiz and serves one dish per answer, Choice() finds the
 * place of a right or wrong dish, and ConfirmResult() closes the result and the reward popup. The
 * fixture counts the questions left in remaining, which must match the panel, since Choice() works
 * out the current question from it. Opening a quiz ends the guest's visit, so a second one needs
 * the guest set again first.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/business/UserData.h"
#include "data/business/UserStats.h"
#include "events/FoodQuizPanelView.h"
#include "events/FoodQuizResultPanelView.h"
#include "menus/EarnPanelView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Views::FoodQuizPanelView;

constexpr const char* kChoices = "Canvas/FoodQuizPanelView/Content/ChoiceContainer/";
constexpr const char* kConfirm = "Canvas/FoodQuizResultPanelView/Content/ConfirmButton";

// The reporter's quiz at diner level 4 (20 coins a right answer, 50 more for a perfect quiz) over
// fourteen unlocked recipes (three of one tag group), opened as the main screen's guest button opens it.
class FoodQuizPanelTest : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        // Comes first, because the lines after it use the service and user data.
        KitchenFixture::SetUp();
        Data().SetDinerLevel(4);
        // Starting from zero makes the coin total equal to what the quizzes paid.
        Data().SetUserCoin(0);
        for (int recipe = 1; recipe <= 14; ++recipe) service->GetUserRecipe(recipe)->SetIsUnlocked(true);
        service->ForceUpdateCurrentNpc(2);
        ASSERT_TRUE(service->CanStartFoodQuiz());
    }
    ZUV::Business::UserData& Data() { return *service->UserData(); }
    FoodQuizPanelView* Panel() { return Views()->FoodQuizPanelView.Get(); }
    // The shown choice holding the right recipe, or another one.
    int Choice(bool right) {
        const auto& shown = Panel()->CurrentFoodQuizRecipeList();
        // The question's index is the size less the questions left: of three, 3 left gives 0 and 1
        // left gives 2. With none left the index would be 3 and at() would throw. The first recipe
        // of a question is the right one.
        const auto& question = Panel()->QuizData().RecipeList.at(Panel()->QuizData().RecipeList.size() - Remaining());
        for (int i = 0; i < 3; ++i)
            if ((shown[static_cast<std::size_t>(i)] == question.front()) == right) return i;
        // No shown choice fits, which Serve() turns into a failure.
        return -1;
    }
    std::size_t Remaining() { return remaining; }
    void Serve(bool right) {
        // Found before the tap, while the shown choices still belong to this question. The scene
        // names count from 1, hence the + 1 in the path.
        const int choice = Choice(right);
        ASSERT_GE(choice, 0);
        ASSERT_EQ(Run("tap " + std::string(kChoices) + "Choice" + std::to_string(choice + 1) + "/Choice" +
                      std::to_string(choice + 1) + "Button\nwait 12"),
                  "");
        // Reached only if the tap went through. A failed ASSERT leaves just this helper, not the
        // test that called it.
        --remaining;
    }
    void Play(std::initializer_list<bool> answers) {
        // The guest must be set as current before this. The two seconds waited next let the intro
        // pass, as a tap during it serves nothing.
        FoodQuizPanelView::Open(*Views(), 2);
        ASSERT_EQ(Data().CurrentNpcId(), 0) << "the quiz ends the visit";
        ASSERT_EQ(Run("wait 2"), "");
        ASSERT_EQ(Panel()->QuizData().RecipeList.size(), 3u);
        remaining = 3;
        for (const bool right : answers) Serve(right);
        ASSERT_EQ(Run("wait 1"), "");
    }
    // Confirms the result, then the reward popup that tells the coins, which must show `coins`.
    void ConfirmResult(int coins) {
        ASSERT_EQ(Run("wait 10\ntap " + std::string(kConfirm) + "\nwait 0.5"), "");
        auto* earn = Views()->EarnPanelView.Get();
        ASSERT_TRUE(earn->IsShowing());
        EXPECT_EQ(earn->RewardAmountTextList[0]->text(), std::to_string(coins));
        ASSERT_EQ(Run("tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5"), "");
    }
    std::size_t remaining = 0;
};

TEST_F(FoodQuizPanelTest, OneWrongAndTwoRightPayTwiceThenAPerfectQuizPaysTheBonus) {
    const int won = service->UserStats()->WinFoodQuizCount();
    Play({true, false, true});
    auto* result = Views()->FoodQuizResultPanelView.Get();
    ASSERT_TRUE(result->IsShowing());
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_TRUE(Active("Canvas/HUDView"));
    // Two right answers at 20 coins each, with no bonus.
    EXPECT_EQ(result->RewardAmount(), 40);
    EXPECT_EQ(result->NpcBubbleText->text(), "Not bad! You got 2 right.");
    ConfirmResult(40);
    EXPECT_FALSE(result->IsShowing());
    EXPECT_EQ(Data().UserCoin(), 40);
    // One wrong answer is enough for the quiz not to count as won.
    EXPECT_EQ(service->UserStats()->WinFoodQuizCount(), won);

    service->ForceUpdateCurrentNpc(2);
    Play({true, true, true});
    EXPECT_EQ(result->NpcBubbleText->text(), service->GetOtherText("FoodQuizCorrectAll", 2));
    // Three times 20 plus the bonus of 50.
    ConfirmResult(110);
    EXPECT_EQ(Data().UserCoin(), 40 + 110);
    // Needed before the stored rows are read; they then show one more win, 40 + 110 coins and no
    // current guest.
    Commit();
    EXPECT_EQ(Stored("SELECT win_food_quiz_count FROM user_stats"), std::to_string(won + 1));
    EXPECT_EQ(Stored("SELECT user_coin || ' ' || current_npc_id FROM user_data"), "150 0");
}

TEST_F(FoodQuizPanelTest, AWrongDishShowsItsCrossAndTheRightOneLightsUp) {
    FoodQuizPanelView::Open(*Views(), 2);
    // Set by hand because Play() is not used here, and Choice() depends on it.
    remaining = 3;
    ASSERT_EQ(Run("wait 2"), "");
    // Both places are looked up before the tap, against the same question.
    const int wrong = Choice(false);
    const int right = Choice(true);
    ASSERT_EQ(Run("tap " + std::string(kChoices) + "Choice" + std::to_string(wrong + 1) + "/Choice" +
                  std::to_string(wrong + 1) + "Button\nwait 8.5"),
              "");
    EXPECT_TRUE(Panel()->ChoiceCrossIconList[static_cast<std::size_t>(wrong)]->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->ChoiceCrossIconList[static_cast<std::size_t>(right)]->gameObject()->activeSelf());
    ASSERT_EQ(Run("wait 1.2"), "");
    // The right dish is marked later than the cross: it is checked 9.7 s after the tap, the cross
    // at 8.5 s.
    EXPECT_EQ(Panel()->ChoiceBackgroundList[static_cast<std::size_t>(right)]->sprite().name, "button_select");
}

// The last quiz's choices are still in place while the next quiz's guest sits down.
TEST_F(FoodQuizPanelTest, ATapDuringTheNextQuizsIntroServesNothing) {
    Play({true, true, true});
    ConfirmResult(110);
    service->ForceUpdateCurrentNpc(2);
    FoodQuizPanelView::Open(*Views(), 2);
    // The tap comes 0.5 s into the intro. The waits add up to the 2 s that Play() allows for it,
    // so a dish served by mistake would have had time to appear.
    ASSERT_EQ(Run("wait 0.5\ntap " + std::string(kChoices) + "Choice1/Choice1Button\nwait 1.5"), "");
    EXPECT_FALSE(Panel()->RecipeMask->gameObject()->activeSelf()) << "no dish is on the table";
    EXPECT_EQ(Panel()->RecipeContainer->alpha(), 0);
}

}  // namespace
