/*
 * Drives a guest's story in a running game and checks that its labels fit, keeping a picture at
 * each stage. One test walks the whole path in order: story intro, refusal, result, a separate
 * outcome card, then a quiz question. The later stages rely on the diner level, coins and recipes
 * set on the shared user data before them. Simulated time runs between a step and its check, so
 * that the panels can reach the state that is measured.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "data/business/TriggerEvent.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "events/FoodQuizPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "events/TriggerEventResultPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

using ZUV::Views::FoodQuizPanelView;
using ZUV::Views::TriggerEventPanelView;

// A guest's story, its card and a quiz question drawn in the window.
class GuestStoryWindowTest : public ZuvTest::WindowGameFixture {
protected:
    ZUV::Managers::ViewManager* Views() { return Root()->ViewManager.Get(); }
    // Every shown label fits its box.
    void ExpectTextsFit(Engine::GameObject* root) {
        for (Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            // Both checks are EXPECTs, so one run reports each label that overflows instead of
            // stopping at the first.
            EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
            // Only a one-line label is held to the box's width. A wrapped one compares 0 with the
            // width, which leaves its height as the real check.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << text->gameObject()->name() << ": " << text->text();
        }
    }
};

TEST_F(GuestStoryWindowTest, AStoryItsCardAndAQuizQuestionFitTheirBoxes) {
    auto& data = *service->UserData();
    data.SetDinerLevel(6);
    data.SetUserCoin(500);
    Engine::Application::RunFor(3);
    TriggerEventPanelView::Open(*Views(), service->GetTriggerEvent(901));
    Engine::Application::RunFor(4);
    auto* story = Views()->TriggerEventPanelView.Get();
    ASSERT_TRUE(story->YesButton->gameObject()->activeSelf());
    ExpectTextsFit(story->gameObject());
    Shoot("trigger-event-intro.png");

    // Calls the refusal's handler directly instead of tapping the button; the confirm button must
    // then be showing.
    story->OnNoButtonClick();
    Engine::Application::RunFor(4);
    ASSERT_TRUE(story->ConfirmButton->gameObject()->activeSelf());
    Shoot("trigger-event-result.png");
    // The card of a cook-period outcome.
    auto* card = Views()->TriggerEventResultPanelView.Get();
    card->Show(true);
    card->Init(service->GetTriggerEventOption("Yes2", 901), 0);
    Engine::Application::RunFor(1);
    ExpectTextsFit(card->gameObject());
    Shoot("trigger-event-card.png");
    card->Close();
    story->Close();

    for (int recipe = 1; recipe <= 14; ++recipe) service->GetUserRecipe(recipe)->SetIsUnlocked(true);
    data.SetDinerLevel(4);
    service->ForceUpdateCurrentNpc(2);
    FoodQuizPanelView::Open(*Views(), 2);
    Engine::Application::RunFor(2.5);
    auto* quiz = Views()->FoodQuizPanelView.Get();
    // Stops the test if the quiz did not come up with three recipes, since the labels and the
    // picture would then show some other state.
    ASSERT_EQ(quiz->CurrentFoodQuizRecipeList().size(), 3u);
    ExpectTextsFit(quiz->gameObject());
    Shoot("food-quiz-question.png");
}

}  // namespace
