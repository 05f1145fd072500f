/*
 * Checks the booster tab and its purchase confirmation: the order of the rows, locked boosters,
 * what a purchase takes and gives, a shortage of gems and the back key. Open sets the player's
 * stored values, OpenTab taps through to the list, and Buy taps a row's button and then the
 * confirmation. Results are read from the views, from the recorded stats and, after a Commit, from
 * the database. Changes to boosters or rewards are made before OpenTab, so the list is shown with
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/NotEnoughGemPanelView.h"
#include "data/business/Booster.h"
#include "data/business/Reward.h"
#include "menus/BoosterElementView.h"
#include "menus/BoosterPanelView.h"
#include "menus/BuyBoosterPanelView.h"
#include "menus/EarnPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/menus/UpgradeMenuFixture.h"

namespace {

constexpr const char* kGrid = "Canvas/BoosterPanelView/Content/Board/ScrollView/ElementGrid";
constexpr const char* kBoosterTab = "Canvas/HUDView/UpgradeMenuContainer/BoosterButton";
constexpr const char* kBuy = "Canvas/BuyBoosterPanelView/Content/BuyButton";

std::string Cell(int boosterId) { return std::string(kGrid) + "/BoosterElement" + std::to_string(boosterId); }

class BoosterPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    // Dereferences the row without a check, so the tab has to be open and the booster listed.
    ZUV::Views::BoosterElementView& Element(int boosterId) {
        return *Engine::ScriptDriver::Resolve(Cell(boosterId))->GetComponent<ZUV::Views::BoosterElementView>();
    }
    // The first tap opens the upgrade menu, and the second needs the wait because the booster
    // button stands inside that menu.
    void OpenTab() { ASSERT_EQ(Run(std::string("tap ") + kUpgradeButton + "\nwait 1\ntap " + kBoosterTab + "\nwait 0.5"), ""); }
    // Returns the script's error text, empty when both taps found their button. That says nothing
    // about whether the purchase went through, as the gem shortage test shows.
    std::string Buy(int boosterId) { return Run("tap " + Cell(boosterId) + "/BuyButton\nwait 0.5\ntap " + kBuy + "\nwait 0.5"); }
};

// Unlocked boosters keep their order; locked ones follow by unlock level, whatever their order, and have no buy button.
TEST_F(BoosterPanelTest, LockedBoostersFollowByUnlockLevelAndCannotBeBought) {
    Open("diner_level = 2, user_gem = 500");
    // At level 2, boosters 1 and 2 are unlocked, and order 9 puts 1 behind 2. Booster 4 unlocks at
    // level 5 and booster 3 at level 8, so the list reads 2, 1, 4, 3.
    service->GetBooster(1)->SetOrder(9);
    service->GetBooster(3)->SetUnlockDinerLevel(8);
    service->GetBooster(4)->SetUnlockDinerLevel(5);
    OpenTab();
    EXPECT_EQ(ShownChildren(kGrid), (std::vector<std::string>{"BoosterElement2", "BoosterElement1", "BoosterElement4",
                                                              "BoosterElement3"}));
    auto& locked = Element(4);
    EXPECT_TRUE(locked.LockedContainer->activeSelf());
    EXPECT_EQ(locked.LockedText->text(), "Reach level 5");
    EXPECT_EQ(locked.LockedBoosterNameText->text(), "Double Haul");
    // The tap has to fail: a script error is the sign that a locked row has no button to press.
    EXPECT_NE(Run("tap " + Cell(4) + "/BuyButton"), "");
    EXPECT_FALSE(Views()->BuyBoosterPanelView->IsShowing());
    // Gem prices keep their button open on purple.
    ASSERT_EQ(Run("tap " + Cell(2) + "/BuyButton\nwait 0.5"), "");
    EXPECT_TRUE(Views()->BuyBoosterPanelView->BuyButton->interactable());
    EXPECT_EQ(Views()->BuyBoosterPanelView->BuyButtonBackground->sprite().name, "button_purple_2");
    EXPECT_EQ(Views()->BuyBoosterPanelView->DescriptionText->text(), "Halves cooking times for 1 hours.");
    EXPECT_EQ(Views()->BuyBoosterPanelView->BuyCurrencyAmountText->text(), "30");
    Commit();
    // Opening the confirmation spends nothing, so all 500 gems are still there.
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "500");
    EXPECT_TRUE(stats.empty());
}

// A magic-powder booster shows what the player owns, and the amount follows the purchase at once.
TEST_F(BoosterPanelTest, TheOwnedMagicPowderFollowsAPurchase) {
    Open("diner_level = 1, user_gem = 25, user_magic_powder = 3");
    OpenTab();
    auto& powder = Element(1);
    EXPECT_TRUE(powder.BoosterOwnedText->gameObject()->activeSelf());
    EXPECT_EQ(powder.BoosterOwnedText->text(), "Owned: 3");
    EXPECT_EQ(powder.BoosterDescriptionText->text(), "Get 5 magic powder.");
    ASSERT_EQ(Buy(1), "");
    // Read from the row that was already open: 3 owned and 5 bought make 8, with no reopening of
    // the tab.
    EXPECT_EQ(powder.BoosterOwnedText->text(), "Owned: 8");
    EXPECT_TRUE(Views()->EarnPanelView->IsShowing());
    EXPECT_FALSE(Views()->BuyBoosterPanelView->IsShowing());
    EXPECT_TRUE(Views()->BoosterPanelView->IsShowing());
    Commit();
    // The price is 10 gems, so 25 become 15.
    EXPECT_EQ(Stored("SELECT user_gem || ':' || user_magic_powder FROM user_data"), "15:8");
}

// Booster 3 at level 6, its group made of a buff and gems: spent once, the whole group granted, only the buff shown.
TEST_F(BoosterPanelTest, APurchaseSpendsOnceGrantsTheWholeGroupAndShowsItsFirstReward) {
    // The second argument removes the player's stored buff 1, so the time checked at the end can
    // come only from this purchase.
    Open("diner_level = 6, user_gem = 100", "DELETE FROM user_buff WHERE buff_id = 1;");
    // Moves one more reward into group 23 to give it two entries; the assertion below makes sure
    // that both are there.
    for (const auto& reward : service->RewardList())
        if (reward->RewardId() == 32) reward->SetRewardGroup(23);
    ASSERT_EQ(service->GetRewardList(23).size(), 2u);
    OpenTab();
    ASSERT_EQ(Buy(3), "");
    // A second tap that still arrives finds the confirmation gone.
    Views()->BuyBoosterPanelView->OnBuyButtonClick();
    // One entry for two presses shows that the second bought nothing. The number after the equals
    // sign matches the player's level.
    EXPECT_EQ(stats, std::vector<std::string>{"buy_booster_3=6"});
    auto& popup = *Views()->EarnPanelView;
    EXPECT_TRUE(popup.OtherObject->activeSelf());
    EXPECT_TRUE(popup.BuffIcon->gameObject()->activeSelf());
    EXPECT_FALSE(popup.RewardGrid->activeSelf());
    ASSERT_EQ(Run("tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5"), "");
    EXPECT_TRUE(Views()->BoosterPanelView->IsShowing());
    Commit();
    // The balance is net: the price goes out and the gems in the group come in, which together
    // takes 30 from the 100.
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "70");
    // Two hours are 7200 seconds; the bound leaves one second for the time that runs down before
    // the check.
    EXPECT_EQ(Stored("SELECT remain_time >= 7199 FROM user_buff WHERE buff_id = 1"), "1");
}

TEST_F(BoosterPanelTest, AGemShortfallOffersGemsAndChangesNothing) {
    // Five gems do not cover the price of 10.
    Open("diner_level = 1, user_gem = 5, user_magic_powder = 3");
    OpenTab();
    ASSERT_EQ(Buy(1), "");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    // The confirmation stays open beneath the offer, so the player can return to it.
    EXPECT_TRUE(Views()->BuyBoosterPanelView->IsShowing());
    EXPECT_TRUE(stats.empty());
    Commit();
    EXPECT_EQ(Stored("SELECT user_gem || ':' || user_magic_powder FROM user_data"), "5:3");
}

// The back key closes the confirmation first, then the tab, which hands the main screen back to the kitchen.
TEST_F(BoosterPanelTest, TheBackKeyClosesTheConfirmationThenTheTab) {
    Open("diner_level = 1");
    OpenTab();
    ASSERT_EQ(Run("tap " + Cell(1) + "/BuyButton\nwait 0.5\nback\nwait 0.3"), "");
    EXPECT_FALSE(Views()->BuyBoosterPanelView->IsShowing());
    EXPECT_TRUE(Views()->BoosterPanelView->IsShowing());
    // The second press finds no confirmation any more and so reaches the tab.
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    EXPECT_FALSE(Views()->BoosterPanelView->IsShowing());
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "Kitchen");
}

}  // namespace
