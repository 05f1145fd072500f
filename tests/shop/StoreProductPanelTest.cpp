/*
 * Drives the store panel on a started game and checks what it lists, what it charges and where a
 * purchase goes. Tests open it through Open, read the visible products with Listed and tap the
 * button paths built by BuyButton. Product settings are changed on the service's own objects,
 * before the panel is opened or the button tapped. StoreAspectTest reuses the same fixture with
 * screen sizes as parameters, and the shared TearDown puts the size back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/services/SC.h"
#include "core/views/ViewManager.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "menus/EarnPanelView.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/services/InAppStore.h"
#include "platform/ui/Text.h"
#include "shop/StoreProductBundleElementView.h"
#include "shop/StoreProductElementView.h"
#include "shop/StoreProductPanelView.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;
using ZUV::Views::StoreProductElementView;

const std::string kList = "Canvas/StoreProductPanelView/Content/ScrollView/List/";

// The argument is the product's id, not its place in the list: BuyButton(3) ends in
// "ElementGrid/StoreProduct3/Face/BuyButton" wherever product 3 is sorted. Bundles are not reached
// this way by these tests.
std::string BuyButton(int storeProductId) {
    return kList + "ElementGrid/StoreProduct" + std::to_string(storeProductId) + "/Face/BuyButton";
}

// The store on the real start-up, opened through its view-manager field and driven by taps.
class StoreProductPanelTest : public ZuvTest::KitchenFixture {
protected:
    void TearDown() override {
        // The screen size is static state, so a shape set by one test would carry over into the
        // next without this reset.
        Engine::Screen::SetSize(1080, 1920);
        KitchenFixture::TearDown();
    }
    // Shows the panel, fills it, then runs 15 frames so that it can take taps. The returned
    // pointer is borrowed from the view manager and must not be deleted.
    ZUV::Views::StoreProductPanelView* Open() {
        auto* panel = Views()->StoreProductPanelView.Get();
        panel->Show(true);
        panel->Init("Store");
        Frames(15);
        return panel;
    }
    // The ids of the products and bundles the store shows, in their order.
    std::vector<int> Listed() {
        // Hidden elements stay in the lists, so only active ones are collected. Bundles are
        // appended after the products, which is why id 4 comes last in the expected lists whatever
        // its order value is.
        std::vector<int> ids;
        for (const auto& element : Views()->StoreProductPanelView->ElementList())
            if (element->gameObject()->activeSelf()) ids.push_back(element->StoreProduct()->StoreProductId());
        for (const auto& element : Views()->StoreProductPanelView->BundleElementList())
            if (element->gameObject()->activeSelf()) ids.push_back(element->StoreProduct()->StoreProductId());
        return ids;
    }
};

TEST_F(StoreProductPanelTest, AGemPricedProductIsPaidAndGrantedAtOnceOnceThePlayerCanPay) {
    auto* panel = Open();
    // The sums below build on this start balance, so a changed default stops the test here.
    ASSERT_EQ(service->UserData()->UserGem(), 30);
    const int coins = service->UserData()->UserCoin();

    // 50 gems for 5000 coins: short of gems, the gem offers open and nothing changes.
    ASSERT_EQ(Run("tap " + BuyButton(3) + "\nframes 15\n"), "");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    EXPECT_EQ(service->UserData()->UserGem(), 30);
    // The notice is closed first, as the next tap is meant for the store beneath it.
    Views()->NotEnoughGemPanelView->Close();

    // A price of 50.9 gems is paid as 50.
    service->GetStoreProduct(3)->SetPurchaseCost(50.9f);
    // 30 + 30 gems make 60, and paying 50 leaves the 10 expected below. Rounding 50.9 up to 51
    // would leave 9, so the balance tells cutting from rounding.
    service->EarnGem(30);
    ASSERT_EQ(Run("tap " + BuyButton(3) + "\nframes 5\n"), "");
    EXPECT_TRUE(panel->IsShowing());
    ASSERT_TRUE(Views()->EarnPanelView->IsShowing()) << "the reward popup tells the coins";
    EXPECT_EQ(Views()->EarnPanelView->RewardAmountTextList[0]->text(), "5000");
    // The reward popup has to be confirmed before the store is in front again.
    ASSERT_EQ(Run("tap Canvas/EarnPanelView/Content/ConfirmButton\nframes 5\n"), "");
    EXPECT_TRUE(panel->IsShowing()) << "back in the store";
    // The purchase is made in memory; the commit brings it to the rows that the two queries read.
    Commit();
    EXPECT_EQ(Stored("SELECT user_gem || ':' || user_coin FROM user_data"), "10:" + std::to_string(coins + 5000));
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = 3"), "1");
}

TEST_F(StoreProductPanelTest, ARealMoneyProductGoesToThePlatformStoreOrIsRefusedWithAnAlert) {
    std::vector<std::string> delivered;
    auto store = Tavlek::SC::Resolve<Engine::IInAppStore>();
    // The handler writes into a local vector by reference, so the vector has to live as long as
    // deliveries can arrive.
    store->PurchaseDelivered.Subscribe([&](const std::string& sku) { delivered.push_back(sku); });
    Open();
    ASSERT_EQ(Run("tap " + BuyButton(1) + "\nframes 2\n"), "");
    // Product 1 is known to the platform store by this SKU; its delivery raises no alert.
    EXPECT_EQ(delivered, std::vector<std::string>{"zuv.gem.small"});
    EXPECT_FALSE(Views()->AlertPanelView->IsShowing());

    Tavlek::SC::RegisterSingleton<Engine::IInAppStore>(std::make_shared<Engine::LocalInAppStore>(false));
    // Read after the first purchase, so the gems granted for product 1 are already in the balance
    // that the refusal must leave alone.
    const int gems = service->UserData()->UserGem();
    ASSERT_EQ(Run("tap " + BuyButton(2) + "\nframes 15\n"), "");
    ASSERT_TRUE(Views()->AlertPanelView->IsShowing());
    EXPECT_EQ(Views()->AlertPanelView->AlertText->text(), "Purchases are not available right now.");
    // The notice lies above the store: its confirm button takes the tap.
    EXPECT_EQ(Run("tap Canvas/AlertPanelView/Content/ConfirmButton\n"), "");
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(service->UserData()->UserGem(), gems);
    Commit();
    // Both counts come back as one string, product 1 before product 2, so a single comparison
    // covers the granted and the refused purchase.
    EXPECT_EQ(Stored("SELECT group_concat(purchase_count) FROM user_store_product WHERE store_product_id IN (1, 2)"),
              "1,0")
        << "the delivered product is granted, the refused one is not";
    Tavlek::SC::RegisterSingleton<Engine::IInAppStore>(store);
}

TEST_F(StoreProductPanelTest, ProductsKeepTheirOrderTableOrderBreakingTiesAndReopeningAddsNone) {
    service->GetStoreProduct(3)->SetOrder(1);  // ties with product 1, which comes first in the table
    Open();
    // Product 3 now shares order 1 with product 1 and follows it by table position, which puts it
    // ahead of product 2.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 2, 4}));
    const auto& prices = Views()->StoreProductPanelView->ElementList();
    EXPECT_EQ(prices[0]->BuyIAPText->text(), "$0.99");
    // Index 1 is product 3 because the element list follows the sorted order, not the ids.
    EXPECT_EQ(prices[1]->BuyIAPText->text(), "50 Gems") << "a gem price is an amount of gems";
    EXPECT_EQ(Views()->StoreProductPanelView->StoreTitleText->text(), "Store");
    Views()->StoreProductPanelView->Close();
    Open();
    // Opening again fills the same panel a second time; elements added instead of reused would
    // show up as repeated ids.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 2, 4}));
}

struct AspectCase {
    // Becomes part of the generated test name, where GoogleTest accepts only letters, digits and
    // underscores, and it must differ between cases. That is why the ratios are spelled as 0_5 and
    // 0_6.
    const char* name;
    int width, height;
    // The ids expected before the show-all button is tapped, in the order Listed gives them.
    std::vector<int> listed;
};

class StoreAspectTest : public StoreProductPanelTest, public ::testing::WithParamInterface<AspectCase> {};

// Product 1 is for phones only, product 2 and the bundle for tablets only.
TEST_P(StoreAspectTest, TheScreensShapePicksTheProductsUntilShowAll) {
    const AspectCase& c = GetParam();
    // Each setter switches off one kind of screen. Product 3 keeps both and so appears in every
    // case, while 1 stands for phones and 2 and 4 for tablets.
    service->GetStoreProduct(1)->SetIPadShow(false);
    service->GetStoreProduct(2)->SetIPhoneShow(false);
    service->GetStoreProduct(4)->SetIPhoneShow(false);
    // The shape is set before the panel opens, so the first listing already follows it.
    Engine::Screen::SetSize(c.width, c.height);
    Open();
    EXPECT_EQ(Listed(), c.listed);
    ASSERT_EQ(Run("tap Canvas/StoreProductPanelView/Content/ShowAllButton\n"), "");
    // Showing all ignores the screen flags but keeps the order, and the button goes away because
    // there is nothing left to reveal.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(Active("Canvas/StoreProductPanelView/Content/ShowAllButton"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoreAspectTest,
                         ::testing::Values(AspectCase{"phone_0_5", 1000, 2000, {1, 3}},
                                           AspectCase{"just_below_0_6", 1199, 2000, {1, 3}},
                                           AspectCase{"tablet_at_0_6", 1200, 2000, {2, 3, 4}}),
                         ::testing::PrintToStringParamName());

}  // namespace
