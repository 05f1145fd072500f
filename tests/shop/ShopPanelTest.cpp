/*
 * Checks the shop panel from the slot list to the stored purchase: offers for coins, gems, a video
 * or nothing, the refresh of the slots and the refill of an empty machine. A test usually writes a
 * slot's row with Offer, opens the shop so that the elements show it, taps the slot and then a
 * button of the confirmation. It reads the outcome from the views, the player's data or the
 * database. The slot rows outlive a closed shop, so tests that loop set them anew in each round.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/dialogs/NotEnoughGemPanelView.h"
#include "data/DateTime.h"
#include "platform/Application.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserShopGacha.h"
#include "data/business/UserShopSlot.h"
#include "menus/EarnPanelView.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopBuyElementView.h"
#include "shop/ShopPanelView.h"
#include "shop/ShopSlotPanelView.h"
#include "rules/TrackEventService.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

constexpr const char* kShop = "Canvas/ShopPanelView/Content/";

// Element names carry the slot number, which starts at 1.
std::string SlotButton(int slot) { return std::string(kShop) + "ScrollView/ElementGrid/ShopBuyElement" + std::to_string(slot) + "/Body/BuyButton"; }

class ShopPanelTest : public ZuvTest::KitchenFixture {
protected:
    ZUV::Views::ShopPanelView& Shop() { return *Views()->ShopPanelView; }
    ZUV::Views::ShopSlotPanelView& Confirmation() { return *Views()->ShopSlotPanelView; }
    // Opens the panel directly, not through the main screen's button; the frames let it settle
    // before a script taps it.
    void OpenShop() {
        Shop().Show(true);
        Shop().Init();
        Frames(30);
    }
    // Slot `slot` offers the configuration row `offerId`, not yet bought.
    ZUV::Business::UserShopSlot& Offer(int slot, int offerId) {
        auto& row = *service->GetUserShopSlot(slot);
        row.SetIsUnlocked(true);
        // The id and the configuration it stands for are set together, so that the row does not
        // name one offer and hold another.
        row.SetShopBuyConfigId(offerId);
        row.SetShopBuyConfig(service->GetShopBuyConfig(offerId));
        // Clears an earlier purchase, so a loop can offer the same slot again. A test that wants a
        // sold slot sets the flag on the returned row afterwards.
        row.SetPurchased(false);
        return row;
    }
    // Slots count from 1 and the list from 0, so slot 1 is element 0.
    ZUV::Views::ShopBuyElementView& Element(int slot) { return *Shop().ElementList()[static_cast<std::size_t>(slot - 1)]; }
};

TEST_F(ShopPanelTest, BuyingAnOfferSpendsItsPriceAddsTheStockAndMarksTheSlotSold) {
    Offer(1, 1);  // 3 beef for 60 coins
    service->UserData()->SetUserCoin(100);
    const int beef = service->GetUserIngredient(101)->Quantity();
    OpenShop();
    // The first tap only opens the confirmation; the second one, on its buy button, spends the
    // coins.
    ASSERT_EQ(Run("tap " + SlotButton(1) + "\nwait 0.5"), "");
    ASSERT_TRUE(Confirmation().IsShowing());
    ASSERT_EQ(Run("tap Canvas/ShopSlotPanelView/Content/BuyButton\nwait 0.5"), "");
    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_TRUE(Element(1).SoldContainer->activeSelf());
    EXPECT_FALSE(Element(1).IngredientContainer->activeSelf());
    // The purchase has to be written out before Stored can read it: 100 - 60 = 40 coins and three
    // more beef.
    Commit();
    EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = 101"), std::to_string(beef + 3));
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "40");
    EXPECT_EQ(Stored("SELECT purchased FROM user_shop_slot WHERE slot = 1"), "1");

    // The reward popup tells the beef; a sold slot and a locked one answer nothing.
    ASSERT_TRUE(Views()->EarnPanelView->IsShowing());
    EXPECT_EQ(Views()->EarnPanelView->RewardAmountTextList[0]->text(), "3");
    // The reward popup is confirmed first, so that the taps after it go to the shop. Run must
    // still return an empty string: tapping a sold or locked slot is no script error, it just
    // opens nothing.
    ASSERT_EQ(Run("tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5\ntap " + SlotButton(1) + "\nwait 0.5\ntap " +
                  SlotButton(3) + "\nwait 0.5"),
              "");
    EXPECT_FALSE(Confirmation().IsShowing());
}

TEST_F(ShopPanelTest, EachSlotShowsItsStateAndTheConfirmationItsFace) {
    // The button the confirmation offers. None means that the tap on the slot must not open it at
    // all.
    enum class Face { None, Buy, Video, Free };
    struct Case {
        const char* name;
        int offerId;  // 0: an open slot without offer; -1: locked
        bool purchased;
        int coins, gems;
        bool shown, locked, onSale, sold;
        const char* price;  // the element's price label, "" when hidden
        Face face;
        // This and the sprite are compared only for Face::Buy; in the other rows their values have
        // no effect.
        bool buyEnabled;
        const char* buySprite;
    } cases[] = {
        {"on sale for coins", 1, false, 100, 0, true, false, true, false, "60", Face::Buy, true, "button_blue_2"},
        {"coins short: grey and disabled", 1, false, 10, 0, true, false, true, false, "60", Face::Buy, false, "button_grey_2"},
        {"gems short: still enabled", 10, false, 0, 0, true, false, true, false, "3", Face::Buy, true, "button_purple_2"},
        {"a video offer", 6, false, 0, 0, true, false, true, false, "", Face::Video, false, ""},
        {"a free offer", 9, false, 0, 0, true, false, true, false, "", Face::Free, false, ""},
        {"sold", 1, true, 100, 0, true, false, false, true, "", Face::None, false, ""},
        {"open without offer", 0, false, 100, 0, true, false, false, false, "", Face::None, false, ""},
        {"locked after an open slot", -1, false, 100, 0, true, true, false, false, "", Face::None, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->UserData()->SetUserCoin(c.coins);
        service->UserData()->SetUserGem(c.gems);
        // All cases share slot 2, so each one has to set whatever the case before it may have left
        // behind.
        auto& slot = *service->GetUserShopSlot(2);
        if (c.offerId > 0) Offer(2, c.offerId).SetPurchased(c.purchased);
        // Must follow Offer, which unlocks the slot. An offerId of 0 or more gives an open slot,
        // and -1 locks it.
        slot.SetIsUnlocked(c.offerId >= 0);
        // Without this the slot would still hold the configuration of the sold case before it and
        // would not be empty.
        if (c.offerId == 0) slot.SetShopBuyConfig(nullptr);
        OpenShop();
        auto& element = Element(2);
        EXPECT_EQ(element.gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(element.LockedContainer->activeSelf(), c.locked);
        EXPECT_EQ(element.IngredientContainer->activeSelf(), c.onSale);
        EXPECT_EQ(element.SoldContainer->activeSelf(), c.sold);
        // The element's button depends on the slot being on sale, not on the player's money. With
        // 10 coins for a price of 60 it still opens the confirmation, where the buy button is the
        // one disabled.
        EXPECT_EQ(element.BuyButton->IsInteractable(), c.onSale);
        if (c.onSale) {
            // A hidden label may still hold an old text, so it is read as empty.
            EXPECT_EQ(element.CurrencyAmountText->gameObject()->activeSelf() ? element.CurrencyAmountText->text() : "", c.price);
        }
        if (c.locked) {
            EXPECT_EQ(element.UnlockDinerLevelText->text(), "Level 1");
        }
        EXPECT_FALSE(Element(4).gameObject()->activeSelf());  // locked behind a locked slot

        // Run in each case, also for sold, empty and locked slots, where the tap must leave the
        // confirmation closed.
        ASSERT_EQ(Run("tap " + SlotButton(2) + "\nwait 0.5"), "");
        EXPECT_EQ(Confirmation().IsShowing(), c.face != Face::None);
        if (c.face != Face::None) {
            EXPECT_EQ(Confirmation().BuyButton->gameObject()->activeSelf(), c.face == Face::Buy);
            EXPECT_EQ(Confirmation().VideoButton->activeSelf(), c.face == Face::Video);
            EXPECT_EQ(Confirmation().FreeButton->activeSelf(), c.face == Face::Free);
            // A face other than None occurs only in cases with an offerId above 0, so the slot has
            // a configuration to read here.
            const int ingredientId = service->GetUserShopSlot(2)->ShopBuyConfig()->IngredientId();
            EXPECT_NE(Confirmation().TitleText->text().find(service->GetOtherText("IngredientName", ingredientId)),
                      std::string::npos)
                << "the title names the ingredient: " << Confirmation().TitleText->text();
            if (c.face == Face::Buy) {
                EXPECT_EQ(Confirmation().BuyButton->IsInteractable(), c.buyEnabled);
                EXPECT_EQ(Confirmation().BuyButtonBackground->sprite().name, c.buySprite);
            }
            // An open confirmation would carry over into the next case and hide whether its tap
            // opened one.
            Confirmation().Close();
        }
        Shop().Close();
    }
}

TEST_F(ShopPanelTest, AGemOfferShortOfGemsOpensTheGemOffersAndAFreeOfferIsBoughtForNothing) {
    Offer(1, 10);  // a mushroom for 3 gems
    Offer(2, 9);   // 2 tomatoes for nothing
    // One gem is short of the price of 3. Unlike with coins, the buy button stays enabled, and
    // tapping it leads to the gem offers.
    service->UserData()->SetUserGem(1);
    const int tomatoes = service->GetUserIngredient(301)->Quantity();
    OpenShop();
    ASSERT_EQ(Run("tap " + SlotButton(1) + "\nwait 0.5\ntap Canvas/ShopSlotPanelView/Content/BuyButton\nwait 0.5"), "");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    // The confirmation stays open beneath the gem offers, so both are closed before the other slot
    // is tapped.
    EXPECT_TRUE(Confirmation().IsShowing());
    Views()->NotEnoughGemPanelView->Close();
    Confirmation().Close();
    ASSERT_EQ(Run("tap " + SlotButton(2) + "\nwait 0.5\ntap Canvas/ShopSlotPanelView/Content/FreeButton\nwait 0.5"), "");
    EXPECT_EQ(service->GetUserIngredient(301)->Quantity(), tomatoes + 2);
    // Still the one gem from the start: neither the failed purchase nor the free one took any.
    EXPECT_EQ(service->UserData()->UserGem(), 1);
    EXPECT_TRUE(Element(2).SoldContainer->activeSelf());
}

TEST_F(ShopPanelTest, AVideoOfferSendsOneWhenItsVideoStartsAndZeroWhenLeftWithout) {
    std::vector<std::string> stats;
    Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
        [&stats](const std::string& name, const std::string* value) { stats.push_back(name + "=" + (value ? *value : "")); });
    Offer(1, 6);
    const int shrimps = service->GetUserIngredient(201)->Quantity();
    OpenShop();
    ASSERT_EQ(Run("tap " + SlotButton(1) + "\nwait 0.5\ntap Canvas/ShopSlotPanelView/Content/CloseButton\nwait 0.5"), "");
    EXPECT_EQ(stats, std::vector<std::string>{"shopbuy_video=0"});
    // The placeholder video pays after its few seconds.
    ASSERT_EQ(Run("tap " + SlotButton(1) + "\nwait 0.5\ntap Canvas/ShopSlotPanelView/Content/VideoButton\nwait 10"), "");
    // The confirmation also closes after the video. Were that reported like leaving without one,
    // the last entry would be a 0.
    EXPECT_EQ(stats.back(), "shopbuy_video=1");
    EXPECT_EQ(service->GetUserIngredient(201)->Quantity(), shrimps + 2);
    EXPECT_TRUE(Element(1).SoldContainer->activeSelf());
    EXPECT_FALSE(Confirmation().IsShowing());
}

TEST_F(ShopPanelTest, ARefreshUnderTheConfirmationClosesItAndChargesNothingUnseen) {
    // The same refresh is tried at two moments: with the confirmation just open, and with its
    // video already running.
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "during the video" : "before the buy");
        Offer(1, video ? 6 : 1);  // shrimps for a video, or 3 beef for 60 coins
        // Far more than the price of 60, so a wrong charge would go through and show in the
        // balance.
        service->UserData()->SetUserCoin(1000);
        OpenShop();
        ASSERT_EQ(Run("tap " + SlotButton(1) + "\nwait 0.5"), "");
        if (video) {
            // Half a second starts the video but does not finish it, so the refresh below falls in
            // the middle.
            ASSERT_EQ(Run("tap Canvas/ShopSlotPanelView/Content/VideoButton\nwait 0.5"), "");
        }
        // All quantities in one string, so that a change to any ingredient shows, not just to the
        // two on offer.
        const std::string before = Stored("SELECT group_concat(quantity) FROM user_ingredient");
        Offer(1, 2);  // the refresh draws another offer for the slot
        EXPECT_FALSE(Confirmation().IsShowing());
        // Long enough for the video to end. Its reward must go neither to the old offer nor to the
        // new one, which also stays unsold.
        ASSERT_EQ(Run("wait 10"), "");
        Commit();
        EXPECT_EQ(service->UserData()->UserCoin(), 1000);
        EXPECT_EQ(Stored("SELECT group_concat(quantity) FROM user_ingredient"), before);
        EXPECT_FALSE(service->GetUserShopSlot(1)->Purchased());
        Shop().Close();
    }
}

TEST_F(ShopPanelTest, TheRefreshRedrawsEveryElementWhenItsCountdownWraps) {
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "after time away" : "while open");
        // Starts out sold, so that the change to an unsold offer proves the redraw.
        Offer(1, 1).SetPurchased(true);
        service->UserData()->SetShopBuyRefreshRemainTime(2);
        OpenShop();
        ASSERT_TRUE(Element(1).SoldContainer->activeSelf());
        if (away) {
            const auto signOut = Tavlek::Data::ParseDateTime("2026-06-01 12:00:00");
            // Three hours and 30 seconds away, 10830 in all, against a countdown of 2 seconds: the
            // refresh falls due during the absence, not while the shop is being watched.
            service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, 3600 * 3 + 30), false);
        } else {
            // Three seconds run past the countdown of 2 while the panel stays open.
            Engine::Application::RunFor(3);
        }
        EXPECT_FALSE(Element(1).SoldContainer->activeSelf());
        EXPECT_TRUE(Element(1).IngredientContainer->activeSelf());
        // The countdown stood at 2 seconds, so an m in its text shows that it has started again
        // from a longer time.
        EXPECT_NE(Shop().ShopBuyRemainTimeText->text().find("m"), std::string::npos) << Shop().ShopBuyRemainTimeText->text();
        Shop().Close();
    }
}

TEST_F(ShopPanelTest, AnEmptyMachineOffersItsRefillForGems) {
    auto& machine = *service->GetUserShopGachaByEventId(0);
    // Set before the shop opens, so that the panel comes up with the refill button in place of the
    // play button.
    machine.SetEnergy(0);
    service->UserData()->SetUserGem(50);
    OpenShop();
    EXPECT_FALSE(Shop().NormalGachaButton->activeSelf());
    EXPECT_TRUE(Shop().NormalRefillEnergyButton->activeSelf());
    EXPECT_TRUE(Shop().NormalGachaRemainTimeText->gameObject()->activeSelf());
    EXPECT_EQ(Shop().NormalGachaEnergyText->color(), (Engine::Color{139 / 255.0f, 0, 0, 1}));
    // The first tap opens the refill box and the second pays in it. The 50 gems become 40, so the
    // refill costs 10.
    ASSERT_EQ(Run(std::string("tap ") + kShop + "NormalGachaBoard/NormalRefillEnergyButton\nwait 1\ntap " + kShop +
                  "RefillContainer/RefillContent/RefillEnergyButton\nwait 0.5"), "");
    EXPECT_EQ(machine.Energy(), machine.MaxEnergy());
    EXPECT_EQ(service->UserData()->UserGem(), 40);
    EXPECT_TRUE(Shop().NormalGachaButton->activeSelf());
    // The box closes by itself after the payment, and the play button is back without reopening
    // the shop.
    EXPECT_FALSE(Shop().RefillContainer->activeSelf());
}

}  // namespace
