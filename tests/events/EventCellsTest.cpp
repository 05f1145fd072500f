/*
 * Checks the board's seat cells and slot cells one at a time, each instantiated under the Canvas
 * instead of being reached through the open board. A test takes a row from the user service that
 * the fixture has started, or builds a slot by hand, puts it in a state, binds it to a cell with
 * Init and reads the widgets' active flags, texts, sprites and colours. Several tests then change
 * the bound row and check which widgets follow. The parameterized suite runs one layout test over
 * a table of slot requirements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/business/EventChallengeRecipe.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserEventSeat.h"
#include "events/EventChallengeElementView.h"
#include "events/EventSeatElementView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/events/EventBoardFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Business::EventChallengeRecipe;
using ZuvTest::PrintTo;
using ZUV::Business::UserEventChallengeRecipe;
using ZUV::Views::EventChallengeElementView;
using ZUV::Views::EventSeatElementView;

class EventCellsTest : public ZuvTest::EventBoardFixture {
protected:
    // Builds a cell from the resource path its own class names and hangs it under the running
    // game's Canvas. It comes back unbound: Init has to run before its widgets say anything about
    // a row.
    template <class Cell>
    Cell* Make() {
        Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
        // The template keyword is required because the call to its left depends on Cell; without
        // it the < would be parsed as less-than.
        return Engine::Resources::Instantiate(Cell::kResourcePath, canvas)->template GetComponent<Cell>();
    }
    // Reads the object's own flag and not the hierarchy's, so a hidden parent does not turn the
    // answer to false.
    static bool Shown(const Engine::GameObject* object) { return object->activeSelf(); }
    static bool Shown(const Engine::Component* widget) { return widget->gameObject()->activeSelf(); }
};

TEST_F(EventCellsTest, ASeatShowsItsStateCoverAndEarnings) {
    struct Case {
        std::string name;
        int seat;
        std::string action;
        bool highlight, cooldown, locked, earnings;
    };
    // At diner level 5 seats 1 and 2 are open, seat 3 waits for level 7.
    for (const Case& c : {Case{"Active", 1, "Active", true, false, false, true},
                          Case{"CoolingDown", 2, "Cooldown", false, true, false, false},
                          Case{"LockedByLevel", 3, "Cooldown", false, false, true, false}}) {
        const auto seat = service->GetUserEventSeat(c.seat);
        // Seat 3 is put in Cooldown as well, yet its case expects the lock alone: the level lock
        // wins over the cooldown cover.
        seat->SetActionType(c.action);
        seat->SetRemainTime(65);
        auto* cell = Make<EventSeatElementView>();
        cell->Init(seat);
        EXPECT_EQ(Shown(cell->SelectBackground.Get()), c.highlight) << c.name;
        EXPECT_EQ(Shown(cell->CooldownContainer.Get()), c.cooldown) << c.name;
        EXPECT_EQ(Shown(cell->LockedContainer.Get()), c.locked) << c.name;
        EXPECT_EQ(Shown(cell->EarnEventPointText.Get()), c.earnings) << c.name;
        if (c.earnings) {
            EXPECT_EQ(cell->EarnEventPointText->text(), std::to_string(service->GetEarnEventPoint(*seat)));
        }
        // 65 seconds are 1 minute and 5. The text is expected in all three cases, so it is filled
        // even for the active seat, whose cooldown cover is hidden.
        EXPECT_EQ(cell->RemainTimeText->text(), "1m 5s") << c.name;
        EXPECT_EQ(cell->UnlockDinerLevelText->text(), c.seat == 3 ? "Level 7" : "Level 5") << c.name;
    }
}

TEST_F(EventCellsTest, ASeatCountsItsDoneSlotsAndOffersTheSkipOnlyWhileSelectedAndUnfinished) {
    const auto seat = service->GetUserEventSeat(1);
    const auto slot = service->GetUserEventChallengeRecipe(1, 1);
    auto* cell = Make<EventSeatElementView>();
    cell->Init(seat);
    // The colour tag wraps the count while a slot is still open; at 1/1 further down it is gone.
    EXPECT_EQ(cell->EventChallengeProgressText->text(), "<color=#ffffff>0/1</color>");
    // The argument is the seat selected on the board, which the cell compares with its own: seat 1
    // selects this cell, and seat 2 below releases it.
    cell->UpdateSelectedState(seat);
    EXPECT_TRUE(Shown(cell->SkipButton.Get()));
    EXPECT_FALSE(cell->SelectButton->interactable());
    EXPECT_EQ(cell->SelectBackground->sprite().name, "event_bottom_task_button_select");

    slot->SetCompleted(true);
    // The recount is called directly, so this test does not depend on the cell hearing of the
    // slot's completion by itself.
    cell->UpdateEventChallengeProgress();
    EXPECT_EQ(cell->EventChallengeProgressText->text(), "1/1");
    cell->UpdateSelectedState(seat);
    EXPECT_FALSE(Shown(cell->SkipButton.Get())) << "a finished quest is completed, not skipped";
    cell->UpdateSelectedState(service->GetUserEventSeat(2));
    EXPECT_TRUE(cell->SelectButton->interactable());
    EXPECT_EQ(cell->SelectBackground->sprite().name, "event_bottom_task_button");

    // Seat 4 has no challenge at all: done, without the colour.
    auto* empty = Make<EventSeatElementView>();
    empty->Init(service->GetUserEventSeat(4));
    EXPECT_EQ(empty->EventChallengeProgressText->text(), "0/0");
    EXPECT_TRUE(empty->Completed());
}

TEST_F(EventCellsTest, ASeatLeavingItsCooldownOnTheOpenBoardSwapsTheCoverForTheHighlight) {
    const auto seat = service->GetUserEventSeat(2);
    seat->SetActionType("Cooldown");
    auto* cell = Make<EventSeatElementView>();
    cell->Init(seat);
    ASSERT_TRUE(Shown(cell->CooldownContainer.Get()));
    seat->SetActionType("Active");
    EXPECT_TRUE(Shown(cell->CooldownContainer.Get())) << "it shrinks away first";
    // The swap is animated and needs frames to run; half a second must outlast it, with the
    // highlight back at scale 1.
    ASSERT_EQ(Run("wait 0.5"), "");
    EXPECT_FALSE(Shown(cell->CooldownContainer.Get()));
    EXPECT_TRUE(Shown(cell->SelectBackground.Get()));
    EXPECT_FLOAT_EQ(cell->SelectBackground->transform()->localScale().x, 1);

    // Into a cooldown by the rules: only the lock, the earnings and the progress follow.
    seat->SetActionType("Cooldown");
    // Read straight after the change with no frames in between: the highlight stays and no cover
    // appears, while the earnings are already hidden.
    EXPECT_TRUE(Shown(cell->SelectBackground.Get()));
    EXPECT_FALSE(Shown(cell->CooldownContainer.Get()));
    EXPECT_FALSE(Shown(cell->EarnEventPointText.Get()));
}

// One slot cell per kind of requirement, laid out open.
struct SlotCase {
    std::string name;
    std::string type;
    // A rating of 0 is shown as 1 where the rating is visible: the EventDish and MagicPowderDish
    // cases pass 0 and expect "1".
    int rating;
    // 0 asks for no tag: the case with an oven and tag 0 expects just the tool's icon.
    int tagId;
    std::string toolType;
    std::string plate;
    std::string ratingText;  // empty: hidden
    bool blue;
    std::string oneIcon;     // empty: hidden
    // The four icon displays exclude each other: each case expects exactly one of oneIcon,
    // twoIcons, anyIcon and recipeIcon.
    bool twoIcons, anyIcon, recipeIcon;
};

// WithParamInterface and not TestWithParam, because EventCellsTest already derives from
// testing::Test and a second Test base would make the class ambiguous. SetUp runs for each
// parameter, so each case pays for a full start-up.
class EventSlotLayoutTest : public EventCellsTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(EventSlotLayoutTest, AnOpenSlotShowsWhatItAsksFor) {
    const SlotCase& c = GetParam();
    auto slot = std::make_shared<UserEventChallengeRecipe>();
    slot->SetSeat(1);
    slot->SetSlot(1);
    slot->SetRecipeId(41);
    slot->SetTagId(c.tagId);
    slot->SetToolType(c.toolType);
    auto challenge = std::make_shared<EventChallengeRecipe>();
    challenge->SetChefChallengeType(c.type);
    challenge->SetRating(c.rating);
    slot->SetEventChallengeRecipe(challenge);
    auto* cell = Make<EventChallengeElementView>();
    cell->Init(slot);

    ASSERT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(cell->NotCompleteBackground.Get()));
    EXPECT_FALSE(Shown(cell->CompleteBackground.Get()));
    EXPECT_EQ(cell->RecipeDish->sprite().name, c.plate);
    EXPECT_EQ(Shown(cell->TopRatingText.Get()), !c.ratingText.empty());
    if (!c.ratingText.empty()) {
        EXPECT_EQ(cell->TopRatingText->text(), c.ratingText);
    }
    // Channels are given as 0 to 255 and divided to the 0 to 1 range. Rating and dish text share
    // the colour, which is also checked when the rating is hidden.
    const Engine::Color expected = c.blue ? Engine::Color{86 / 255.0f, 222 / 255.0f, 244 / 255.0f, 1}
                                          : Engine::Color{1, 196 / 255.0f, 77 / 255.0f, 1};
    EXPECT_EQ(cell->TopRatingText->color(), expected);
    EXPECT_EQ(cell->TopDishText->color(), expected);
    EXPECT_EQ(Shown(cell->OneTagContainer.Get()), !c.oneIcon.empty());
    if (!c.oneIcon.empty()) {
        EXPECT_EQ(cell->OneTagIcon->sprite().name, c.oneIcon);
    }
    EXPECT_EQ(Shown(cell->TwoTagContainer.Get()), c.twoIcons);
    EXPECT_EQ(Shown(cell->AnyIcon.Get()), c.anyIcon);
    EXPECT_EQ(Shown(cell->RecipeIcon.Get()), c.recipeIcon);
    EXPECT_EQ(cell->TopText->text(), c.type == "ShinyDish" ? service->GetUIText("ShinyDishText") : "");
    // Only the types that ask for one particular dish show the recipe icon, and there the cell
    // must resolve the slot's recipe 41 to the user's own recipe object.
    if (c.recipeIcon) {
        EXPECT_EQ(cell->UserRecipe(), service->GetUserRecipe(41));
    }
}

// Tag 103 and the first oven have their icons in the content.
INSTANTIATE_TEST_SUITE_P(
    Types, EventSlotLayoutTest,
    ::testing::Values(
        SlotCase{"EventDishAtRatingZero", "EventDish", 0, 0, "", "dish_event", "1", true, "", false, false, true},
        SlotCase{"EventPoolDish", "EventPoolDish", 2, 0, "", "dish_1", "2", false, "", false, false, true},
        SlotCase{"RegionWithTagAndTool", "EventRegionDish", 1, 103, "Oven", "dish_1", "1", false, "", true, false, false},
        SlotCase{"RegionWithTagOnly", "EventRegionDish", 1, 103, "", "dish_1", "1", false, "tag_france", false,
                 false, false},
        SlotCase{"IngredientWithToolOnly", "EventIngredientDish", 3, 0, "Oven", "dish_1", "3", false, "tool_oven_1",
                 false, false, false},
        SlotCase{"MagicPowder", "MagicPowderDish", 0, 0, "", "dish_1", "1", false, "icon_magicpowder", false, false,
                 false},
        SlotCase{"Shiny", "ShinyDish", 0, 0, "", "dish_1", "", false, "", false, true, false}),
    ::testing::PrintToStringParamName());

TEST_F(EventCellsTest, AFilledSlotShowsItsDishAndAnEmptyCellHidesWithoutListening) {
    const auto slot = service->GetUserEventChallengeRecipe(1, 1);
    auto* cell = Make<EventChallengeElementView>();
    cell->Init(slot);
    EXPECT_TRUE(Shown(cell->NotCompleteBackground.Get()));
    slot->SetRecipeId(1);
    slot->SetShiny(true);
    // Completion is set last, so the dish and its shine are already in the row when the slot
    // counts as filled. No Init follows: the cell has to redraw from the change alone.
    slot->SetCompleted(true);
    EXPECT_TRUE(Shown(cell->CompleteBackground.Get())) << "the cell follows its slot";
    EXPECT_TRUE(Shown(cell->ShinyFrame.Get()));
    EXPECT_TRUE(Shown(cell->RecipeIcon.Get()));
    EXPECT_EQ(cell->RecipeDish->sprite().name, "dish_1");
    EXPECT_EQ(cell->UserRecipe(), service->GetUserRecipe(1));

    // Binding to null both hides the cell and drops its tie to the previous slot.
    cell->Init(nullptr);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    // The frame was switched on while the cell was bound. A cell still listening would react to
    // the lost shine, so a frame left on shows that the change did not arrive.
    slot->SetShiny(false);
    slot->SetCompleted(true);
    EXPECT_TRUE(Shown(cell->ShinyFrame.Get())) << "no longer bound to the slot";
}

}  // namespace
