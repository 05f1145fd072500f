/*
 * Plays through the recipe book by scripted taps, from the index to a page, a recipe's detail and
 * the progress panel, and checks the labels at each stop. A prepared save supplies recipes in
 * different states, so the same panels show different contents. Each tap starts from the panel
 * that the one before it opened, so the order of the steps matters. A failed script ends the test
 * before a wrong panel is measured.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/views/ViewManager.h"
#include "menus/RecipeDetailPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipePanelView.h"
#include "menus/RecipeProgressPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The recipe book in the window, at the top diner level with Pan dishes collected, in each language given.
class RecipeBookWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Each call uses a fresh driver and hands back what it wrote to the error stream; an empty
    // string means that the script went through.
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "recipes", errors);
        return errors.str();
    }
    // Every shown text of the panel inside its box.
    static void ExpectTextsFit(const Engine::GameObject* panel) {
        for (Engine::UI::Text* text : panel->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << text->gameObject()->name() << ": " << text->text();
        }
    }
    void ShootPanel(const Engine::GameObject* panel, const std::string& name) {
        // The second of waiting lets the panel settle before it is measured. A failed ASSERT in
        // this helper leaves only the helper, and the test goes on with its next step.
        ASSERT_EQ(Run("wait 1"), "");
        ExpectTextsFit(panel);
        Shoot("recipe-" + name + "-" + GetParam() + ".png");
    }
};

TEST_P(RecipeBookWindowTest, TheIndexAPageADetailAndTheProgressFitTheirBoxes) {
    // Five recipes get the lowest rating used here, recipe 3 gets a full set of progress values,
    // and recipe 7 only has its hint turned on.
    RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 10;"
                "UPDATE user_recipe SET is_unlocked = 1, rating = 1 WHERE recipe_id IN (1, 2, 6, 12, 41);"
                "UPDATE user_recipe SET is_unlocked = 1, rating = 5, fv = 1600, shiny_discovered = 1, gem_step = 4 "
                "WHERE recipe_id = 3; UPDATE user_recipe SET show_hint = 1 WHERE recipe_id = 7;");
    service->SetCurrentLanguage(GetParam());
    auto* views = Root()->ViewManager.Get();
    ASSERT_EQ(Run("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/MainCookbookButton"), "");
    ShootPanel(views->RecipeIndexPanelView->gameObject(), "index");
    ASSERT_EQ(Run("tap Canvas/RecipeIndexPanelView/Content/ScrollView/List/ElementGrid/RecipeIndexElementPan/Content/"
                  "SelectButton"),
              "");
    ShootPanel(views->RecipePanelView->gameObject(), "page");
    const std::string cards = "Canvas/RecipePanelView/Content/PanelBackground/PageCanvasGroup/PageRect/ElementGrid/";
    ASSERT_EQ(Run("tap " + cards + "RecipeElement3/Content/RecipeButton"), "");
    ShootPanel(views->RecipeDetailPanelView->gameObject(), "detail");
    // Moves on inside the open detail panel, so the same object is measured again with another
    // recipe and saved under a second name.
    ASSERT_EQ(Run("tap Canvas/RecipeDetailPanelView/Content/NextButton\ntap Canvas/RecipeDetailPanelView/Content/NextButton\n"
                  "tap Canvas/RecipeDetailPanelView/Content/NextButton"),
              "");
    ShootPanel(views->RecipeDetailPanelView->gameObject(), "detail-hint");
    // The back comes first because the progress button belongs to the page behind the detail.
    ASSERT_EQ(Run("back\ntap Canvas/RecipePanelView/Content/PanelBackground/ProgressButton"), "");
    ShootPanel(views->RecipeProgressPanelView->gameObject(), "progress");
}

// Without a name generator googletest numbers the cases: 0 is FR and 1 is TH.
INSTANTIATE_TEST_SUITE_P(Languages, RecipeBookWindowTest, ::testing::Values("FR", "TH"));

}  // namespace
