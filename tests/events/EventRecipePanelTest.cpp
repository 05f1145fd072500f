/*
 * Checks the recipes that belong to an event in two places, the panel opened from the event board
 * and the entry in the recipe index. The tests unlock recipes through the service, then compare
 * the ids, cells and texts that the views show. Order matters throughout: a view is given its
 * event with Init before its lists or texts are read, and an unlock made later is followed by
 * another Init or a Resubscribe.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/business/UserRecipe.h"
#include "events/EventRecipePanelView.h"
#include "events/RecipeIndexEventElementView.h"
#include "menus/RecipeElementView.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/events/EventBoardFixture.h"

namespace {

using ZUV::Business::UserRecipe;
using ZUV::Views::EventRecipePanelView;

// The event's three recipes with 41 moved up a level: by level 42 and 43 (level 5, in the player's
// recipe order), then 41 (level 6).
class EventRecipePanelTest : public ZuvTest::EventBoardFixture {
protected:
    std::string MoreContent() const override {
        // The levels become 5 for 42 and 43 and 6 for 41, which gives the sort both a tie and a
        // recipe whose id order differs from its level order. Both statements share one string, so
        // the semicolon between them is needed.
        return "UPDATE recipe SET unlock_diner_level = 6 WHERE recipe_id = 41;"
               "UPDATE recipe SET unlock_diner_level = 5 WHERE recipe_id = 43;";
    }
    static EventRecipePanelView* Recipes() { return Views()->EventRecipePanelView.Get(); }
    std::shared_ptr<UserRecipe> Recipe(int id) { return service->GetUserRecipe(id); }
    // A missing recipe becomes 0, which no case expects, so it fails a comparison instead of being
    // dereferenced.
    static int Id(const std::shared_ptr<UserRecipe>& recipe) { return recipe ? recipe->RecipeId() : 0; }
};

TEST_F(EventRecipePanelTest, TheBoardOpensTheEventsRecipesInUnlockOrder) {
    // Unlocked before the board opens, so the first cell shows its recipe button while 43 and 41
    // still show their block.
    service->GetUserRecipe(42)->SetIsUnlocked(true);
    OpenBoard();
    ASSERT_EQ(Run("wait 1.5\ntap " + std::string(kBoard) + "EventGuideContainer/EventGuideContent/CloseEventGuideButton\n"
                  "tap " + kBoard + "EventRecipeButton"),
              "");
    ASSERT_TRUE(Recipes()->IsShowing());
    std::vector<int> order;
    for (const auto& recipe : Recipes()->AvailableUserRecipeList()) order.push_back(recipe->RecipeId());
    EXPECT_EQ(order, (std::vector<int>{42, 43, 41})) << "equal levels keep the player's recipe order";
    // Stops the test on a shorter list, since the cells are indexed right after.
    ASSERT_EQ(Recipes()->ElementList().size(), 3u);
    EXPECT_FALSE(Recipes()->ElementList()[0]->EventBlock->activeSelf());
    EXPECT_TRUE(Recipes()->ElementList()[0]->RecipeButton->gameObject()->activeSelf());
    EXPECT_TRUE(Recipes()->ElementList()[1]->EventBlock->activeSelf());
    EXPECT_EQ(Recipes()->ElementList()[2]->EventDinerLevelText->text(), "Level 6");

    // A later opening refreshes the cells of the same list.
    ASSERT_EQ(Run("tap Canvas/EventRecipePanelView/Content/CloseButton"), "");
    service->GetUserRecipe(43)->SetIsUnlocked(true);
    // Opens the panel directly instead of through the board. The size must stay 3, not grow to 6,
    // and the cell of 43 at index 1 must lose its block.
    Recipes()->Show(true);
    Recipes()->Init(1);
    EXPECT_EQ(Recipes()->AvailableUserRecipeList().size(), 3u);
    EXPECT_FALSE(Recipes()->ElementList()[1]->EventBlock->activeSelf());
}

TEST_F(EventRecipePanelTest, BrowsingHidesTheButtonsAtTheEndsButItsStepsWrap) {
    Recipes()->Show(true);
    Recipes()->Init(1);
    struct Case {
        int recipe;  // 1 is not an event recipe
        bool hasPrev, hasNext;
        int prev, next;
    };
    // In the order 42, 43, 41 the first recipe steps back to 41 and the last steps on to 42,
    // although the Has methods answer false there. Recipe 1 behaves as if it stood just before the
    // first: no previous button, next gives 42, previous wraps to 41.
    for (const Case& c : {Case{42, false, true, 41, 43}, Case{43, true, true, 42, 41}, Case{41, true, false, 43, 42},
                          Case{1, false, true, 41, 42}}) {
        const auto recipe = Recipe(c.recipe);
        EXPECT_EQ(Recipes()->HasPrevRecipe(recipe), c.hasPrev) << c.recipe;
        EXPECT_EQ(Recipes()->HasNextRecipe(recipe), c.hasNext) << c.recipe;
        EXPECT_EQ(Id(Recipes()->GetPrevRecipe(recipe)), c.prev) << c.recipe;
        EXPECT_EQ(Id(Recipes()->GetNextRecipe(recipe)), c.next) << c.recipe;
    }
}

TEST_F(EventRecipePanelTest, AnIndexEntryShowsOnceARecipeOfItsEventIsUnlocked) {
    auto* entry = Engine::Resources::Instantiate(ZUV::Views::RecipeIndexEventElementView::kResourcePath,
                                                 Engine::GameObject::Find("Canvas"))
                      ->GetComponent<ZUV::Views::RecipeIndexEventElementView>();
    entry->Init(1);
    // With no recipe of the event unlocked the entry hides itself, yet its name is already filled
    // in.
    EXPECT_FALSE(entry->gameObject()->activeSelf());
    EXPECT_EQ(entry->EventNameText->text(), service->GetOtherText("EventName", 1));
    service->GetUserRecipe(41)->SetIsUnlocked(true);
    // Makes the entry take up the unlock just made; one of the event's three recipes then reads as
    // 1/3.
    entry->Resubscribe();
    EXPECT_TRUE(entry->gameObject()->activeSelf());
    EXPECT_EQ(entry->EventRecipeProgressText->text(), "1/3");
}

}  // namespace
