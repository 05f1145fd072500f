/*
 * Plays the reward popup from real taps: the gem box in the kitchen, then a coin purchase and a
 * video offer in the shop. Each journey follows the same path: the tap grants the reward, the
 * popup shows it, and confirm closes the popup and hands the screen back. The stored totals are
 * read both while the popup is open and after confirm, so a grant that came late or came twice
 * would show. SetUp has to skip the tutorial first, because the journeys start from a free main
 * screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/GameOverlayView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserShopSlot.h"
#include "menus/EarnPanelView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanelView.h"
#include "shop/ShopSlotPanelView.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

constexpr const char* kConfirm = "Canvas/EarnPanelView/Content/ConfirmButton";
constexpr const char* kGemBox = "MapView/KitchenContainer/CollectGemAnimator";

// Grants reached by taps on the real start-up, each followed by the reward popup.
class EarnPanelJourneyTest : public ZuvTest::KitchenFixture {
protected:
    // A player past the tutorial, whose main screen and back key are free.
    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished';");
    }
    ZUV::Views::EarnPanelView& Panel() { return *Views()->EarnPanelView; }
    std::string SlotText(int slot) { return Panel().RewardTypeTextList[static_cast<std::size_t>(slot)]->text(); }
    std::string SlotAmount(int slot) { return Panel().RewardAmountTextList[static_cast<std::size_t>(slot)]->text(); }
    bool Blocked() { return Views()->GameOverlayView->UIBlockerOverlay->activeSelf(); }
    // What a second connection reads once the game has committed.
    std::string Committed(const std::string& sql) {
        // The commit has to come before the read, since another connection sees only committed
        // rows and would otherwise return the total from before the grant.
        Commit();
        return Stored(sql);
    }
    // Puts the offer into slot 1 before the shop is shown and filled. The id and the config object
    // are set by separate calls and have to name the same offer. Clearing the purchased flag lets
    // the second case reuse the slot that the first one sold.
    void OpenShopWithOffer(int offerId) {
        auto& slot = *service->GetUserShopSlot(1);
        slot.SetIsUnlocked(true);
        slot.SetShopBuyConfigId(offerId);
        slot.SetShopBuyConfig(service->GetShopBuyConfig(offerId));
        slot.SetPurchased(false);
        Views()->ShopPanelView->Show(true);
        Views()->ShopPanelView->Init();
        Frames(30);
    }
    static std::string SlotButton() { return "Canvas/ShopPanelView/Content/ScrollView/ElementGrid/ShopBuyElement1/Body/BuyButton"; }
    std::string Stock(int ingredientId) {
        return Committed("SELECT quantity FROM user_ingredient WHERE ingredient_id = " + std::to_string(ingredientId));
    }
};

TEST_F(EarnPanelJourneyTest, TheGemBoxGrantsOnceThenShowsTheGemsAndConfirmGivesTheKitchenBack) {
    const int gems = service->UserData()->UserGem();
    const int passive = service->UserData()->PassiveGem();
    // With nothing in the box, the sums below would hold even if the tap granted nothing.
    ASSERT_GT(passive, 0);
    ASSERT_EQ(Run(std::string("tap ") + kGemBox), "");
    Engine::Application::RunFor(2);
    ASSERT_TRUE(Panel().IsShowing());
    // One gem reads the singular key, two or more the plural.
    EXPECT_EQ(SlotText(0), service->GetUIText(passive < 2 ? "GemText" : "GemsText"));
    EXPECT_EQ(SlotAmount(0), std::to_string(passive));
    // The total is already stored while the popup is open, so the grant does not wait for confirm.
    EXPECT_EQ(Committed("SELECT user_gem FROM user_data"), std::to_string(gems + passive));

    ASSERT_EQ(Run(std::string("tap ") + kConfirm + "\nwait 1"), "");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Views()->HasDisplayPanel());
    // With 10 gems and 3 in the box both reads give 13; a second grant on confirm would give 16.
    EXPECT_EQ(Committed("SELECT user_gem FROM user_data"), std::to_string(gems + passive)) << "granted once";
    // The kitchen takes taps again: the main screen's shop button is not covered.
    EXPECT_EQ(Run("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/ShopButton\nwait 0.5"), "");
}

TEST_F(EarnPanelJourneyTest, AShopPurchaseAndAVideoOfferEachGrantOnceThenShowTheIngredient) {
    const struct {
        const char* name;
        int offerId;
        int ingredientId;
        int quantity;
        const char* buy;  // the confirmation's button, then how long to wait for the grant
    } cases[] = {
        {"coins", 1, 101, 3, "tap Canvas/ShopSlotPanelView/Content/BuyButton\nwait 0.5"},
        {"a video", 6, 201, 2, "tap Canvas/ShopSlotPanelView/Content/VideoButton\nwait 10"},
    };
    // The two cases together must spend exactly 60 of these coins, which the last check reads as
    // 40 left.
    service->UserData()->SetUserCoin(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each round, so that the comparison covers this case's grant alone.
        const int before = std::stoi(Stock(c.ingredientId));
        OpenShopWithOffer(c.offerId);
        ASSERT_EQ(Run("tap " + SlotButton() + "\nwait 0.5\n" + c.buy), "");
        ASSERT_TRUE(Panel().IsShowing());
        EXPECT_FALSE(Views()->ShopSlotPanelView->IsShowing());
        EXPECT_EQ(SlotText(0), service->GetUIText(service->GetIngredient(c.ingredientId)->IngredientType() + "Text"));
        EXPECT_EQ(SlotAmount(0), std::to_string(c.quantity));
        EXPECT_EQ(Stock(c.ingredientId), std::to_string(before + c.quantity));

        ASSERT_EQ(Run(std::string("tap ") + kConfirm + "\nwait 0.5"), "");
        EXPECT_FALSE(Panel().IsShowing());
        EXPECT_FALSE(Blocked());
        EXPECT_TRUE(Views()->ShopPanelView->IsShowing()) << "back in the shop";
        EXPECT_EQ(Stock(c.ingredientId), std::to_string(before + c.quantity)) << "granted once";
        // The sold slot answers its tap and opens nothing.
        EXPECT_EQ(Run("tap " + SlotButton() + "\nwait 0.5"), "");
        EXPECT_FALSE(Views()->ShopSlotPanelView->IsShowing());
        // The next round opens the shop again with another offer, so it has to be closed here.
        Views()->ShopPanelView->Close();
    }
    EXPECT_EQ(Committed("SELECT user_coin FROM user_data"), "40");
}

}  // namespace
