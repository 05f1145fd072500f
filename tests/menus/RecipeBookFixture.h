/*
 * Prepares a kitchen whose saved data holds a partly collected recipe book, and gives tests short
 * ways to reach its panels. SetUp lets the base fixture start first and then reopens with SQL
 * changes, so the views work on the altered rows. The path constants serve scripted taps, while
 * the static accessors hand out the view objects for direct checks. The open helpers tap the real
 * buttons and return the script's error text, which is empty on success.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "menus/RecipeDetailPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipePanelView.h"
#include "menus/RecipeProgressPanelView.h"
#include "tests/kitchen/KitchenFixture.h"

namespace ZuvTest {

// The kitchen after the tutorial, at the top diner level, with a few Pan dishes collected: 1 new, 3 at its top
// star and shiny, 6 at two stars.
class RecipeBookFixture : public KitchenFixture {
protected:
    static constexpr const char* kIndex = "Canvas/RecipeIndexPanelView/Content/";
    static constexpr const char* kPages = "Canvas/RecipePanelView/Content/PanelBackground/";
    static constexpr const char* kDetail = "Canvas/RecipeDetailPanelView/Content/";

    void SetUp() override {
        KitchenFixture::SetUp();
        // The ratings 1, 5 and 2 add up to 8 stars, and one of the three unlocked dishes is shiny;
        // tests of the progress panel count on these sums.
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 10;"
                   "UPDATE user_recipe SET is_unlocked = 1, is_new = 1, rating = 1 WHERE recipe_id = 1;"
                   "UPDATE user_recipe SET show_hint = 0 WHERE recipe_id = 2;"
                   "UPDATE user_recipe SET is_unlocked = 1, rating = 5, fv = 1600, shiny_discovered = 1, gem_step = 4 "
                   "WHERE recipe_id = 3;"
                   "UPDATE user_recipe SET is_unlocked = 1, rating = 2, fv = 150 WHERE recipe_id = 6;");
    }

    static ZUV::Views::RecipeIndexPanelView* Index() { return Views()->RecipeIndexPanelView.Get(); }
    static ZUV::Views::RecipePanelView* Pages() { return Views()->RecipePanelView.Get(); }
    static ZUV::Views::RecipeDetailPanelView* Detail() { return Views()->RecipeDetailPanelView.Get(); }
    static ZUV::Views::RecipeProgressPanelView* Progress() { return Views()->RecipeProgressPanelView.Get(); }
    static std::string CardPath(int card) {
        return std::string(kPages) + "PageCanvasGroup/PageRect/ElementGrid/RecipeElement" + std::to_string(card) +
               "/Content/RecipeButton";
    }
    // The recipe book from the main screen's button, behind its black-out.
    std::string OpenIndex() {
        return Run("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/MainCookbookButton\nwait 1");
    }
    // A failure to open the index is returned at once, so the caller sees the first step that
    // failed and not a missing Pan button.
    std::string OpenPanBook() {
        const std::string opened = OpenIndex();
        if (!opened.empty()) return opened;
        return Run(std::string("tap ") + kIndex + "ScrollView/List/ElementGrid/RecipeIndexElementPan/Content/SelectButton");
    }
};

}  // namespace ZuvTest
