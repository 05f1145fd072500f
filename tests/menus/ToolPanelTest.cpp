/*
 * Drives the tool tab of the upgrade menu with scripted taps and checks its tabs, cell order,
 * locks, badges and purchases. Every test first calls Open, which sets the player's state by SQL
 * and starts recording events in stats; most then go from the kitchen menu to one tool type with
 * OpenTab. Run answers with an empty string when its script went through. What the player sees is
 * read from the live views, what a purchase saved from the database after Commit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/NotEnoughGemPanelView.h"
#include "data/business/UserTool.h"
#include "menus/BuyToolPanelView.h"
#include "menus/ToolButtonElementView.h"
#include "menus/ToolElementView.h"
#include "menus/ToolPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

constexpr const char* kPanel = "Canvas/ToolPanelView/Content/Board/";
constexpr const char* kGrid = "Canvas/ToolPanelView/Content/Board/ScrollView/ElementGrid";
constexpr const char* kBuy = "Canvas/BuyToolPanelView/Content/BuyButton";

std::string Tab(const std::string& type) { return std::string(kPanel) + "ButtonGrid/ToolTypeButton" + type; }
std::string Cell(int toolId) { return std::string(kGrid) + "/ToolElement" + std::to_string(toolId); }

class ToolPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::ToolPanelView& Panel() { return *Views()->ToolPanelView; }
    ZUV::Views::BuyToolPanelView& Confirmation() { return *Views()->BuyToolPanelView; }
    // The tool's tab must have been opened before, since cells are made when their type is first
    // shown and the result is dereferenced.
    ZUV::Views::ToolElementView& Element(int toolId) {
        return *Engine::ScriptDriver::Resolve(Cell(toolId))->GetComponent<ZUV::Views::ToolElementView>();
    }
    // Starts at the kitchen's upgrade button, so an upgrade menu still open has to be closed
    // before a second call. It returns void because a failing ASSERT_EQ leaves by a bare return,
    // which ends this helper and not the calling test.
    void OpenTab(const std::string& type) {
        ASSERT_EQ(Run(std::string("tap ") + kUpgradeButton + "\nwait 1\ntap " + Tab(type) + "\nwait 0.5"), "");
    }
    // Taps the tool's cell and its confirmation's buy button.
    std::string Buy(int toolId) { return Run("tap " + Cell(toolId) + "\nwait 0.5\ntap " + kBuy + "\nwait 0.5"); }
};

TEST_F(ToolPanelTest, TheTabOpensOnThePanAmongTabsInTheOrderTheirFirstToolsUnlock) {
    Open("diner_level = 1");
    ASSERT_EQ(Run(std::string("tap ") + kUpgradeButton + "\nwait 1"), "");
    ASSERT_TRUE(Panel().IsShowing());
    EXPECT_EQ(ShownChildren(std::string(kPanel) + "ButtonGrid"),
              (std::vector<std::string>{"ToolTypeButtonPan", "ToolTypeButtonPot", "ToolTypeButtonOven",
                                        "ToolTypeButtonGrill", "ToolTypeButtonFryer", "ToolTypeButtonFridge"}));
    for (const auto& button : Panel().ButtonList())
        EXPECT_EQ(button->Background->sprite().name == "button_tool_select", button->gameObject()->name() == "ToolTypeButtonPan");
    EXPECT_EQ(ShownChildren(kGrid), (std::vector<std::string>{"ToolElement101", "ToolElement102", "ToolElement103"}));
    // A type's cells are made once: switching back and forth makes no more.
    ASSERT_EQ(Run("tap " + Tab("Pot") + "\nwait 0.2\ntap " + Tab("Pan") + "\nwait 0.2\ntap " + Tab("Pot") + "\nwait 0.2"), "");
    // Three pans and three pots. Cells made anew at every showing of Pan, Pot, Pan, Pot would have
    // come to 12.
    EXPECT_EQ(Panel().ElementList().size(), 6u);
    EXPECT_EQ(ShownChildren(kGrid), (std::vector<std::string>{"ToolElement201", "ToolElement202", "ToolElement203"}));
}

struct OrderCase {
    const char* name;
    const char* setUp;  // SQL run before the start
    std::vector<std::string> order;
};

// ToolPanelTest already brings the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class ToolOrderTest : public ToolPanelTest, public ::testing::WithParamInterface<OrderCase> {};

// Tools with a locked layer follow the others, each group in tool order.
TEST_P(ToolOrderTest, TheGrillsShowTheToolsWithoutALockFirst) {
    Open("diner_level = 4", GetParam().setUp);
    OpenTab("Grill");
    EXPECT_EQ(ShownChildren(kGrid), GetParam().order);
}

// With 402 and 403 both locked the result equals plain tool order. Owning 403 lifts its lock, so
// it moves up beside 401 and leaves 402 last. The printed case ends the test's name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolOrderTest,
    ::testing::Values(OrderCase{"BothLocked", "", {"ToolElement401", "ToolElement402", "ToolElement403"}},
                      OrderCase{"TheInviteToolOwned", "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 403;",
                                {"ToolElement401", "ToolElement403", "ToolElement402"}}),
    ::testing::PrintToStringParamName());

// The level-up takes the lock off 402, and sorting anew would give 401, 402, 403. The cells keep
// the places they got at the first opening, even after the menu is closed and opened again.
TEST_F(ToolPanelTest, ACellMovedBehindItsLockStaysThereOnceTheLockIsGone) {
    Open("diner_level = 4", "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 403;");
    OpenTab("Grill");
    service->DinerLevelUp();
    ASSERT_EQ(Run("tap Canvas/HUDView/UpgradeMenuContainer/CloseUpgradeMenuButton\nwait 0.5"), "");
    OpenTab("Grill");
    EXPECT_FALSE(Element(402).LockedContainer->activeSelf());
    EXPECT_EQ(ShownChildren(kGrid), (std::vector<std::string>{"ToolElement401", "ToolElement403", "ToolElement402"}));
}

struct LockCase {
    const char* name;
    const char* userData;
    const char* setUp;
    const char* tab;
    int toolId;
    bool locked;        // the locked layer shows
    bool price;         // the price area shows
    const char* lockText;
};

class ToolLockTest : public ToolPanelTest, public ::testing::WithParamInterface<LockCase> {};

// Each unlock type tells why its tool is locked.
TEST_P(ToolLockTest, TheCellTellsWhyTheToolIsLocked) {
    const LockCase& lock = GetParam();
    Open(lock.userData, lock.setUp);
    OpenTab(lock.tab);
    auto& cell = Element(lock.toolId);
    EXPECT_EQ(cell.LockedContainer->activeSelf(), lock.locked);
    EXPECT_EQ(cell.CurrencyContainer->activeSelf(), lock.price);
    if (lock.locked) {
        EXPECT_EQ(cell.LockedText->text(), lock.lockText);
    }
}

// Tool 102 goes through three states: locked with its price at level 1, priced without the lock at
// level 2, and neither once owned. The pack and invite tools show no price even while locked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolLockTest,
    ::testing::Values(
        LockCase{"CoinBelowItsLevel", "diner_level = 1", "", "Pan", 102, true, true, "Reach level 2"},
        LockCase{"CoinAtItsLevel", "diner_level = 2", "", "Pan", 102, false, true, ""},
        LockCase{"CoinBought", "diner_level = 2", "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 102;", "Pan", 102,
                 false, false, ""},
        LockCase{"EventSoldInAPack", "diner_level = 5", "", "Oven", 303, true, false, "Get the Pastry Festival pack to unlock"},
        LockCase{"InviteTool", "diner_level = 4", "", "Grill", 403, true, false, "Invite more friends"},
        LockCase{"FreeAtItsLevel", "diner_level = 1", "", "Pan", 101, false, false, ""}),
    ::testing::PrintToStringParamName());

// Follows one purchase from the cell to the saved rows: 5000 coins less the price of 200 leave
// 4800, where a second charge would leave 4600.
TEST_F(ToolPanelTest, ABoughtPotCostsItsPriceOnceAndGoesOnItsEmptySpot) {
    Open("diner_level = 3, user_coin = 5000");
    OpenTab("Pot");
    ASSERT_EQ(Run("tap " + Cell(201) + "\nwait 0.5"), "");
    ASSERT_TRUE(Confirmation().IsShowing());
    EXPECT_TRUE(Confirmation().BuyButton->interactable());
    EXPECT_EQ(Confirmation().BuyButtonBackground->sprite().name, "button_blue_2");
    EXPECT_EQ(Confirmation().BuyCurrencyAmountText->text(), "200");
    // No wait follows this tap, so the direct call below comes before the confirmation has gone.
    ASSERT_EQ(Run(std::string("tap ") + kBuy), "");
    // A second tap that reaches the button before it has gone buys nothing more.
    Confirmation().OnBuyButtonClick();
    Frames(20);
    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_TRUE(Panel().IsShowing());
    EXPECT_FALSE(Element(201).CurrencyContainer->activeSelf());
    EXPECT_EQ(stats, std::vector<std::string>{"buy_tool_201=3"});
    Commit();
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "4800");
    EXPECT_EQ(Stored("SELECT is_unlocked || ':' || is_new FROM user_tool WHERE tool_id = 201"), "1:0");
    EXPECT_EQ(Stored("SELECT tool_id FROM user_tool_spot WHERE tool_type = 'Pot'"), "201");
}

// The pan's spot already holds 101, so buying 102 for 400 coins (1000 down to 600) unlocks it but
// leaves 101 in use.
TEST_F(ToolPanelTest, ABoughtToolLeavesAnOccupiedSpotAsItWas) {
    Open("diner_level = 2, user_coin = 1000");
    OpenTab("Pan");
    ASSERT_EQ(Buy(102), "");
    Commit();
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_tool WHERE tool_id = 102"), "1");
    EXPECT_EQ(Stored("SELECT tool_id FROM user_tool_spot WHERE tool_type = 'Pan'"), "101");
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "600");
}

// Tool 302 costs 40 gems and the player has 10. The purple button still takes the tap and brings
// up the gem offer while the confirmation stays; no event, charge or unlock results.
TEST_F(ToolPanelTest, AGemToolBeyondTheGemsOffersGemsAndChangesNothing) {
    Open("diner_level = 4, user_gem = 10");
    OpenTab("Oven");
    ASSERT_EQ(Buy(302), "");
    EXPECT_EQ(Confirmation().BuyButtonBackground->sprite().name, "button_purple_2");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    EXPECT_TRUE(Confirmation().IsShowing());
    EXPECT_TRUE(stats.empty());
    Commit();
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "10");
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_tool WHERE tool_id = 302"), "0");
}

// The two refusals look different. Pot 203 is short of cash only, so its button stays but is grey
// and off. Fryer 503 is short of the level, so the button is hidden and the lock layer gives the
// reason; its locked cell still opens the confirmation.
TEST_F(ToolPanelTest, TheConfirmationTurnsAwayWhatCannotBeBoughtYet) {
    Open("diner_level = 6, user_cash = 0");
    OpenTab("Pot");
    ASSERT_EQ(Run("tap " + Cell(203) + "\nwait 0.5"), "");
    EXPECT_EQ(Confirmation().BuyButtonBackground->sprite().name, "button_grey_2");
    EXPECT_FALSE(Confirmation().BuyButton->interactable());
    ASSERT_EQ(Run("tap Canvas/BuyToolPanelView/Content/CloseButton\nwait 0.5\ntap " + Tab("Fryer") + "\nwait 0.5\ntap " +
                  Cell(503) + "\nwait 0.5"),
              "");
    EXPECT_FALSE(Confirmation().BuyButton->gameObject()->activeSelf());
    EXPECT_TRUE(Confirmation().LockedContainer->activeSelf());
    EXPECT_EQ(Confirmation().LockedText->text(), "Reach level 8");
}

// An owned cell takes taps only while it carries the badge: 101 has none, so its button is off,
// and the first tap on 102 clears the badge and turns its button off too.
TEST_F(ToolPanelTest, AnUnlockedToolIsTappedOnlyToClearItsBadge) {
    Open("diner_level = 2", "UPDATE user_tool SET is_unlocked = 1, is_new = 1 WHERE tool_id = 102;");
    OpenTab("Pan");
    EXPECT_FALSE(Element(101).ToolButton->interactable());
    EXPECT_TRUE(Element(102).NewIcon->activeSelf());
    EXPECT_TRUE(Views()->HUDView->NewToolNotice->activeSelf());
    ASSERT_EQ(Run("tap " + Cell(102) + "\nwait 0.5"), "");
    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_FALSE(Element(102).NewIcon->activeSelf());
    EXPECT_FALSE(Element(102).ToolButton->interactable());
    EXPECT_FALSE(Panel().ButtonList()[0]->NewIcon->activeSelf());
    // The oven of level 2 is new too: the tab badge of the pan went, the main screen's stays.
    EXPECT_TRUE(Views()->HUDView->NewToolNotice->activeSelf());
}

// Either way out must bring back the kitchen menu, since the upgrade button lies in that container
// and the second OpenTab has to tap it.
TEST_F(ToolPanelTest, TheCloseButtonAndTheBackKeyReturnToTheKitchen) {
    Open("diner_level = 1");
    OpenTab("Pan");
    ASSERT_EQ(Run("back\nwait 0.5"), "");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(Views()->HUDView->KitchenMenuContainer->activeSelf());
    OpenTab("Pot");
    ASSERT_EQ(Run("tap Canvas/HUDView/UpgradeMenuContainer/CloseUpgradeMenuButton\nwait 0.5"), "");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(Views()->HUDView->KitchenMenuContainer->activeSelf());
}

}  // namespace
