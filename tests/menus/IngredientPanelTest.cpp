/*
 * Works the ingredient storage from the kitchen menu: its capacity line, the upgrade, throwing
 * ingredients away, the back key and the way in from a full shop. Open prepares the player's row
 * and the stock, then OpenStorage and OpenUpgrade tap their way to the panel and its upgrade box.
 * The tests compare the texts on screen, the events collected in stats and, after a commit, the
 * stored rows. Stock is set by SQL in each test, so the numbers in the texts can be worked out
 * from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/business/UserIngredient.h"
#include "menus/IngredientElementView.h"
#include "menus/IngredientFullPanelView.h"
#include "menus/IngredientPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopPanelView.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

// Ends in a slash so that a child's path can be appended directly.
constexpr const char* kPanel = "Canvas/IngredientPanelView/Content/";
constexpr const char* kIngredientButton = "Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/IngredientButton";
// Every ingredient but the first two emptied: 5 beef and 5 tomatoes make a stock of 10.
constexpr const char* kTenInStock =
    "UPDATE user_ingredient SET quantity = CASE ingredient_id WHEN 101 THEN 5 WHEN 301 THEN 5 ELSE 0 END;";

// Cells are named after their ingredient, so 101 gives a path ending in
// "ElementGrid/IngredientElement101".
std::string Cell(int ingredientId) {
    return std::string(kPanel) + "Board/ScrollView/ElementGrid/IngredientElement" + std::to_string(ingredientId);
}

class IngredientPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::IngredientPanelView& Panel() { return *Views()->IngredientPanelView; }
    // A fatal assertion works only in a function returning void. OpenUpgrade returns the result of
    // its tap instead and leaves the check to the test.
    void OpenStorage() { ASSERT_EQ(Run(std::string("tap ") + kIngredientButton + "\nwait 1"), ""); }
    std::string OpenUpgrade() { return Run(std::string("tap ") + kPanel + "Board/OpenUpgradeContainerButton\nwait 0.5"); }
};

// The setUp statement runs after the common stock statement and may be empty. The last three
// fields are the exact texts expected on the panel.
struct CapacityCase {
    const char* name;
    const char* setUp;
    const char* capacity;
    const char* gain;
    const char* offer;
};

class IngredientCapacityTest : public IngredientPanelTest, public ::testing::WithParamInterface<CapacityCase> {};

// Level 2 holds 90 and level 3 130; an owned hat adds 10 to both.
TEST_P(IngredientCapacityTest, TheCapacityCountsTheStockTheLevelAndTheBonus) {
    // The stock statement ends in a semicolon, so the case's own SQL can follow it directly.
    Open("inventory_level = 2", std::string(kTenInStock) + GetParam().setUp);
    OpenStorage();
    EXPECT_EQ(Panel().CapacityText->text(), GetParam().capacity);
    // The gain is the difference between two levels, so the hat does not change it: 130 - 90 and
    // 140 - 100 both give +40.
    EXPECT_EQ(Panel().UpgradeCountText->text(), GetParam().gain);
    EXPECT_EQ(Panel().UpgradeDescriptionText->text(), GetParam().offer);
    // Ingredients with no stock have no visible cell, which leaves just the two that were given 5
    // each.
    EXPECT_EQ(ShownChildren(std::string(kPanel) + "Board/ScrollView/ElementGrid"),
              (std::vector<std::string>{"IngredientElement101", "IngredientElement301"}));
}

// The printed form of a case becomes part of its test name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IngredientCapacityTest,
    ::testing::Values(CapacityCase{"WithoutBonus", "", "Storage 10/90", "+40", "Upgrade storage to 130"},
                      CapacityCase{"WithTheHatsBonus", "UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 302;",
                                   "Storage 10/100", "+40", "Upgrade storage to 140"}),
    ::testing::PrintToStringParamName());

TEST_F(IngredientPanelTest, AnUpgradeRaisesTheLevelOnceAndOffersTheNext) {
    // The upgrade costs 1200, so 2000 coins leave 800 and could not pay for a second one.
    Open("inventory_level = 1, user_coin = 2000", kTenInStock);
    OpenStorage();
    ASSERT_EQ(OpenUpgrade(), "");
    ASSERT_TRUE(Panel().UpgradeContainer->activeSelf());
    EXPECT_EQ(Panel().UpgradeCurrencyAmountText->text(), "1200");
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "UpgradeContainer/UpgradeContent/UpgradeButton\nwait 0.3"), "");
    // Paying closes only the upgrade box; the storage behind it stays open and already shows the
    // new capacity and the next offer.
    EXPECT_FALSE(Panel().UpgradeContainer->activeSelf());
    EXPECT_EQ(Panel().CapacityText->text(), "Storage 10/90");
    EXPECT_EQ(Panel().UpgradeDescriptionText->text(), "Upgrade storage to 130");
    // The whole list is compared, so an event counted twice would fail as well as a missing one.
    EXPECT_EQ(stats, (std::vector<std::string>{"upgradestorage_tap=1", "upgradestorage_upgrade=1"}));
    Commit();
    EXPECT_EQ(Stored("SELECT inventory_level || ':' || user_coin FROM user_data"), "2:800");
}

TEST_F(IngredientPanelTest, AnUpgradeTheCoinsCannotPayIsCountedAndChangesNothing) {
    Open("inventory_level = 1, user_coin = 100", kTenInStock);
    OpenStorage();
    ASSERT_EQ(OpenUpgrade(), "");
    // 100 coins are less than the price of 1200, so the button is disabled. The test therefore
    // calls the handler directly further down.
    EXPECT_FALSE(Panel().UpgradeButton->interactable());
    EXPECT_EQ(Panel().UpgradeButtonBackground->sprite().name, "button_grey_2");
    // A tap that still arrives is counted before the balance is checked.
    Panel().OnUpgradeButtonClick();
    // These are the same two events as after a paid upgrade, so the second one counts attempts and
    // not purchases.
    EXPECT_EQ(stats, (std::vector<std::string>{"upgradestorage_tap=1", "upgradestorage_upgrade=1"}));
    EXPECT_TRUE(Panel().UpgradeContainer->activeSelf());
    Commit();
    EXPECT_EQ(Stored("SELECT inventory_level || ':' || user_coin FROM user_data"), "1:100");
}

TEST_F(IngredientPanelTest, AtTheTopLevelNothingMoreIsOffered) {
    Open("inventory_level = 5", kTenInStock);
    OpenStorage();
    EXPECT_FALSE(Panel().OpenUpgradeContainerButton->activeSelf());
    // The word "full" follows the level here, not the stock: 10 of 250 reads as full, while 60 of
    // 60 at level 1 does not.
    EXPECT_EQ(Panel().CapacityText->text(), "Storage full 10/250");
}

TEST_F(IngredientPanelTest, ThrowingAwayAnEventIngredientEmptiesItsStock) {
    Open("inventory_level = 1",
         std::string(kTenInStock) + "UPDATE user_ingredient SET quantity = 7 WHERE ingredient_id = 901;");
    OpenStorage();
    // Event ingredients take up storage like the others: 5 + 5 + 7 makes 17 of the 60 that level 1
    // holds.
    EXPECT_EQ(Panel().CapacityText->text(), "Storage 17/60");
    // Beef is not an event ingredient, so its cell offers no remove button.
    EXPECT_FALSE(Active(Cell(101) + "/RemoveButton"));
    ASSERT_EQ(Run("tap " + Cell(901) + "/RemoveButton\nwait 0.5"), "");
    ASSERT_TRUE(Panel().RemoveContainer->activeSelf());
    EXPECT_EQ(Panel().RemoveIngredientQuantityText->text(), "7");
    EXPECT_EQ(Panel().RemoveDescriptionText->text(), "Throw away all your Candied Cherry?");
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RemoveContainer/RemoveContent/ConfirmRemoveButton\nwait 0.3"), "");
    EXPECT_FALSE(Panel().RemoveContainer->activeSelf());
    EXPECT_FALSE(Active(Cell(901)));
    EXPECT_EQ(Panel().CapacityText->text(), "Storage 10/60");
    Commit();
    // The row stays in the table with quantity 0; only its cell disappears from the grid.
    EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = 901"), "0");
}

TEST_F(IngredientPanelTest, TheBackKeyClosesTheUpgradeFirstThenTheStorage) {
    Open("inventory_level = 1", kTenInStock);
    OpenStorage();
    // The kitchen menu is hidden while the storage is open and must return only when the storage
    // itself closes, not with the upgrade box.
    EXPECT_FALSE(Views()->HUDView->KitchenMenuContainer->activeSelf());
    ASSERT_EQ(OpenUpgrade(), "");
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    EXPECT_FALSE(Panel().UpgradeContainer->activeSelf());
    EXPECT_TRUE(Panel().IsShowing());
    // Leaving the upgrade box by the back key is counted as a close, with no upgrade event.
    EXPECT_EQ(stats, (std::vector<std::string>{"upgradestorage_tap=1", "upgradestorage_close=1"}));
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(Views()->HUDView->KitchenMenuContainer->activeSelf());
}

// The shop's buttons lead to the storage while it is full: the notice's confirm there, its close back to the shop.
TEST_F(IngredientPanelTest, AFullStorageTurnsTheShopsGachaIntoTheWayToTheStorage) {
    // Exactly 60 beef fills level 1 to its limit, so the notice has to appear when the stock
    // reaches the capacity, not only when it exceeds it.
    Open("inventory_level = 1", "UPDATE user_ingredient SET quantity = 60 WHERE ingredient_id = 101;" 
         "UPDATE user_ingredient SET quantity = 0 WHERE ingredient_id <> 101;");
    auto& shop = *Views()->ShopPanelView;
    shop.Show(true);
    shop.Init();
    Frames(30);
    auto& notice = *Views()->IngredientFullPanelView;
    ASSERT_EQ(Run("tap Canvas/ShopPanelView/Content/NormalGachaBoard/NormalGachaButton\nwait 0.5"), "");
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_FALSE(Views()->ShopGachaPanelView->IsShowing());
    ASSERT_EQ(Run("tap Canvas/IngredientFullPanelView/Content/CloseButton\nwait 0.5"), "");
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_TRUE(shop.IsShowing());
    // The close button led back to the shop, so the same gacha button can be tapped again. This
    // time confirm closes both the notice and the shop and opens the storage.
    ASSERT_EQ(Run("tap Canvas/ShopPanelView/Content/NormalGachaBoard/NormalGachaButton\nwait 0.5\n"
                  "tap Canvas/IngredientFullPanelView/Content/ConfirmButton\nwait 1"),
              "");
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_FALSE(shop.IsShowing());
    EXPECT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Panel().CapacityText->text(), "Storage 60/60");
}

}  // namespace
