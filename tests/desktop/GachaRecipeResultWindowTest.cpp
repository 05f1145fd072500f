/*
 * Fills in a dish by hand, hands it to the result panel twice and checks the end of the reveal in
 * the window. The first screenshot falls in the running animation, the second after it was
 * skipped. Labels are measured only at the end, once the serve button shows that the panel got
 * there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/views/ViewManager.h"
#include "data/business/MagicPowderEffect.h"
#include "data/business/UserRecipe.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// A dish revealed in the window.
class GachaRecipeResultWindowTest : public ZuvTest::WindowGameFixture {};

TEST_F(GachaRecipeResultWindowTest, ARevealAndItsEndFitTheirBoxes) {
    ZUV::Services::GachaRecipeData dish;
    dish.UserRecipe = service->GetUserRecipe(1);
    dish.UserRecipe->SetIsUnlocked(true);
    // The stored recipe gets the same rating, 2, that the dish names as its goal below, so the two
    // agree.
    dish.UserRecipe->SetRating(2);
    service->UpdateRecipeRating(*dish.UserRecipe);
    // The dish goes up one rating, so old and new values differ: progress from 6/10 to 6/20 and FV
    // from 6 to 16.
    dish.FromRating = 1;
    dish.ToRating = 2;
    dish.FromNumerator = 6;
    dish.FromDenominator = 10;
    dish.ToNumerator = 6;
    dish.ToDenominator = 20;
    dish.FromFV = 6;
    dish.ToFV = 16;
    dish.IsShiny = true;
    dish.MagicPowderEffect = std::make_shared<ZUV::Business::MagicPowderEffect>();
    dish.MagicPowderEffect->SetEffectType("FVBuff");
    dish.MagicPowderEffect->SetAmount(0.5f);
    dish.MagicPowderEffect->SetIcon("icon_magicpowder");
    auto* panel = Root()->ViewManager->GachaRecipeResultPanelView.Get();
    panel->Show(true);
    panel->Init({dish, dish});
    Engine::Application::RunFor(9.2);
    Shoot("result-1.png");
    // Skips from wherever 9.2 seconds have led; the half second after it lets the panel settle in
    // its final state.
    panel->OnSkipAnimationButtonClick();
    Engine::Application::RunFor(0.5);
    ASSERT_TRUE(panel->ServeButton->activeSelf());

    for (Engine::UI::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->text().empty()) continue;
        const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
        EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
        // A text that wraps is measured by height only: its width is replaced by 0.
        EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
            << text->gameObject()->name() << ": " << text->text();
    }
    Shoot("result-2.png");
}

}  // namespace
