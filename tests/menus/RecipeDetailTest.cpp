/*
 * Checks what the recipe detail shows for a single dish, and two panels that go with the book: its
 * progress and the tag search. The hint cases open the detail from a chef challenge cell and
 * follow a gem payment from the button into the shared user and recipe objects, and then into the
 * database. The progress cases skip the taps: they change levels, ratings or thresholds first and
 * fill the panel afterwards. The tag case creates its own search panel and watches the list it
 * passed in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/dialogs/NotEnoughGemPanelView.h"
#include "data/business/Recipe.h"
#include "data/business/Tag.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "events/ChefChallengePanelView.h"
#include "menus/SearchElementView.h"
#include "menus/SearchPanelView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/menus/RecipeBookFixture.h"

namespace {

using ZUV::Views::RecipeDetailPanelView;

// At diner level 1 the chef challenge's third slot asks for the omelette, not yet cooked.
class RecipeHintTest : public ZuvTest::KitchenFixture {
protected:
    static constexpr const char* kDetail = "Canvas/RecipeDetailPanelView/Content/";
    // Slots count from 1, both in the database column and in the cell's name, so the list index is
    // kSlot - 1.
    static constexpr int kSlot = 3;

    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_recipe SET show_hint = 0 WHERE recipe_id = 7;"
                   "UPDATE user_chef_challenge_recipe SET show_hint_remain_time = 3725 WHERE slot = 3;");
        // Both pointers are fetched after the reopen, so they name the objects the running views
        // work with.
        slot = service->UserChefChallengeRecipeList()[kSlot - 1];
        // These asserts pin the starting state, a locked dish without its hint. If the seed data
        // no longer gives it, googletest skips the test body, as a fatal failure in SetUp does.
        ASSERT_EQ(slot->RecipeId(), 7);
        omelette = service->GetUserRecipe(7);
        ASSERT_FALSE(omelette->IsUnlocked());
        ASSERT_FALSE(omelette->ShowHint());
    }
    static RecipeDetailPanelView* Detail() { return Views()->RecipeDetailPanelView.Get(); }
    // The slot's detail, from its cell on the chef challenge board.
    std::string OpenFromCell() {
        // Puts the board up directly instead of tapping through the main screen. The scripted wait
        // uses up game time, so the hint's countdown has already dropped a little when the detail
        // opens.
        Views()->ChefChallengePanelView->Show(true);
        Views()->ChefChallengePanelView->Init({});
        return Run("wait 2\ntap Canvas/ChefChallengePanelView/Content/ElementGrid/ChefChallengeElement" +
                   std::to_string(kSlot) + "/Content/RecipeButton");
    }
    static bool Shown(const Engine::GameObject* object) { return object->activeSelf(); }

    std::shared_ptr<ZUV::Business::UserChefChallengeRecipe> slot;
    std::shared_ptr<ZUV::Business::UserRecipe> omelette;
};

TEST_F(RecipeHintTest, AChallengeSlotsHiddenRecipeRevealsItsHintForItsGemsOnce) {
    service->UserData()->SetUserGem(50);
    ASSERT_EQ(OpenFromCell(), "");
    ASSERT_TRUE(Detail()->IsShowing());
    // Compares pointers: the detail holds the very object the fixture kept, so a change made
    // through the view can be read from omelette.
    EXPECT_EQ(Detail()->UserRecipe(), omelette);
    EXPECT_TRUE(Shown(Detail()->RushShowHintContainer.Get()));
    EXPECT_FALSE(Shown(Detail()->LockedContainer.Get()));
    EXPECT_FALSE(Shown(Detail()->IngredientContainer.Get()));
    // A detail opened from a slot stands alone, with no list to step through, so neither arrow
    // shows.
    EXPECT_FALSE(Shown(Detail()->PrevButton.Get()));
    EXPECT_FALSE(Shown(Detail()->NextButton.Get()));
    // Searching backwards from position 0 finds the text only at the very start, which makes this
    // a test of the prefix.
    EXPECT_EQ(Detail()->ShowHintRemainTimeText->text().rfind("1h 2m", 0), 0u) << "less the seconds the clock took";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text drops the seconds while hours are
    // shown. Under a minute it gives the seconds alone, as the 59 below shows.
    slot->SetShowHintRemainTime(3725);
    EXPECT_EQ(Detail()->ShowHintRemainTimeText->text(), "1h 2m");
    EXPECT_EQ(Detail()->ShowHintGemAmountText->text(), "5");
    slot->SetShowHintRemainTime(59);
    EXPECT_EQ(Detail()->ShowHintRemainTimeText->text(), "59s") << "the countdown follows the slot";

    ASSERT_EQ(Run(std::string("tap ") + kDetail + "RushShowHintContainer/ShowHintButton"), "");
    // The price is still the 5 gems shown earlier, although the countdown has since been set to 59
    // seconds: 50 - 5 = 45.
    EXPECT_EQ(service->UserData()->UserGem(), 45);
    EXPECT_TRUE(omelette->ShowHint());
    EXPECT_TRUE(Shown(Detail()->IngredientContainer.Get()));
    EXPECT_FALSE(Shown(Detail()->RushShowHintContainer.Get()));
    // A second tap meets no button; one that arrives anyway pays nothing.
    EXPECT_NE(Run(std::string("tap ") + kDetail + "RushShowHintContainer/ShowHintButton"), "");
    // The script refuses a hidden button, so only a direct call shows that the handler itself
    // charges nothing once the hint is out.
    Detail()->OnShowHintButtonClick();
    EXPECT_EQ(service->UserData()->UserGem(), 45);

    Engine::Application::Quit();
    EXPECT_EQ(Stored("SELECT show_hint FROM user_recipe WHERE recipe_id = 7"), "1");
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "45");
}

TEST_F(RecipeHintTest, TooFewGemsOpenTheGemOffersAndChangeNothing) {
    // One gem short of the price of 5. The refusal must leave the balance, the hint flag and the
    // button as they were.
    service->UserData()->SetUserGem(4);
    ASSERT_EQ(OpenFromCell(), "");
    ASSERT_EQ(Run(std::string("tap ") + kDetail + "RushShowHintContainer/ShowHintButton"), "");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    EXPECT_EQ(service->UserData()->UserGem(), 4);
    EXPECT_FALSE(omelette->ShowHint());
    EXPECT_TRUE(Shown(Detail()->RushShowHintContainer.Get()));
}

class RecipeDetailProgressTest : public ZuvTest::RecipeBookFixture {
protected:
    static bool Shown(const Engine::GameObject* object) { return object->activeSelf(); }
    // May be called again while the detail is showing; Init then replaces the former dish. It
    // passes false where the book's stepping cases pass true, and no case of this class looks at
    // the arrows.
    void Open(int recipeId) {
        Detail()->Show(true);
        Detail()->Init(service->GetUserRecipe(recipeId), false, nullptr, nullptr);
    }
};

TEST_F(RecipeDetailProgressTest, BelowTheTopStarTheBarCountsFromTheStarAtTheTopItCountsGemSteps) {
    Open(6);  // two stars at 100 FV, the third at 300
    EXPECT_TRUE(Shown(Detail()->FVProgressContainer.Get()));
    EXPECT_FALSE(Shown(Detail()->GemProgressContainer.Get()));
    // Both numbers are counted from the star already reached: 150 - 100 = 50 gained out of 300 -
    // 100 = 200, so the bar stands at 0.25.
    EXPECT_EQ(Detail()->FVProgressText->text(), "50/200");
    EXPECT_FLOAT_EQ(Detail()->FVProgress->fillAmount(), 0.25f);
    EXPECT_TRUE(Shown(Detail()->RecipePriceText->gameObject()));
    // The star list counts from 0: with a rating of 2, index 1 is the last filled star and index 2
    // the first empty one.
    EXPECT_EQ(Detail()->RatingStarList[1]->sprite().name, "icon_star");
    EXPECT_EQ(Detail()->RatingStarList[2]->sprite().name, "icon_star_empty");

    Open(3);  // the top star, 4 gem steps of 9
    // At rating 5 there is no next star to count towards, so the gem bar takes the place of the FV
    // bar.
    EXPECT_FALSE(Shown(Detail()->FVProgressContainer.Get()));
    EXPECT_TRUE(Shown(Detail()->GemProgressContainer.Get()));
    EXPECT_EQ(Detail()->GemProgressText->text(), "4/9");
    EXPECT_NEAR(Detail()->GemProgress->fillAmount(), 4 / 9.0f, 1e-5);
}

TEST_F(RecipeDetailProgressTest, ZeroStepsNeverReachTheBars) {
    service->GetRecipe(3)->SetRequireGemStep(0);
    Open(3);
    // The text keeps the raw pair, while the bar is simply full and nothing is divided by zero.
    EXPECT_EQ(Detail()->GemProgressText->text(), "4/0");
    EXPECT_FLOAT_EQ(Detail()->GemProgress->fillAmount(), 1.0f);
    const auto& two = service->GetUserRecipe(6);
    // Pulls the third star's threshold down to the second's, so the distance is 100 - 100 = 0
    // while the 50 gained remain.
    two->NextRecipeRating()->SetRequireFV(two->CurrentRecipeRating()->RequireFV());
    Open(6);
    EXPECT_EQ(Detail()->FVProgressText->text(), "50/0");
    EXPECT_FLOAT_EQ(Detail()->FVProgress->fillAmount(), 1.0f);
    struct Case {
        int value, required;
        float fill;
    };
    // A requirement of 0 counts as full whatever the value. Otherwise the ratio is held between 0
    // and 1: -3/10 gives 0, 15/10 gives 1, and 3/12 gives 0.25, which whole-number division would
    // turn into 0.
    for (const Case& c : {Case{0, 0, 1}, Case{5, 0, 1}, Case{-3, 10, 0}, Case{15, 10, 1}, Case{3, 12, 0.25f}})
        EXPECT_FLOAT_EQ(RecipeDetailPanelView::FillAmount(c.value, c.required), c.fill) << c.value << "/" << c.required;
}

TEST_F(RecipeDetailProgressTest, TheProgressLinesCompleteWhenTheirCountsAreFull) {
    // At level 1 the Pan book holds just the five dishes unlocked below, so both the dish count
    // and the stars, 5 x 5 = 25, can become full.
    service->UserData()->SetDinerLevel(1);
    for (int id : {1, 2, 3, 6, 7}) {
        auto recipe = service->GetUserRecipe(id);
        recipe->SetIsUnlocked(true);
        recipe->SetRating(5);
    }
    Progress()->Show(true);
    Progress()->Init("Pan", 0);
    EXPECT_EQ(Progress()->RecipeProgressText->text(), "5/5");
    EXPECT_TRUE(Shown(Progress()->RecipeProgressCompleteIcon.Get()));
    // Only dish 3 is shiny, from the fixture's data, so this line stays open next to two complete
    // ones.
    EXPECT_EQ(Progress()->ShinyRecipeProgressText->text(), "1/5");
    EXPECT_FALSE(Shown(Progress()->ShinyProgressCompleteIcon.Get()));
    EXPECT_EQ(Progress()->RatingProgressText->text(), "25/25");
    EXPECT_TRUE(Shown(Progress()->RatingProgressCompleteIcon.Get()));
    // The background colour marks the state as well: a complete line has its green at 1.0, an open
    // one its red at 229/255, about 0.898.
    EXPECT_NEAR(Progress()->RatingProgressBackground->color().g, 1.0f, 1e-4);
    EXPECT_NEAR(Progress()->ShinyProgressBackground->color().r, 229 / 255.0f, 1e-4);

    Progress()->Init("Fridge", 0);  // none at level 1
    for (auto* line : {Progress()->RecipeProgressText.Get(), Progress()->ShinyRecipeProgressText.Get(),
                       Progress()->RatingProgressText.Get()})
        EXPECT_EQ(line->text(), "0/0");
    EXPECT_TRUE(Shown(Progress()->ShinyProgressCompleteIcon.Get())) << "an empty book is complete";
    // With neither a tool nor an event given, the texts of the last book stay. The Pan is set once
    // more first, so that what stays is its 5/5 and not the fridge's 0/0.
    Progress()->Init("Pan", 0);
    Progress()->Init("", 0);
    EXPECT_EQ(Progress()->RecipeProgressText->text(), "5/5") << "neither book keeps the last";
}

TEST_F(RecipeDetailProgressTest, TheTagPickerEditsTheCallersListAndTakesTwoTagsAtMost) {
    // Created under the Canvas, which is why the tap path further down starts with
    // Canvas/SearchPanelView.
    auto* panel = Engine::Resources::Instantiate(ZUV::Views::SearchPanelView::kResourcePath, Engine::GameObject::Find("Canvas"))
                      ->GetComponent<ZUV::Views::SearchPanelView>();
    // The panel edits this very list, so it has to stay alive for as long as the panel is in use.
    ZUV::Views::SearchPanelView::TagList selection;
    panel->Show(true);
    panel->Init(selection);
    const auto& buttons = panel->ElementList();
    // There is one button for each tag; the indexes 0 to 2 used below need at least three.
    ASSERT_EQ(buttons.size(), service->TagDict().Size());
    buttons[0]->OnSelectButtonClick();
    buttons[1]->OnSelectButtonClick();
    ASSERT_EQ(selection.size(), 2u) << "the caller sees the toggles in its own list";
    EXPECT_EQ(buttons[0]->Background->sprite().name, "trend_button_select");
    EXPECT_FALSE(Shown(buttons[0]->Block.Get()));
    EXPECT_TRUE(Shown(buttons[2]->Block.Get())) << "a third tag is covered";
    // The cell's name carries the tag's id, not its place in the list. The cover keeps the tap
    // from arriving, so the script returns an error.
    EXPECT_NE(Run("tap Canvas/SearchPanelView/Content/ElementGrid/SearchElement" +
                  std::to_string(buttons[2]->Tag()->TagId()) + "/Content/SelectButton"),
              "");
    EXPECT_EQ(selection.size(), 2u);
    // A click on a chosen tag takes it out again. One place is then free, and the third tag loses
    // its cover.
    buttons[0]->OnSelectButtonClick();
    EXPECT_EQ(selection, (ZUV::Views::SearchPanelView::TagList{buttons[1]->Tag()}));
    EXPECT_FALSE(Shown(buttons[2]->Block.Get()));
    panel->OnSearchButtonClick();
    EXPECT_FALSE(panel->IsShowing());
}

}  // namespace
