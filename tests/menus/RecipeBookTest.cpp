/*
 * Walks the recipe book through its views and checks which dishes, cards and arrows each state
 * shows. Where the route itself matters, taps and the back key go through the script runner; the
 * other cases call Show and Init on the page view directly. The diner level and the recipe data
 * are changed on the shared service objects before a view is initialised, because the lists and
 * counts are worked out from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/business/Recipe.h"
#include "data/business/UserRecipe.h"
#include "events/EventRecipePanelView.h"
#include "menus/RecipeElementView.h"
#include "menus/RecipeIndexElementView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/menus/RecipeBookFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Business::UserRecipe;
using ZuvTest::PrintTo;

class RecipeBookTest : public ZuvTest::RecipeBookFixture {
protected:
    // A missing recipe becomes 0, so a null result fails the comparison instead of crashing the
    // test.
    static int Id(const std::shared_ptr<UserRecipe>& recipe) { return recipe ? recipe->RecipeId() : 0; }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<UserRecipe>>& list) {
        std::vector<int> ids;
        for (const auto& recipe : list) ids.push_back(recipe->RecipeId());
        return ids;
    }
    // Reads the object's own flag; whether a parent is hidden is not asked here.
    static bool Shown(const Engine::GameObject* object) { return object->activeSelf(); }
    // Exactly `count` ordinary recipes are Pan recipes; the others move to the pot.
    void MakePanRecipes(int count) {
        // The counter moves only for recipes with event id 0, so event dishes keep their tool.
        // With a count of 10, the recipes met at counter 0 to 9 become Pan and the later ones Pot;
        // a count of 0 leaves the pan's book empty.
        int pan = 0;
        for (const auto& userRecipe : service->UserRecipeDict().Values())
            if (userRecipe->Recipe()->EventId() == 0) userRecipe->Recipe()->SetToolType(pan++ < count ? "Pan" : "Pot");
    }
};

// Each step starts from the screen the last one left, so the taps and backs can't be reordered.
// The ASSERT lines stop the case when a step fails, since later taps would then meet another
// panel.
TEST_F(RecipeBookTest, TheMainScreensButtonLeadsThroughIndexPagesDetailAndProgressAndBackAgain) {
    ASSERT_EQ(OpenPanBook(), "");
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "Cook");
    EXPECT_FALSE(Index()->IsShowing()) << "the pages replace the index";
    ASSERT_TRUE(Pages()->IsShowing());
    // Locked dishes are listed too, such as 2. These eleven entries are the total behind the
    // progress texts further down.
    EXPECT_EQ(Ids(Pages()->AvailableUserRecipeList()), (std::vector<int>{1, 2, 3, 6, 7, 12, 18, 22, 30, 39, 71}));

    ASSERT_EQ(Run("tap " + CardPath(1)), "");
    ASSERT_TRUE(Detail()->IsShowing());
    EXPECT_EQ(Id(Detail()->UserRecipe()), 1);
    EXPECT_FALSE(service->GetUserRecipe(1)->IsNew()) << "opening a new dish reads it";
    EXPECT_FALSE(Shown(Detail()->PrevButton.Get())) << "the first recipe has no previous one";
    EXPECT_TRUE(Shown(Detail()->NextButton.Get()));
    EXPECT_EQ(Detail()->RecipeNameText->text(), "Burger");
    EXPECT_EQ(Detail()->RegionText->text(), "American");

    // Stepping shows the uncollected recipes too; the steps wrap at the ends, where the arrows are hidden.
    ASSERT_EQ(Run(std::string("tap ") + kDetail + "NextButton"), "");
    EXPECT_EQ(Id(Detail()->UserRecipe()), 2);
    EXPECT_TRUE(Shown(Detail()->LockedContainer.Get()));
    EXPECT_FALSE(Shown(Detail()->FVProgressContainer.Get()));
    EXPECT_FALSE(Shown(Detail()->RecipePriceText->gameObject()));
    ASSERT_EQ(Run(std::string("tap ") + kDetail + "PrevButton"), "");
    EXPECT_EQ(Id(Detail()->UserRecipe()), 1);
    EXPECT_EQ(Id(Pages()->GetPrevRecipe(service->GetUserRecipe(1))), 71);
    EXPECT_EQ(Id(Pages()->GetNextRecipe(service->GetUserRecipe(71))), 1);
    // Puts the last dish into the open detail directly, which saves ten taps on the next arrow.
    Detail()->Init(service->GetUserRecipe(71), true, nullptr, nullptr);
    EXPECT_TRUE(Shown(Detail()->PrevButton.Get()));
    EXPECT_FALSE(Shown(Detail()->NextButton.Get()));
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Detail()->IsShowing());
    EXPECT_TRUE(Pages()->IsShowing()) << "the pages stay beneath the detail";

    ASSERT_EQ(Run(std::string("tap ") + kPages + "ProgressButton"), "");
    ASSERT_TRUE(Progress()->IsShowing());
    // Unlocked are 1, 3 and 6 of eleven, and only 3 is shiny. The stars are 1 + 5 + 2 = 8 out of
    // 11 x 5 = 55.
    EXPECT_EQ(Progress()->RecipeProgressText->text(), "3/11");
    EXPECT_EQ(Progress()->ShinyRecipeProgressText->text(), "1/11");
    EXPECT_EQ(Progress()->RatingProgressText->text(), "8/55");
    EXPECT_FALSE(Shown(Progress()->RecipeProgressCompleteIcon.Get()));
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Progress()->IsShowing());

    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Pages()->IsShowing());
    ASSERT_TRUE(Index()->IsShowing()) << "the pages' back shows the index again";
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Index()->IsShowing());
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "Kitchen");

    // The row is read after quitting, so the check covers what outlives the session and not just
    // the object in memory.
    Engine::Application::Quit();
    EXPECT_EQ(Stored("SELECT is_new FROM user_recipe WHERE recipe_id = 1"), "0");
}

TEST_F(RecipeBookTest, TheIndexCountsEachToolsOrdinaryRecipesAndCoversToolsAboveTheDinersLevel) {
    // Replaces the stored level 10 before the index opens, as the counts and covers of its rows
    // depend on the level.
    service->UserData()->SetDinerLevel(4);
    ASSERT_EQ(OpenIndex(), "");
    ASSERT_TRUE(Index()->IsShowing());
    std::vector<std::string> tools;
    for (const auto& row : Index()->ElementList()) tools.push_back(row->ToolType());
    EXPECT_EQ(tools, (std::vector<std::string>{"Pan", "Pot", "Oven", "Grill", "Fryer", "Fridge"})) << "by unlock level";
    // Level 4: Pan 1, 2, 3, 6, 7, 12, 18; the pan's dishes of levels 5, 6 and 9 are left out.
    EXPECT_EQ(Index()->ElementList()[0]->RecipeProgressText->text(), "3/7");
    // The last of the six tools unlocks at level 5, one above the diner's 4, so the level text
    // takes the place of its count.
    auto* fridge = Index()->ElementList()[5].Get();
    EXPECT_TRUE(Shown(fridge->LockedContainer.Get()));
    EXPECT_FALSE(Shown(fridge->RecipeProgressText->gameObject()));
    EXPECT_EQ(fridge->UnlockDinerLevelText->text(), "Level 5");
    // All three collected dishes belong to the Pan, so the total repeats its 3, here over the
    // dishes of all the tools.
    EXPECT_EQ(Index()->RecipeProgressText->text(), "3/24");
    EXPECT_FALSE(Shown(Index()->EventButton.Get())) << "no event dish collected";
    EXPECT_FALSE(Shown(Index()->CurrentEventContainer.Get())) << "no event runs offline";

    // An event dish of an earlier event opens the event view; its back returns to the tools.
    service->GetUserRecipe(41)->SetIsUnlocked(true);
    // Runs Init again on the open index to take in the dish just unlocked.
    Index()->Init();
    ASSERT_TRUE(Shown(Index()->EventButton.Get()));
    ASSERT_EQ(Run(std::string("tap ") + kIndex + "BottomBar/EventButton"), "");
    EXPECT_TRUE(Index()->IsEventView());
    // One dish is collected out of the event's 41, 42 and 43.
    EXPECT_EQ(Index()->RecipeProgressText->text(), "1/3");
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Index()->IsEventView());
    EXPECT_TRUE(Index()->IsShowing()) << "the back key first leaves the event view";
}

TEST_F(RecipeBookTest, AToolBookLeavesOutEventAndHigherRecipesAnEventBookShowsThemAllByLevel) {
    service->UserData()->SetDinerLevel(5);
    // Puts one event dish two levels above the diner's 5, so that the event book has a card that
    // is out of reach.
    service->GetRecipe(43)->SetUnlockDinerLevel(7);
    Pages()->Show(true);
    // A tool name with event 0 selects that tool's book; an empty name with an event id, as below,
    // selects the event's book.
    Pages()->Init("Oven", 0);
    EXPECT_EQ(Ids(Pages()->AvailableUserRecipeList()), (std::vector<int>{9, 10, 11, 13, 70})) << "41 and 42 are event dishes";

    Pages()->Init("", 1);
    EXPECT_EQ(Ids(Pages()->AvailableUserRecipeList()), (std::vector<int>{41, 42, 43}));
    const auto& cards = Pages()->ElementList();
    EXPECT_TRUE(Shown(cards[0]->EventBlock.Get()));
    EXPECT_FALSE(Shown(cards[0]->EventDinerLevelText->gameObject())) << "level 5 is reached";
    EXPECT_FLOAT_EQ(cards[0]->EventBlockCover->color().r, 1.0f);
    EXPECT_TRUE(Shown(cards[2]->EventDinerLevelText->gameObject()));
    EXPECT_EQ(cards[2]->EventDinerLevelText->text(), "Level 7");
    // Colour channels run from 0 to 1, so 180 of 255 is about 0.706: the cover is dimmed, against
    // 1.0 on the card whose level is reached.
    EXPECT_NEAR(cards[2]->EventBlockCover->color().r, 180 / 255.0f, 1e-4);
    EXPECT_FALSE(Shown(cards[2]->RecipeButton->gameObject())) << "an uncollected card has no button";
    // Three dishes fill cards 0 to 2; the fourth card still exists and is only hidden.
    EXPECT_FALSE(Shown(cards[3]->gameObject()));

    // While the event's own list is open, the detail steps through it.
    Views()->EventRecipePanelView->Show(true);
    Views()->EventRecipePanelView->Init(1);
    Detail()->Show(true);
    Detail()->Init(service->GetUserRecipe(41), true, nullptr, nullptr);
    // Dish 41 is the first of the event's three, so there is a way forward but none back.
    EXPECT_FALSE(Shown(Detail()->PrevButton.Get()));
    EXPECT_TRUE(Shown(Detail()->NextButton.Get()));
}

// One row of the paging table: the number of Pan dishes and the screen width go in, the page count
// and the cards on the last page are expected. At 9 cards a page, 19 dishes give 9 + 9 + 1, so 3
// pages and 1 card. The rows are filled by position, so the field order must match them.
struct PagingCase {
    const char* name;
    int recipes;
    int screenWidth;
    int pages;
    int lastPageCards;
};

class RecipePagingTest : public RecipeBookTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(RecipePagingTest, PagesHideTheCardsPastTheBookAndTheArrowsAtTheEnds) {
    const PagingCase& c = GetParam();
    // Set before the pages open, because the cards per page follow from the screen: a width of
    // 1440 gives 9 and 1080 gives 12.
    Engine::Screen::SetSize(c.screenWidth, 1920);
    MakePanRecipes(c.recipes);
    Pages()->Show(true);
    Pages()->Init("Pan", 0);
    const int perPage = c.screenWidth == 1080 ? 12 : 9;
    EXPECT_EQ(Pages()->ElementPerPage(), perPage);
    EXPECT_EQ(Pages()->TotalPageCount(), c.pages);
    // The page number starts at 1 even for an empty book, which therefore reads 1/0.
    EXPECT_EQ(Pages()->PageText->text(), "1/" + std::to_string(c.pages));
    EXPECT_FALSE(Shown(Pages()->PrevButton.Get()));
    EXPECT_EQ(Shown(Pages()->NextButton.Get()), c.pages > 1);
    // Takes pages - 1 clicks to reach the last page. With 0 or 1 pages the loop body doesn't run
    // and the first page is counted.
    for (int page = 2; page <= c.pages; ++page) Pages()->OnNextButtonClick();
    int shown = 0;
    for (const auto& card : Pages()->ElementList()) shown += Shown(card->gameObject()) ? 1 : 0;
    EXPECT_EQ(shown, c.lastPageCards);
    EXPECT_FALSE(Shown(Pages()->NextButton.Get()));
    EXPECT_EQ(Shown(Pages()->PrevButton.Get()), c.pages > 1);
}

// The printed case becomes part of the test's name, where googletest takes only letters, digits
// and underscores and no duplicates. The rows sit around the page limits: 9 dishes still fit one
// page, 10 open a second with a single card, and 19 on the tall screen split into 12 + 7.
INSTANTIATE_TEST_SUITE_P(Books, RecipePagingTest,
                         ::testing::Values(PagingCase{"none", 0, 1440, 0, 0}, PagingCase{"one", 1, 1440, 1, 1},
                                           PagingCase{"one_full_page", 9, 1440, 1, 9},
                                           PagingCase{"one_over", 10, 1440, 2, 1},
                                           PagingCase{"nineteen", 19, 1440, 3, 1},
                                           PagingCase{"tall_one_row", 3, 1080, 1, 3},
                                           PagingCase{"tall_nineteen", 19, 1080, 2, 7}),
                         ::testing::PrintToStringParamName());

}  // namespace
