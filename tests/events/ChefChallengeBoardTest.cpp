/*
 * Tests the nine-slot chef challenge board together with the panels that lead to it or open from
 * it: the cooking result, the requirement panel, the reward box and the introduction bubble. Most
 * tests put the player's data in a known state, by SQL on reopening or through the service, then
 * open the board directly or play a script of taps and waits. They then read the views' texts,
 * sprites and active flags. Reopening rebuilds the screens, so views must be fetched after it.
 * Many waits sit just before or after a step of an animation, so changed timings in the views show
 * up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dialogs/QuitGamePanelView.h"
#include "core/animation/NpcAnimator.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/GameOverlayView.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengeElementView.h"
#include "events/ChefChallengePanelView.h"
#include "events/ChefChallengeRecipeDetailPanelView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/Audio.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Views::ChefChallengeElementView;
using ZUV::Views::ChefChallengePanelView;
using ZuvTest::PrintTo;

// Without a WHERE clause this marks the whole tutorial table as finished. The closing semicolon
// lets further statements be appended, as Filled does.
constexpr const char* kTutorialDone = "UPDATE user_tutorial SET action_type = 'Finished';";
const std::string kBoard = "Canvas/ChefChallengePanelView/";

// Slots 1 to `count` filled with recipes 1, 2, ... at the player's diner level `level`.
std::string Filled(int level, int count) {
    // The comparison stores 1 or 0 in completed, and slots past the count get recipe 0. Filled(1,
    // 7) thus fills slots 1 to 7 with recipes 1 to 7 and leaves 8 and 9 open, while Filled(3, 0)
    // leaves them all open. The board shows the challenge of the level after the given one.
    return std::string(kTutorialDone) + "UPDATE user_data SET diner_level = " + std::to_string(level) +
           "; UPDATE user_chef_challenge_recipe SET completed = (slot <= " + std::to_string(count) +
           "), recipe_id = CASE WHEN slot <= " + std::to_string(count) + " THEN slot ELSE 0 END;";
}

class ChefChallengeBoardTest : public ZuvTest::KitchenFixture {
protected:
    // The base fixture must be set up before the game can be reopened with the tutorial finished.
    // Tests that call ReopenWith again put the tutorial statement in their own SQL.
    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith(kTutorialDone);
    }
    // Each start builds the screens anew.
    static ChefChallengePanelView* Board() { return Views()->ChefChallengePanelView.Get(); }
    // The targets are slots that were filled just before: their cells start on the open side and
    // flip. With the default empty list, filled cells show their finished side directly.
    void Open(ChefChallengePanelView::UserChefChallengeRecipeList targets = {}) {
        Board()->Show(true);
        Board()->Init(std::move(targets));
    }
    // Searches by slot number and not by position in the list. It returns null when no cell holds
    // the slot, and the tests use the result unchecked, so they ask for slots the board has.
    ChefChallengeElementView* Cell(int slot) const {
        for (const auto& element : Board()->ElementList())
            if (element->UserChefChallengeRecipe->Slot() == slot) return element.Get();
        return nullptr;
    }
    // True only if the parents are active too, unlike activeSelf, which looks at the object alone.
    static bool Shown(const Engine::GameObject* object) { return object->activeInHierarchy(); }
    // Counts plays since the history was last cleared, so a test that needs an exact number clears
    // it first.
    static int Plays(const std::string& sound) {
        const auto& history = Engine::Audio::History();
        return static_cast<int>(std::ranges::count_if(history, [&](const auto& record) { return record.id == sound; }));
    }
};

TEST_F(ChefChallengeBoardTest, ACompletableChallengeOpensAtStartUpAndEndsOnItsCompleteButton) {
    ReopenWith(Filled(1, 9));
    ASSERT_TRUE(Board()->IsShowing()) << "the start-up opens the board";
    EXPECT_FALSE(Board()->CloseButton->activeSelf());
    EXPECT_TRUE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    // Nothing but the complete button leads on: the back key and the reward box wait for it.
    ASSERT_FALSE(Board()->CompleteButton->activeInHierarchy());
    ASSERT_EQ(Run("back"), "");
    EXPECT_TRUE(Board()->IsShowing());
    // Called directly, so the handler itself has to refuse while the completion is pending,
    // whatever covers the button on screen.
    Board()->OnChallengeRewardButtonClick();
    EXPECT_FALSE(Board()->ChallengeRewardContainer->activeSelf());

    // Stops at the first frame that shows the button. The limit of 250 frames makes a button that
    // never appears fail the next assertion instead of looping for ever.
    for (int i = 0; i < 250 && !Board()->CompleteButton->activeInHierarchy(); ++i) Frame();
    ASSERT_TRUE(Board()->CompleteButton->activeInHierarchy());
    EXPECT_EQ(Board()->DinerLevelText->text(), "1");
    EXPECT_EQ(Board()->CompleteContainer->alpha(), 1);
    EXPECT_FALSE(Shown(Views()->GameOverlayView->UIBlockerOverlay.Get()));
}

TEST_F(ChefChallengeBoardTest, ABoardOpenedByACookFlipsItsFilledCellsThenShowsTheCompletion) {
    ReopenWith(Filled(1, 7));
    const auto slot8 = service->GetUserChefChallengeRecipe(8);
    const auto slot9 = service->GetUserChefChallengeRecipe(9);
    // These two assignments fill the last open slots, so the board has both cells to flip and a
    // completed challenge to show afterwards. The last argument is the shiny flag.
    for (const auto& slot : {slot8, slot9}) service->AssignChefChallengeRecipe(*slot, *service->GetUserRecipe(2), false);
    Engine::Audio::AddClip("SFX_level_board_item", "Sound", 0.5);
    // Cleared before the board opens, so the two plays expected below are one for each flipped
    // cell.
    Engine::Audio::ClearHistory();
    const double opened = Engine::Time::unscaledTime;
    Open({slot8, slot9});
    // Runs up to a time measured from the opening, not from the last step, so frame rounding does
    // not add up between checks. After at(0.78), at(0.84) runs just the 0.06 s or so that remain.
    const auto at = [&](double t) { Engine::Application::RunFor(opened + t - Engine::Time::unscaledTime); };
    at(0.78);
    for (int slot : {8, 9}) EXPECT_TRUE(Cell(slot)->NotCompleteBackground->activeSelf()) << slot;
    EXPECT_TRUE(Cell(7)->CompleteBackground->activeSelf()) << "a slot filled before keeps its look";
    at(0.84);
    for (int slot : {8, 9}) EXPECT_TRUE(Cell(slot)->CompleteBackground->activeSelf()) << slot;
    EXPECT_EQ(Plays("SFX_level_board_item"), 2);
    at(2.45);
    EXPECT_FALSE(Board()->CompleteContainer->gameObject()->activeSelf());
    at(2.55);
    EXPECT_TRUE(Board()->CompleteContainer->gameObject()->activeSelf());
}

TEST_F(ChefChallengeBoardTest, TheCookingResultHandsItsChefSlotsToTheBoard) {
    auto* result = Views()->GachaRecipeResultPanelView.Get();
    const auto slot = service->GetUserChefChallengeRecipe(1);
    ZUV::Services::GachaRecipeData dish;
    dish.UserRecipe = service->GetUserRecipe(1);
    dish.UserChefChallengeRecipe = slot;
    dish.ChefChallengeRecipeProgress = 1;
    // The slot is already filled in the service when the result panel opens. The board can show it
    // as open at first only because the panel hands it on as a target.
    service->AssignChefChallengeRecipe(*slot, *dish.UserRecipe, false);
    result->Show(true);
    result->Init({dish});
    EXPECT_EQ(result->ChefChallengeProgressText->text(), "1/9");
    // An empty string from Run means that the script went through. The long wait lets the result's
    // own presentation finish before its confirm button is tapped.
    ASSERT_EQ(Run("wait 14\ntap Canvas/GachaRecipeResultPanelView/Content/ButtonContainer/ConfirmButton\nwait 0.6"), "");
    EXPECT_FALSE(result->IsShowing());
    ASSERT_TRUE(Board()->IsShowing());
    EXPECT_TRUE(Cell(1)->NotCompleteBackground->activeSelf()) << "the slot the cook filled plays its filling";
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_TRUE(Cell(1)->CompleteBackground->activeSelf());
    ASSERT_EQ(Run("wait 1\ntap " + kBoard + "Content/CloseButton\nwait 0.2"), "");
    EXPECT_FALSE(Board()->IsShowing());
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
}

// What an open cell of the level-4 challenge shows, by slot.
struct CellCase {
    // Names the generated test through PrintToStringParamName. GoogleTest needs such names to be
    // unique and made of letters, digits and underscores.
    const char* name;
    int slot;
    std::string topText;      // empty: none
    std::string rating;       // empty: the corner hidden
    std::string oneTagIcon;   // empty: that container hidden
    std::string anyIcon;
    std::string recipeIcon;
};

// The fixture is a plain one, so the parameter comes in through WithParamInterface.
class ChefChallengeCellTest : public ChefChallengeBoardTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ChefChallengeCellTest, AnOpenCellShowsWhatItsSlotAsksFor) {
    const CellCase& c = GetParam();
    // Level 3 with no slot filled, so the board shows the open cells of the level 4 challenge.
    ReopenWith(Filled(3, 0));
    Open();
    const ChefChallengeElementView* cell = Cell(c.slot);
    ASSERT_TRUE(cell->gameObject()->activeSelf());
    // The case holds a text key, not the text itself, so it is looked up before comparing. An
    // empty key stands for no text and is not looked up.
    EXPECT_EQ(cell->TopText->text(), c.topText == "" ? "" : service->GetUIText(c.topText));
    // A hidden widget reads as an empty string here and in the next three checks, so one
    // comparison covers both whether it is visible and what it shows.
    EXPECT_EQ(cell->TopRatingText->gameObject()->activeSelf() ? cell->TopRatingText->text() : "", c.rating);
    EXPECT_EQ(cell->OneTagContainer->activeSelf() ? cell->OneTagIcon->sprite().name : "", c.oneTagIcon);
    EXPECT_EQ(cell->AnyIcon->gameObject()->activeSelf() ? cell->AnyIcon->sprite().name : "", c.anyIcon);
    EXPECT_EQ(cell->RecipeIcon->gameObject()->activeSelf() ? cell->RecipeIcon->sprite().name : "", c.recipeIcon);
    EXPECT_FALSE(cell->TwoTagContainer->activeSelf());
    EXPECT_TRUE(cell->NotCompleteBackground->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChefChallengeCellTest,
    ::testing::Values(CellCase{"NewDishOfATool", 1, "NewDishText", "", "tool_oven_1", "", ""},
                      CellCase{"NewDishOfAnyKind", 2, "NewDishText", "", "", "", ""},
                      CellCase{"SpecificDish", 3, "", "1", "", "", "recipe_yakitori"},
                      CellCase{"SpecificDishOfRatingTwo", 4, "", "2", "", "", "recipe_burger"},
                      CellCase{"DishOfRatingZeroReadsOne", 6, "", "1", "tool_oven_1", "", ""},
                      CellCase{"MagicPowderDish", 8, "", "1", "icon_magicpowder", "", ""},
                      CellCase{"ShinyDish", 9, "ShinyDishText", "", "", "challenge_icon_shiny", ""}),
    ::testing::PrintToStringParamName());

TEST_F(ChefChallengeBoardTest, AFilledCellShowsItsDishStarsAndShine) {
    const auto slot = service->GetUserChefChallengeRecipe(2);
    auto recipe = service->GetUserRecipe(1);
    // Set before the assignment, since the stars expected below come from the recipe as it was
    // when the slot was filled.
    recipe->SetRating(3);
    service->AssignChefChallengeRecipe(*slot, *recipe, true);
    Open();
    const ChefChallengeElementView* cell = Cell(2);
    EXPECT_TRUE(cell->CompleteBackground->activeSelf());
    EXPECT_EQ(cell->RecipeIcon->sprite().name, "recipe_burger");
    EXPECT_TRUE(cell->ShinyFrame->activeSelf());
    std::string stars;
    // Writes a star for a lit sprite and a dot for any other, so rating 3 of 5 reads as three
    // stars and two dots, and a wrong order would show too.
    for (const auto& star : cell->RatingStarList) stars += star->sprite().name == "icon_star" ? '*' : '.';
    EXPECT_EQ(stars, "***..");
    EXPECT_EQ(cell->TopText->text(), "");
    // A slot with no requirement has no cell.
    service->GetUserChefChallengeRecipe(9)->SetChefChallengeRecipe(nullptr);
    // Closed and opened again so that the cells are set up anew from the slot that has just lost
    // its requirement.
    Board()->Close();
    Open();
    EXPECT_FALSE(Cell(9)->gameObject()->activeSelf());
}

TEST_F(ChefChallengeBoardTest, ATapOnAnOpenCellWithoutARecipeOpensItsRequirement) {
    Open();
    auto* detail = Views()->ChefChallengeRecipeDetailPanelView.Get();
    ASSERT_EQ(Run("frames 1\ntap " + kBoard + "Content/ElementGrid/ChefChallengeElement6/Content/RecipeButton"), "");
    ASSERT_TRUE(detail->IsShowing());
    // A dish of rating 0 and of the pan: "1" in its corner, 0 in its sentence.
    EXPECT_EQ(detail->TopRatingText->text(), "1");
    EXPECT_EQ(detail->OneTagIcon->sprite().name, "tool_pan_1");
    EXPECT_EQ(detail->DescriptionText->text(), "Cook a Pan dish rated 0 or more");
    // The back key closes the topmost panel alone, so the board beneath must still be open.
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(detail->IsShowing());
    EXPECT_TRUE(Board()->IsShowing());
    // A slot that names its recipe leaves the requirement panel closed.
    ASSERT_EQ(Run("tap " + kBoard + "Content/ElementGrid/ChefChallengeElement3/Content/RecipeButton"), "");
    EXPECT_FALSE(detail->IsShowing());
}

TEST_F(ChefChallengeBoardTest, TheRequirementPanelDescribesEachKindOfChefAndEventSlot) {
    auto* detail = Views()->ChefChallengeRecipeDetailPanelView.Get();
    // Builds a requirement and a slot that belong to no player data, shows them and returns the
    // sentence. The slot ends with the call, so the checks that follow read only the panel's
    // widgets, which keep the state of the latest call.
    const auto describe = [&](const std::string& kind, int rating, int tagId, const std::string& tool) {
        auto requirement = std::make_shared<ZUV::Business::ChefChallengeRecipe>();
        requirement->SetChefChallengeType(kind);
        requirement->SetRating(rating);
        requirement->SetReferenceId(tagId);
        requirement->SetToolType(tool);
        ZUV::Business::UserChefChallengeRecipe slot;
        slot.SetChefChallengeRecipe(requirement);
        detail->Show(true);
        detail->Init(slot);
        return detail->DescriptionText->text();
    };
    // A tag and a tool together use the pair of icons: 103 gives the French tag and Oven gives the
    // tool. With one of them the single icon is used, and with neither that container is hidden.
    EXPECT_EQ(describe("NewDish", 0, 103, "Oven"), "Find a new French Oven dish");
    EXPECT_TRUE(detail->TwoTagContainer->activeSelf());
    EXPECT_EQ(detail->TwoTagIcon1->sprite().name, "tag_france");
    EXPECT_EQ(detail->TwoTagIcon2->sprite().name, "tool_oven_1");
    EXPECT_EQ(describe("NewDish", 0, 103, ""), "Find a new French dish");
    EXPECT_EQ(detail->OneTagIcon->sprite().name, "tag_france");
    EXPECT_EQ(describe("NewDish", 0, 0, ""), "Find any new dish");
    EXPECT_FALSE(detail->OneTagContainer->activeSelf());
    EXPECT_EQ(describe("Dish", 2, 103, "Oven"), "Cook a French Oven dish rated 2 or more");
    // The sentence keeps the real rating of 0, although the corner raises a rating of 0 to 1, as
    // the magic powder check below shows.
    EXPECT_EQ(describe("Dish", 0, 0, ""), "Cook any dish rated 0 or more");
    EXPECT_EQ(describe("ShinyDish", 0, 0, ""), service->GetUIText("ChallengeShinyDishText"));
    EXPECT_TRUE(detail->AnyIcon->gameObject()->activeSelf());
    EXPECT_EQ(describe("MagicPowderDish", 0, 0, ""), service->GetUIText("ChallengeMagicPowderDishText"));
    EXPECT_EQ(detail->TopRatingText->text(), "1");
    EXPECT_EQ(describe("SpecificDish", 1, 7, ""), "") << "a kind of its own recipe leaves the panel empty";
    EXPECT_FALSE(detail->TopRatingText->gameObject()->activeSelf());

    auto eventRequirement = std::make_shared<ZUV::Business::EventChallengeRecipe>();
    eventRequirement->SetChefChallengeType("EventRegionDish");
    eventRequirement->SetToolType("Oven");
    eventRequirement->SetRating(1);
    ZUV::Business::UserEventChallengeRecipe eventSlot;
    eventSlot.SetEventChallengeRecipe(eventRequirement);
    // For an event the tag sits on the player's slot, whereas a chef requirement carries it as its
    // reference id. Here 113 supplies the word British.
    eventSlot.SetTagId(113);
    detail->Init(eventSlot);
    EXPECT_EQ(detail->DescriptionText->text(), "Cook a British Oven dish rated 1 or more");
    // The slot shares this requirement object, so changing the kind here is enough for the next
    // Init to see it.
    eventRequirement->SetChefChallengeType("NewDish");
    detail->Init(eventSlot);
    EXPECT_EQ(detail->DescriptionText->text(), "") << "an event slot knows no new dish";
}

TEST_F(ChefChallengeBoardTest, TheBackKeyClosesTheRewardBoxThenTheBoard) {
    Open();
    // The wait lets the box finish growing, so that its scale can be compared with exactly 1.
    ASSERT_EQ(Run("frames 1\ntap " + kBoard + "Content/ChallengeRewardButton\nwait 0.4"), "");
    ASSERT_TRUE(Board()->ChallengeRewardContainer->activeSelf());
    EXPECT_EQ(Board()->RewardElementList().size(), 2u) << "level 2 rewards coins and gems";
    EXPECT_EQ(Board()->ChallengeRewardContent->transform()->localScale().x, 1);
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Board()->ChallengeRewardContainer->activeSelf());
    EXPECT_TRUE(Board()->IsShowing());
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Board()->IsShowing());
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
}

// Closing the board mid-flip would leave the blocker on with nothing left to lift it.
TEST_F(ChefChallengeBoardTest, TheBackKeyWaitsWhileTheFilledCellsFlip) {
    ReopenWith(Filled(1, 3));
    const auto slot4 = service->GetUserChefChallengeRecipe(4);
    service->AssignChefChallengeRecipe(*slot4, *service->GetUserRecipe(4), false);
    Open({slot4});
    // At 0.5 s the cell has not flipped yet. The script still returns an empty string, because the
    // key was sent even though the board ignored it.
    ASSERT_EQ(Run("wait 0.5\nback"), "");
    EXPECT_TRUE(Board()->IsShowing());
    // 1.7 s after opening the flip is over and the blocker has been lifted, so the same key now
    // closes the board.
    ASSERT_EQ(Run("wait 1.2"), "");
    EXPECT_FALSE(Shown(Views()->GameOverlayView->UIBlockerOverlay.Get()));
    ASSERT_EQ(Run("back"), "");
    EXPECT_FALSE(Board()->IsShowing());
}

TEST_F(ChefChallengeBoardTest, TheBubbleTypesItsTextThenLeadsToTheBoard) {
    auto* bubble = Views()->ChefChallengeBubbleView.Get();
    const std::string text = service->GetOtherText("ChefChallengeIntroBubble", 2);
    bubble->Show(true);
    bubble->Init(text, 1);
    // The bubble counts as shown from Init onwards, before its text has been typed or dismissed.
    EXPECT_TRUE(service->UserData()->ChefChallengeBubbleShown());
    EXPECT_TRUE(bubble->PreStartBlocker->activeSelf());
    ASSERT_EQ(Run("wait 0.8"), "");
    EXPECT_FALSE(bubble->PreStartBlocker->activeSelf());
    EXPECT_EQ(bubble->NpcAnimator->CurrentAnimation, "Talk");
    EXPECT_EQ(bubble->NpcNameText->text(), service->GetOtherText("NpcName", 1));
    EXPECT_LT(bubble->NpcBubbleText->text().size(), text.size()) << "still typing";

    ASSERT_EQ(Run("tap Canvas/ChefChallengeBubbleView/ContinueButton"), "");
    std::string shown = bubble->NpcBubbleText->text();
    // The field turns some spaces into line breaks, so these are turned back before comparing with
    // the source text.
    std::ranges::replace(shown, '\n', ' ');
    EXPECT_EQ(shown, text) << "the first tap completes the text, broken where the field breaks it";
    // Follows the first tap at once, within the half second in which continuing is refused, so it
    // must change nothing.
    ASSERT_EQ(Run("tap Canvas/ChefChallengeBubbleView/ContinueButton"), "");
    EXPECT_TRUE(bubble->IsShowing()) << "continue waits half a second after the text";
    ASSERT_EQ(Run("wait 0.6\ntap Canvas/ChefChallengeBubbleView/ContinueButton"), "");
    EXPECT_FALSE(bubble->IsShowing());
    // The board does not open in the same step as the bubble closes; it appears during the half
    // second that follows.
    EXPECT_FALSE(Board()->IsShowing());
    ASSERT_EQ(Run("wait 0.5"), "");
    EXPECT_TRUE(Board()->IsShowing()) << "behind the fast black-out";

    // Over the open board, once the black-out has lifted, the bubble only closes.
    ASSERT_EQ(Run("wait 1\ntap " + kBoard + "Content/ChallengeBubbleButton\nwait 2\n"
                  "tap Canvas/ChefChallengeBubbleView/ContinueButton\nwait 0.6\n"
                  "tap Canvas/ChefChallengeBubbleView/ContinueButton\nwait 1"),
              "");
    EXPECT_FALSE(bubble->IsShowing());
    EXPECT_TRUE(Board()->IsShowing());
    // The bubble must not open the board a second time, which would leave it in the panel list
    // twice.
    EXPECT_EQ(std::ranges::count(Views()->DisplayPanelList(), Board()), 1);
}

TEST_F(ChefChallengeBoardTest, TheMainScreensChefButtonPresentsTheChallengeOnceThenOpensTheBoard) {
    const std::string chefButton = "tap Canvas/HUDView/MainMenuTopContainer/ChefChallengeButton\n";
    // After a level-up the next challenge has not been presented yet.
    ReopenWith(std::string(kTutorialDone) + "UPDATE user_data SET chef_challenge_bubble_shown = 0;");
    auto* bubble = Views()->ChefChallengeBubbleView.Get();
    // One tap is enough here: after 2.6 s the text has been typed out and the half-second pause
    // has passed, so the tap closes the bubble instead of completing the text.
    ASSERT_EQ(Run(chefButton + "wait 2.6\ntap Canvas/ChefChallengeBubbleView/ContinueButton\nwait 0.6"), "");
    EXPECT_FALSE(bubble->IsShowing());
    ASSERT_TRUE(Board()->IsShowing());
    EXPECT_EQ(Board()->ChefChallengeTitleText->text(), service->GetOtherText("ChefChallengeTitle", 2));
    ASSERT_EQ(Run("wait 1\ntap " + kBoard + "Content/CloseButton\nwait 0.5"), "");
    ASSERT_FALSE(Board()->IsShowing());
    // The same button and the same wait as before, but now the stored flag sends the player
    // straight to the board without the bubble.
    ASSERT_EQ(Run(chefButton + "wait 0.6"), "");
    EXPECT_FALSE(bubble->IsShowing()) << "the bubble was shown for this challenge";
    EXPECT_TRUE(Board()->IsShowing());
}

}  // namespace
