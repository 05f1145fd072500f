/*
 * Plays the cook panel as a player would, through scripted taps on object paths, and checks the
 * outcome in the views, in the service's objects and in the stored tables. One fixture starts the
 * game with the tutorial still running; a second builds on it and finishes the first tutorial
 * steps, and two parameterised suites feed tables of cases to the second. A test usually sets
 * stock, buffs or levels first, then opens the panel on a cook spot, runs a script and compares.
 * Commit comes before Stored wherever a test has changed state, so that the queries see the
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserTutorial.h"
#include "data/business/Ingredient.h"
#include "data/business/UserBuff.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/GachaRecipeIngredientElementView.h"
#include "kitchen/GachaRecipeIngredientRowView.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/GachaRecipeToolElementView.h"
#include "kitchen/SelectToolElementView.h"
#include "kitchen/SelectToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

using ZUV::Views::GachaRecipePanelView;

const std::string kPanel = "Canvas/GachaRecipePanelView/Content/";
// Built from kPanel during static initialisation, which runs in order of definition within a file,
// so kPanel has to stay above the paths that extend it. Each path ends in a slash because the
// callers append the next object name directly.
const std::string kRows = kPanel + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/";
const std::string kMagicPowder = kPanel + "IngredientContainer/MagicPowderArea/MagicPowderRect/";
const std::string kTools = kPanel + "ToolContainer/ToolArea/ToolElementGrid/";

// The cook panel on the real start-up of a new player, opened as the cook spot's popover opens
// it and driven by taps.
class CookPanelFixture : public ZuvTest::KitchenFixture {
protected:
    // The base set-up has to run first: Root() and service, used from here on, belong to the
    // started game. Both pointers refer into that game's view tree and have to be fetched again
    // after a restart.
    void SetUp() override {
        KitchenFixture::SetUp();
        manager = Root()->ViewManager.Get();
        panel = manager->GachaRecipePanelView.Get();
    }

    // Show comes before Init, and Init ties the panel to the cook spot that a later cooking will
    // use. The two frames let the new rows settle before a script looks for them. Stock and
    // ingredient types should be set before this call, since the rows are built from them.
    void Open(int spot = 1) {
        manager->GachaRecipePanelView->Show(true);
        manager->GachaRecipePanelView->Init(service->GetUserCookSpot(spot));
        Frames(2);
    }
    // 0 when every command held; errors keeps the driver's words.
    int Run(const std::string& script) {
        // Emptied so that a failure message quotes this script alone and not the words of an
        // earlier run. This Run hides the one inherited from the kitchen fixture and returns a
        // status number instead of text.
        errors.str("");
        const int status = driver.RunText(script, "s.txt", errors);
        Frames(2);
        return status;
    }
    // The row's name comes from the ingredient's current type, so a test that changes a type
    // changes this path too. With the type "Cherry", ingredient 901 is found under
    // CherryRow/ElementGrid/Ingredient901/IngredientButton.
    std::string Ingredient(int id) const {
        return kRows + service->GetIngredient(id)->IngredientType() + "Row/ElementGrid/Ingredient" + std::to_string(id) +
               "/IngredientButton";
    }
    int Tap(int ingredientId) { return Run("tap " + Ingredient(ingredientId) + "\n"); }
    // Resolves the button and steps up to its parent, which carries the element component. The
    // element has to exist already, so the panel must have been opened before.
    ZUV::Views::GachaRecipeIngredientElementView* Element(int id) {
        return Engine::ScriptDriver::Resolve(Ingredient(id))->transform()->parent()->gameObject()
            ->GetComponent<ZUV::Views::GachaRecipeIngredientElementView>();
    }
    // Maps an empty choice to 0, the value the case table uses for "nothing chosen", so one
    // integer comparison covers both outcomes.
    int Chosen(const std::shared_ptr<ZUV::Business::Ingredient>& ingredient) const {
        return ingredient ? ingredient->IngredientId() : 0;
    }
    // 1 is the top of the list and 0 the bottom, as usual for a scroll rect. The frames afterwards
    // move the content before the next tap is aimed at it.
    void ScrollRows(float normalized) {
        panel->IngredientScrollRect->SetVerticalNormalizedPosition(normalized);
        Frames(2);
    }
    // Changes the live object in the service and not the stored table, so the new quantity counts
    // from the next opening of the panel.
    void Hold(int ingredientId, int quantity) {
        service->GetUserIngredient(ingredientId)->SetQuantity(quantity);
    }

    // Beef and tomato, the new player's stock, through the tool step on its first spot.
    int CookBeefAndTomato(const std::string& beforeTools = "") {
        // The 15 frames give the magic-powder box time to slide up before beforeTools runs, as
        // that text may tap inside the box. beforeTools is pasted between two commands, so it has
        // to be empty or consist of whole lines ending in a newline.
        return Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\nframes 15\n" + beforeTools + "tap " + kPanel +
                   "IngredientContainer/OpenToolContainerButton\ntap " + kTools + "ToolElement0/SelectButton\ntap " +
                   kPanel + "ToolContainer/CookButton\n");
    }
    // Joins three columns into one string so that a single comparison covers the cooking: a spot
    // cooking with tool 101 and no magic powder reads "Cook:101:0".
    std::string CookSpotRow(int spot) {
        return Stored("SELECT action_type || ':' || tool_id || ':' || with_magic_powder FROM user_cook_spot WHERE spot = " +
                      std::to_string(spot));
    }

    // Neither pointer owns its view; both are set in SetUp and replaced by the test that restarts
    // the game.
    ZUV::Managers::ViewManager* manager = nullptr;
    GachaRecipePanelView* panel = nullptr;
    Engine::ScriptDriver driver;
    std::ostringstream errors;
};

// Past the first tutorial cooking and the magic-powder steps: the tool step and the box are open.
class GachaRecipePanelTest : public CookPanelFixture {
protected:
    void SetUp() override {
        CookPanelFixture::SetUp();
        // Finished through the service instead of being played, which leaves later tutorial steps
        // as they are. Without this the panel would still be in the first-cooking mode, where the
        // tool step is skipped.
        for (const char* step : {"StartCookArrow", "MagicPowderDialog", "AddMagicPowderArrow"})
            service->CheckFinishTutorial(step);
        Frame();  // the arrow's screen goes at the end of the frame
    }
};

TEST_F(GachaRecipePanelTest, TapsCookAPairWithPaidMagicPowderAndTheFileShowsTheCooking) {
    // Read before cooking, because the last check compares the stored balance with this number
    // less one.
    const int powder = service->UserData()->UserMagicPowder();
    // The paid button needs something to spend; with an empty balance it opens the info box
    // instead and the script below would go another way.
    ASSERT_GT(powder, 0);
    // From the kitchen: the idle spot's tap opens the panel at the black-out's covered point.
    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 1.5\n"), 0) << errors.str();
    ASSERT_TRUE(panel->IsShowing());
    ASSERT_EQ(Tap(101), 0) << errors.str();
    ASSERT_EQ(Tap(301), 0) << errors.str();
    EXPECT_EQ(Element(301)->ButtonBackground->sprite().name, "button_brown_select");
    Frames(15);  // the magic-powder box slides up
    ASSERT_EQ(Run("tap " + kMagicPowder + "SpendMagicPowderContainer/MagicPowderButton\n"
                  "tap " + kPanel + "IngredientContainer/OpenToolContainerButton\n"
                  "tap " + kTools + "ToolElement0/SelectButton\n"
                  "tap " + kPanel + "ToolContainer/CookButton\n"),
              0)
        << errors.str();
    EXPECT_FALSE(panel->IsShowing());
    // Held by reference, so the same object can be read before and after the magic-powder scene
    // without asking the service again.
    const auto& spot = *service->GetUserCookSpot(1);
    EXPECT_EQ(spot.ActionType(), "Idle");  // the magic-powder scene plays first
    // Lets the scene play out; the cooking starts after it and not at the tap on the cook button.
    Engine::Application::RunFor(2.5);
    ASSERT_EQ(spot.ActionType(), "Cook");
    Commit();
    const auto pan = service->GetUserToolSpot("Pan");
    // Taken from the tool that is equipped on the pan, since the cook time depends on that tool
    // and not on the spot.
    const int cookTime = service->GetUserToolGachaTime(*service->GetUserTool(pan->ToolId()));
    const int remain = std::stoi(Stored("SELECT remain_time FROM user_cook_spot WHERE spot = 1"));
    // The remaining time can't be compared exactly because it has been counting down. With a cook
    // time of 60, any stored value from 57 to 60 would pass.
    EXPECT_LE(remain, cookTime);
    EXPECT_GE(remain, cookTime - 3);  // the tick counted the seconds since
    EXPECT_EQ(Stored("SELECT action_type || ':' || tool_id || ':' || with_magic_powder FROM user_cook_spot WHERE spot = 1"),
              "Cook:" + std::to_string(pan->ToolId()) + ":1");
    // group_concat gives no promise about order, which does no harm here because both quantities
    // are expected to be equal.
    EXPECT_EQ(Stored("SELECT group_concat(quantity) FROM user_ingredient WHERE ingredient_id IN (101, 301)"), "5,5");
    EXPECT_EQ(Stored("SELECT user_magic_powder FROM user_data"), std::to_string(powder - 1));
}

// One row of the pairing table: the taps to make, the pair expected afterwards, and which elements
// should or should not carry the block.
struct PairingCase {
    const char* name;
    std::vector<int> taps;       // ingredient ids, in order
    int failingTap;              // the tap a finger cannot make (covered), or 0
    // Expected ids after the last tap, in order of choice, with 0 for an empty place.
    int ingredient1, ingredient2;
    std::vector<int> blocked;    // elements shown blocked afterwards
    std::vector<int> open;       // elements shown open afterwards
};

// Takes the panel's set-up from the fixture and the case from the parameter interface, so each
// case starts with a fresh game and no choices left over.
class GachaRecipePairingTest : public GachaRecipePanelTest, public ::testing::WithParamInterface<PairingCase> {};

// Two event ingredients of their own types and events, held beside the new player's beef and tomato.
TEST_P(GachaRecipePairingTest, FollowsThePairingRules) {
    const PairingCase& pairing = GetParam();
    for (const auto& [id, type, event] : std::vector<std::tuple<int, const char*, int>>{{901, "Cherry", 1}, {902, "Cinnamon", 2}}) {
        const auto ingredient = service->GetIngredient(id);
        // Type, rarity and event are changed before Open, because the type decides the row in
        // which the element is created. Both get rarity 1, so the refusal between them comes from
        // their different events and not from rarity.
        ingredient->SetIngredientType(type);
        ingredient->SetRarity(1);
        ingredient->SetEventId(event);
        Hold(id, 2);
    }
    // Every ingredient the cases expect to be open needs stock, or it would be blocked for lack of
    // quantity and hide the pairing rule. 301 is emptied on purpose for the zero-quantity case,
    // and 302 keeps the vegetable row usable.
    for (int id : {102, 201, 202}) Hold(id, 2);
    Hold(301, 0);
    Hold(302, 2);
    Hold(401, 3);
    Open();
    for (int id : pairing.taps) {
        // Event rows stand at the end of the list, so an event ingredient is reached from the
        // bottom and the others from the top. An element outside the visible part could not be
        // tapped, which would look like a refusal.
        ScrollRows(service->GetIngredient(id)->EventId() > 0 ? 0.0f : 1.0f);
        // Two kinds of refusal differ here. In most refused cases the tap itself succeeds and the
        // choice merely stays as it was; where failingTap is set, the driver can't reach the
        // button and returns 1.
        EXPECT_EQ(Tap(id), id == pairing.failingTap ? 1 : 0) << id << ": " << errors.str();
        if (id == pairing.failingTap) {
            // Checks the reason as well as the status, so a misspelt path can't pass for a covered
            // button.
            EXPECT_NE(errors.str().find("is covered by"), std::string::npos) << errors.str();
        }
    }
    // Compared after the whole sequence: the taps 101, 201, 201 choose a pair and then clear the
    // second place, which leaves 101 and 0.
    EXPECT_EQ(Chosen(panel->Ingredient1()), pairing.ingredient1);
    EXPECT_EQ(Chosen(panel->Ingredient2()), pairing.ingredient2);
    for (int id : pairing.blocked) EXPECT_TRUE(Element(id)->IngredientBlock->activeSelf()) << id;
    for (int id : pairing.open) EXPECT_FALSE(Element(id)->IngredientBlock->activeSelf()) << id;
}

// Taken together the rows give the rules: a partner needs another type and the first choice's
// rarity, two events don't mix, and a second tap on a chosen element clears it. After 101, a tap
// on 202 changes nothing and 201 stays open; once 101 and 201 are both chosen, 401 is blocked
// although it was open before.
INSTANTIATE_TEST_SUITE_P(
    Cases, GachaRecipePairingTest,
    ::testing::Values(
        PairingCase{"SameTypeOtherRarityRefused", {101, 102}, 0, 101, 0, {102, 202, 302}, {101, 201, 401}},
        PairingCase{"TappingTheOnlyChosenClearsIt", {401, 401}, 0, 0, 0, {}, {101, 102, 401}},
        PairingCase{"DifferentRarityRefused", {101, 202}, 0, 101, 0, {202, 302}, {201, 401}},
        PairingCase{"SecondOfAnotherTypePairs", {101, 201}, 0, 101, 201, {401, 102, 202}, {101, 201}},
        PairingCase{"TappingAChosenOneClearsIt", {101, 201, 201}, 0, 101, 0, {202}, {201, 401}},
        PairingCase{"OnlyTheTwoChosenStayTappable", {101, 201, 401}, 401, 101, 201, {102}, {101, 201}},
        PairingCase{"QuantityZeroIsDisabled", {301}, 0, 0, 0, {301}, {101}},
        PairingCase{"EventWithOrdinaryPairs", {901, 101}, 0, 901, 101, {}, {901, 101}},
        PairingCase{"EventWithAnotherEventRefused", {901, 902}, 902, 901, 0, {}, {901}},
        PairingCase{"RarityOfTheFirstRules", {202, 101}, 0, 202, 0, {101}, {302}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GachaRecipePanelTest, RowsStandInSortOrderWithEventRowsLastAndHiddenWhileNoneIsHeld) {
    // Given a type and an event but no stock, so its row is built and stays hidden.
    const auto event = service->GetIngredient(901);
    event->SetIngredientType("Cherry");
    event->SetEventId(1);
    Open();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < panel->IngredientRowGrid->childCount(); ++i) {
        // Walks the grid's children by index because the order of the siblings is the order on
        // screen. The suffix added below lets one list comparison check both order and visibility.
        Engine::GameObject* row = panel->IngredientRowGrid->GetChild(i);
        shown.push_back(row->name() + (row->activeSelf() ? "" : "(hidden)"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MeatRow", "SeafoodRow", "VegeRow", "FruitRow", "DairyEggRow",
                                               "SpiceSauceRow", "FlourGrainRow", "PoultryRow", "CherryRow(hidden)"}));
    // Reopened after the stock changes, since a row's visibility is decided when the panel is set
    // up. The event row is the last one, so back() finds it.
    panel->Close();
    Hold(901, 1);
    Open();
    EXPECT_TRUE(panel->RowList().back()->gameObject()->activeSelf());
}

// Uses the base fixture directly, so the tutorial is still at its first cooking: no close button,
// no scrolling, and a direct cook button in place of the tool step.
TEST_F(CookPanelFixture, TheFirstCookingSkipsTheToolStepAndCooksOnThePan) {
    Open();
    EXPECT_FALSE(panel->CloseButton->activeSelf());
    EXPECT_FALSE(panel->IngredientScrollRect->enabled());
    ASSERT_EQ(Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\nexpect " + kPanel +
                  "IngredientContainer/OpenToolContainerButton inactive\ntap " + kPanel +
                  "IngredientContainer/DirectCookButton\n"),
              0)
        << errors.str();
    EXPECT_FALSE(panel->IsShowing());
    Commit();
    // The spot ends with the pan's own tool and without magic powder, although the player was
    // never asked about either.
    EXPECT_EQ(CookSpotRow(1), "Cook:" + std::to_string(service->GetUserToolSpot("Pan")->ToolId()) + ":0");
}

TEST_F(GachaRecipePanelTest, OffersTheSpotsThatCookThePairGreysTheBusyOnesAndReEquipsFromTheToolSelection) {
    // Gives the pan a second tool, so that there is something to re-equip and both have to be
    // taken before the pan counts as busy.
    service->UnlockUserTool(*service->GetUserTool(102), true);
    const auto pan = service->GetUserToolSpot("Pan");
    Open();
    ASSERT_EQ(Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\ntap " + kPanel +
                  "IngredientContainer/OpenToolContainerButton\n"),
              0)
        << errors.str();
    std::vector<std::string> offered;
    for (const auto& spot : panel->UserToolSpotList()) offered.push_back(spot->ToolType());
    EXPECT_EQ(offered, (std::vector<std::string>{"Pan", "Pot"}));
    // The grid's height depends on the number of offered spots: two leave it at 130, while four
    // raise it to 260 in a later test.
    EXPECT_EQ(Engine::UI::RectTransform::Of(panel->ToolElementGrid.Get())->anchoredPosition().y, 130);
    EXPECT_EQ(pan->ToolId(), 102);  // the free tool of the highest order, equipped before it is shown
    const auto* pot = panel->ToolList()[1].Get();
    EXPECT_TRUE(pot->NotAvailableBlock->activeSelf());  // no pot is unlocked
    // The tap on the grey element lands, so the script succeeds; the refusal shows in the choice
    // staying empty and the cook button staying hidden.
    ASSERT_EQ(Run("tap " + kTools + "ToolElement1/SelectButton\n"), 0) << errors.str();
    EXPECT_EQ(panel->CurrentUserToolSpot(), nullptr);
    EXPECT_FALSE(panel->CookButton->activeSelf());

    const std::string list = "Canvas/SelectToolPanelView/Content/ScrollView/ElementGrid/";
    // The small button on the element opens the tool selection instead of choosing the spot. Tools
    // 103 and 201 are expected to be inactive there: one isn't unlocked and the other belongs to
    // another kind of spot.
    ASSERT_EQ(Run("tap " + kTools + "ToolElement0/SelectToolButton\nexpect " + list + "Tool103 inactive\nexpect " + list +
                  "Tool201 inactive\ntap " + list + "Tool101/Content/SelectButton\n"),
              0)
        << errors.str();
    // Picking a tool does three things at once: it closes the selection, makes the pan the chosen
    // spot and brings up the cook button.
    EXPECT_FALSE(manager->SelectToolPanelView->IsShowing());
    EXPECT_EQ(panel->CurrentUserToolSpot(), pan);
    EXPECT_TRUE(panel->CookButton->activeSelf());
    Commit();
    EXPECT_EQ(Stored("SELECT tool_id FROM user_tool_spot WHERE tool_type = 'Pan'"), "101");

    // Both pans held by other cook spots: the pan is offered grey and cannot be chosen.
    service->GetUserCookSpot(2)->SetToolId(101);
    // With 101 and 102 both assigned to cook spots, the pan has no free tool left to fall back on.
    service->GetUserCookSpot(3)->SetToolId(102);
    // The tool step is closed and opened again so that the offer is made up after the two tools
    // were taken.
    ASSERT_EQ(Run("tap " + kPanel + "ToolContainer/CloseToolContainerButton\ntap " + kPanel +
                  "IngredientContainer/OpenToolContainerButton\ntap " + kTools + "ToolElement0/SelectButton\n"),
              0)
        << errors.str();
    EXPECT_TRUE(panel->ToolList()[0]->NotAvailableBlock->activeSelf());
    EXPECT_EQ(panel->CurrentUserToolSpot(), nullptr);
    // The selection can still be opened from a grey element, but its entry for 101 shows the
    // not-available container and no select button.
    ASSERT_EQ(Run("tap " + kTools + "ToolElement0/SelectToolButton\nexpect " + list +
                  "Tool101/Content/NotAvailableContainer active\nexpect " + list + "Tool101/Content/SelectButton inactive\n"),
              0)
        << errors.str();
}

TEST_F(GachaRecipePanelTest, TheNewMarkOfAToolFollowsItAcrossOpeningsOfTheToolSelection) {
    service->UserData()->SetDinerLevel(2);
    const auto copper = service->GetUserTool(102);
    service->UnlockUserTool(*copper, true);
    copper->SetIsNew(true);
    auto* selection = manager->SelectToolPanelView.Get();
    // Opens the selection directly, without passing through the cook panel, for the pan and cook
    // spot 1.
    const auto open = [&] {
        selection->Show(true);
        selection->Init(service->GetUserToolSpot("Pan"), 1);
    };
    // Searches the list on each call, so it reads the element that belongs to the current opening.
    // Tool 102 has to be in the list, as the result is used without a check for the end.
    const auto newIcon = [&] {
        return std::ranges::find_if(selection->ElementList(), [](const auto& element) {
                   return element->UserTool()->ToolId() == 102;
               })->Get()->NewIcon->activeSelf();
    };
    open();
    EXPECT_TRUE(newIcon());
    selection->Close();
    service->AssignUserTool(*copper);  // equipped elsewhere while the panel is closed
    open();
    EXPECT_FALSE(newIcon());
    // Set while the selection is open and read without a frame in between, so the icon has to
    // follow the change by itself and not wait for the next opening.
    copper->SetIsNew(true);
    EXPECT_TRUE(newIcon());
    ASSERT_EQ(Run("tap Canvas/SelectToolPanelView/Content/ScrollView/ElementGrid/Tool102/Content/SelectButton\n"), 0)
        << errors.str();
    EXPECT_FALSE(newIcon());
}

// The higher diner level makes four spots able to cook the pair. The fifth element exists in the
// list but has to stay hidden.
TEST_F(GachaRecipePanelTest, MoreThanThreeOfferedSpotsRaiseTheToolGrid) {
    service->UserData()->SetDinerLevel(10);
    Open();
    ASSERT_EQ(Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\ntap " + kPanel +
                  "IngredientContainer/OpenToolContainerButton\n"),
              0)
        << errors.str();
    std::vector<std::string> offered;
    for (const auto& spot : panel->UserToolSpotList()) offered.push_back(spot->ToolType());
    EXPECT_EQ(offered, (std::vector<std::string>{"Pan", "Pot", "Oven", "Grill"}));
    EXPECT_EQ(Engine::UI::RectTransform::Of(panel->ToolElementGrid.Get())->anchoredPosition().y, 260);
    EXPECT_FALSE(panel->ToolList()[4]->gameObject()->activeSelf());
}

struct MagicPowderCase {
    const char* name;
    bool automatic;
    int balance;
    // Number of taps on the paid button before cooking; an even number ends with the toggle off
    // again.
    int toggles;
    bool infoOpens;
    std::string cooked;  // with magic powder on the spot, then the balance afterwards
};

class GachaRecipeMagicPowderTest : public GachaRecipePanelTest, public ::testing::WithParamInterface<MagicPowderCase> {};

TEST_P(GachaRecipeMagicPowderTest, SpendsOnlyInThePaidModeWithTheToggleOn) {
    const MagicPowderCase& powder = GetParam();
    // The buff has to be running before Open for the panel to come up in automatic mode.
    if (powder.automatic) service->UpdateBuff(ZUV::Business::BuffId::AutoMagicPowder, 600);
    service->UserData()->SetUserMagicPowder(powder.balance);
    Open();
    std::string toggles;
    for (int i = 0; i < powder.toggles; ++i) toggles += "tap " + kMagicPowder + "SpendMagicPowderContainer/MagicPowderButton\n";
    // With a balance of 0 the tap opens the info box and the toggle stays off. Nothing is cooked
    // in this case, so the test ends here and the expected string stays empty.
    if (powder.infoOpens) {
        ASSERT_EQ(Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\nframes 15\n" + toggles), 0) << errors.str();
        EXPECT_TRUE(panel->MagicPowderInfoContainer->activeSelf());
        EXPECT_FALSE(panel->EnableMagicPowder->activeSelf());
        return;
    }
    EXPECT_EQ(panel->AutoMagicPowderContainer->activeSelf(), powder.automatic);
    ASSERT_EQ(CookBeefAndTomato(toggles), 0) << errors.str();
    EXPECT_FALSE(panel->MagicPowderInfoContainer->activeSelf());
    // Covers the scene that plays before a cooking with magic powder; a cooking without it has
    // started by then as well.
    Engine::Application::RunFor(2.5);
    Commit();
    // The filter on 'Cook' makes the query find no row if the cooking didn't start, so an idle
    // spot can't pass as "0:3". One paid tap with a balance of 3 gives "1:2".
    EXPECT_EQ(Stored("SELECT with_magic_powder || ':' || (SELECT user_magic_powder FROM user_data) FROM user_cook_spot "
                     "WHERE spot = 1 AND action_type = 'Cook'"),
              powder.cooked);
}

// The automatic case ends at "1:3": the dish gets its magic powder while the balance stays whole.
// Two taps end at "0:3", so toggling by itself costs nothing.
INSTANTIATE_TEST_SUITE_P(Cases, GachaRecipeMagicPowderTest,
                         ::testing::Values(MagicPowderCase{"PaidToggleOff", false, 3, 0, false, "0:3"},
                                           MagicPowderCase{"PaidToggleOn", false, 3, 1, false, "1:2"},
                                           MagicPowderCase{"PaidToggledBackOff", false, 3, 2, false, "0:3"},
                                           MagicPowderCase{"PaidEmptyOpensTheInfoBox", false, 0, 1, true, ""},
                                           MagicPowderCase{"AutomaticSpendsNothing", true, 3, 0, false, "1:3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GachaRecipePanelTest, TheMagicPowderBoxSlidesOnGameTimeAndTheInfoBoxOpensOnRealTime) {
    Open();
    // Stops game time while the script's waits still run, which separates the two clocks: the box
    // stays at -440 and the info box still reaches full scale.
    Engine::Time::timeScale = 0;
    ASSERT_EQ(Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\nwait 0.5\ntap " + kPanel +
                  "DishInfoButton\nwait 0.5\n"),
              0)
        << errors.str();
    EXPECT_EQ(panel->MagicPowderRect->anchoredPosition().y, -440);
    EXPECT_TRUE(panel->DishInfoContainer->activeSelf());
    EXPECT_EQ(panel->DishInfoContent->transform()->localScale().x, 1);
    Engine::Time::timeScale = 1;
    Frames(15);
    EXPECT_EQ(panel->MagicPowderRect->anchoredPosition().y, 0);
    // Tapping a chosen one clears it and the box slides back down.
    ASSERT_EQ(Run("tap " + kPanel + "DishInfo/DishInfoContent/CloseButton\ntap " + Ingredient(301) + "\nframes 15\n"), 0)
        << errors.str();
    // With one of the pair cleared there is nothing to cook, so the box returns to the position it
    // had before the pair was complete.
    EXPECT_EQ(panel->MagicPowderRect->anchoredPosition().y, -440);
}

// The map's per-frame step hands the back key to the view manager.
TEST_F(GachaRecipePanelTest, TheBackKeyClosesTheInfoBoxThenTheToolStepThenThePanel) {
    // Finishes the whole tutorial, so that no open step takes the back key or hides a button.
    for (const auto& step : service->UserTutorialDict().Values()) service->CheckFinishTutorial(step->TutorialName());
    Engine::Application::RunFor(1.5);  // the loading screen fades out
    Open();
    ASSERT_EQ(Run("tap " + Ingredient(101) + "\ntap " + Ingredient(301) + "\ntap " + kPanel +
                  "IngredientContainer/OpenToolContainerButton\ntap " + kPanel + "DishInfoButton\n"),
              0)
        << errors.str();
    // Each press takes away one layer: the info box, then the tool step, then the panel. The quit
    // dialog may come up only when nothing is left to close, which the last check guards.
    manager->OnBackButtonClick();
    EXPECT_FALSE(panel->DishInfoContainer->activeSelf());
    EXPECT_TRUE(panel->ToolContainer->activeSelf());
    manager->OnBackButtonClick();
    EXPECT_TRUE(panel->IngredientContainer->activeSelf());
    EXPECT_TRUE(panel->IsShowing());
    manager->OnBackButtonClick();
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(manager->QuitGamePanelView->IsShowing());
}

TEST_F(GachaRecipePanelTest, CookIsRefusedWithoutChoicesAndOnALockedOrBusySpot) {
    Open();
    // The driver can't tap the button while the ingredient step is shown, hence status 1. The two
    // direct calls below go round the screen to check that the handlers refuse an empty choice as
    // well.
    EXPECT_EQ(Run("tap " + kPanel + "ToolContainer/CookButton\n"), 1);
    panel->OnCookButtonClick();
    panel->OnDirectCookButtonClick();
    EXPECT_TRUE(panel->IsShowing());
    panel->Close();

    Open(3);  // unlocked from diner level 4
    // The taps themselves go through here; the refusal comes at the start of the cooking and shows
    // up as a logged warning.
    ASSERT_EQ(CookBeefAndTomato(), 0) << errors.str();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "cook spot is not idle and unlocked, spot: 3"));

    // Started through the service to make spot 1 busy. This is the one cooking in the test that
    // may use up stock.
    service->StartUserCookSpot(*service->GetUserCookSpot(1), *service->GetUserToolSpot("Pan"), *service->GetIngredient(101),
                               *service->GetIngredient(301), false, false);
    service->UnlockUserTool(*service->GetUserTool(102), true);  // a free pan for the second cooking
    Open(1);
    ASSERT_EQ(CookBeefAndTomato(), 0) << errors.str();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "cook spot is not idle and unlocked, spot: 1"));
    Commit();
    // The same quantities as after a single cooking in the first test, so the two refused attempts
    // took nothing.
    EXPECT_EQ(Stored("SELECT group_concat(quantity) FROM user_ingredient WHERE ingredient_id IN (101, 301)"), "5,5");
    EXPECT_EQ(Stored("SELECT action_type FROM user_cook_spot WHERE spot = 3"), "Idle");
}

TEST_F(GachaRecipePanelTest, AnIngredientGoneFromTheContentIsSkippedWithAWarning) {
    Commit();
    // Adds a stored row for an ingredient that the content doesn't know, then starts the game
    // again on that data.
    RestartWith("INSERT INTO user_ingredient (ingredient_id, quantity, is_new, pattern_discovered) VALUES (999, 3, 0, 0);");
    WaitForServerTime();
    // The restart replaces the view tree, so the pointers from SetUp no longer refer to the
    // running game.
    manager = Root()->ViewManager.Get();
    panel = manager->GachaRecipePanelView.Get();
    Open();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "ingredient not found, id: 999"));
    std::size_t elements = 0;
    for (const auto& row : panel->RowList()) elements += row->ElementList().size();
    // Rows are counted whether shown or hidden; the total falls short by exactly the unknown
    // ingredient.
    EXPECT_EQ(elements, service->UserIngredientList().size() - 1);
}

}  // namespace
