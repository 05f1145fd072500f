/*
 * Brings up the chef challenge's board, requirement, bubble and cutscene in the window, checks
 * their texts and takes pictures. Fill prepares the slots through the service before a view's
 * Init, which then shows that state. Time is advanced by hand between steps, so the lengths passed
 * to RunFor decide which moment of an animation is checked and drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengePanelView.h"
#include "events/ChefChallengeRecipeDetailPanelView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The chef challenge's screens drawn in the window.
class ChefChallengeWindowTest : public ZuvTest::WindowGameFixture {
protected:
    ZUV::Managers::ViewManager* Views() const { return Root()->ViewManager.Get(); }
    // Slots 1 to `count` filled with the burger.
    void Fill(int count) {
        // One recipe serves all slots; it is unlocked and rated before being assigned.
        auto recipe = service->GetUserRecipe(1);
        recipe->SetIsUnlocked(true);
        recipe->SetRating(2);
        // Slots count from 1, and slot 2 alone gets true as the last argument, so the board shows
        // both variants. Slots above `count` stay as they were.
        for (int slot = 1; slot <= count; ++slot)
            service->AssignChefChallengeRecipe(*service->GetUserChefChallengeRecipe(slot), *recipe, slot == 2);
    }
    // Every shown text lies inside its box.
    static void ExpectTextsFit(const Engine::GameObject* screen) {
        // This one-argument function hides the inherited one of the same name throughout this
        // fixture and its tests.
        for (Engine::UI::Text* text : screen->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
            // A text of several lines gives 0 and so passes on width; its height has been checked
            // already.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << text->gameObject()->name() << ": " << text->text();
        }
    }
};

TEST_F(ChefChallengeWindowTest, TheBoardWithProgressItsRequirementAndItsRewards) {
    // Four filled slots leave the board part done, and slot 6, opened further down, still without
    // a recipe from Fill.
    Fill(4);
    auto* board = Views()->ChefChallengePanelView.Get();
    board->Show(true);
    board->Init({});
    Engine::Application::RunFor(1);
    ExpectTextsFit(board->gameObject());
    Shoot("chef-board.png");
    board->OnChallengeRewardButtonClick();
    Engine::Application::RunFor(0.5);
    // Checks the rewards container alone, as the rest of the board has been measured before it
    // opened.
    ExpectTextsFit(board->ChallengeRewardContainer.Get());
    Shoot("chef-board-rewards.png");
    board->OnCloseChallengeRewardButtonClick();
    auto* detail = Views()->ChefChallengeRecipeDetailPanelView.Get();
    detail->Show(true);
    detail->Init(*service->GetUserChefChallengeRecipe(6));
    Engine::Application::RunFor(0.5);
    ExpectTextsFit(detail->gameObject());
    Shoot("chef-requirement.png");
}

TEST_F(ChefChallengeWindowTest, TheBubbleAndTheCompletedBoard) {
    auto* bubble = Views()->ChefChallengeBubbleView.Get();
    bubble->Show(true);
    bubble->Init(service->GetOtherText("ChefChallengeIntroBubble", 2), 1);
    Engine::Application::RunFor(3);
    ExpectTextsFit(bubble->gameObject());
    Shoot("chef-bubble.png");
    // Closed before the board opens, so the bubble does not end up in its picture.
    bubble->Close();

    Fill(9);
    auto* board = Views()->ChefChallengePanelView.Get();
    board->Show(true);
    board->Init({});
    Engine::Application::RunFor(4);
    // Fails at once if nine filled slots have not brought up the button, since the check and the
    // picture below would then show the wrong state.
    ASSERT_TRUE(board->CompleteButton->activeInHierarchy());
    ExpectTextsFit(board->CompleteContainer->gameObject());
    Shoot("chef-board-complete.png");
}

TEST_F(ChefChallengeWindowTest, ACutsceneScene) {
    Fill(9);
    auto* overlay = Views()->ChefChallengeTransitionOverlayView.Get();
    overlay->Show(true);
    overlay->Init();
    Engine::Application::RunFor(8);
    ExpectTextsFit(overlay->gameObject());
    Shoot("chef-cutscene-kitchen.png");
    // Continues the same cutscene, so the second picture is taken 14 seconds after Init (8 + 6).
    Engine::Application::RunFor(6);
    Shoot("chef-cutscene-taste.png");
}

}  // namespace
