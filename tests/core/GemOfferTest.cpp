/*
 * Follows a purchase in gems: the check before spending, the offer panel it opens when gems are
 * short, and the offer cell whose buy button takes the price and grants the rewards. The view
 * manager and the user service come from the fixture's base and work on the same user data, so the
 * tests act through the views and read the balances back from the service. Each test starts with
 * 10 gems and 1000 coins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/dialogs/NotEnoughGemElementView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/services/SceneService.h"
#include "core/views/ViewManager.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "menus/EarnPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Managers::ViewManager;

class GemOfferTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        // Has to come first, since the root and the service used below are set up by the base.
        UserServiceFixture::SetUp();
        manager = Root()->ViewManager.Get();
        Tavlek::RegisterSceneService(manager);
        service->UserData()->SetUserGem(10);
        service->UserData()->SetUserCoin(1000);
    }
    ZUV::Business::UserData& Data() { return *service->UserData(); }

    ViewManager* manager = nullptr;
};

TEST_F(GemOfferTest, SpendingIsGatedAndOnlyGemsOpenTheOffers) {
    struct Case {
        const char* currency;
        int amount;
        bool callbackRuns;
        bool offersOpen;
    };
    // The limit is inclusive: 10 of 10 gems pass and 11 do not. Missing coins stop the callback as
    // well, but open no offers.
    const Case cases[] = {
        {"Gem", 10, true, false}, {"Gem", 11, false, true}, {"Coin", 1000, true, false}, {"Coin", 1001, false, false}};
    for (const Case& c : cases) {
        bool ran = false;
        manager->CheckCanSpendCurrency(c.currency, c.amount, [&] { ran = true; });
        EXPECT_EQ(ran, c.callbackRuns) << c.currency << c.amount;
        EXPECT_EQ(manager->NotEnoughGemPanelView->IsShowing(), c.offersOpen) << c.currency << c.amount;
        // Gating never spends.
        EXPECT_EQ(Data().UserGem(), 10);
        EXPECT_EQ(Data().UserCoin(), 1000);
        // Closed again so that the next case does not find the panel still showing.
        if (c.offersOpen) manager->NotEnoughGemPanelView->Close();
    }
}

TEST_F(GemOfferTest, AnOfferInGemsSpendsTheWholePartOfItsPriceAndGrantsItsRewards) {
    auto product = std::make_shared<ZUV::Business::StoreProduct>();
    product->SetIcon("store_coin_pack");
    product->SetPurchaseType("Gem");
    product->SetPurchaseCost(4.99f);
    product->SetRewardGroup(2);  // 300 coins and 5 gems
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    auto* cell = Engine::Resources::Instantiate(ZUV::Views::NotEnoughGemElementView::kResourcePath, canvas)
                     ->GetComponent<ZUV::Views::NotEnoughGemElementView>();
    cell->Init(product);
    EXPECT_EQ(cell->GemAmountText->text(), "300");
    // The label shows the full 4.99, although the purchase below takes only 4 gems.
    EXPECT_EQ(cell->BuyIAPText->text(), Engine::Format(service->GetUIText("USDText"), 4.99f));

    cell->OnBuyButtonClick();
    // 4.99 is cut to 4, not rounded to 5, and the 5 gems of the reward are added: 10 - 4 + 5 = 11.
    EXPECT_EQ(Data().UserGem(), 10 - 4 + 5);
    EXPECT_EQ(Data().UserCoin(), 1300);
    EXPECT_FALSE(manager->NotEnoughGemPanelView->IsShowing());
    // The reward popup shows the two rewards.
    ASSERT_TRUE(manager->EarnPanelView->IsShowing());
    EXPECT_EQ(manager->EarnPanelView->RewardAmountTextList[0]->text() + " " +
                  manager->EarnPanelView->RewardAmountTextList[1]->text(),
              "300 5");
    // Puts the reward popup away before the second purchase is tried.
    manager->EarnPanelView->OnConfirmButtonClick();

    // Short of gems, the offers open again and nothing moves.
    Data().SetUserGem(3);
    cell->OnBuyButtonClick();
    EXPECT_EQ(Data().UserGem(), 3);
    EXPECT_EQ(Data().UserCoin(), 1300);
    EXPECT_TRUE(manager->NotEnoughGemPanelView->IsShowing());
}

TEST_F(GemOfferTest, TheOffersCoverTheShortfallAndABoughtOfferIsCounted) {
    const struct Case {
        int cost;
        std::size_t offers;
    } cases[] = {{60, 1}, {310, 1}, {400, 0}};  // 10 gems held; the store's gem products give 60 and 350
    auto& panel = *manager->NotEnoughGemPanelView;
    // A cost of 60 leaves 50 missing; both products would cover that, yet one offer is shown. A
    // cost of 310 leaves 300, which only the 350 covers, and 400 leaves 390, more than either
    // gives.
    for (const Case& c : cases) {
        manager->CheckCanSpendCurrency("Gem", c.cost, [] {});
        std::size_t shown = 0;
        // Only active cells count, because the panel keeps surplus ones in its list and hides
        // them.
        for (const auto& cell : panel.ElementList()) shown += cell->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.offers) << c.cost;
        panel.Close();
    }
    // Raises the balance first, as the purchase below lowers it by 50, more than the 10 gems held
    // at the start.
    Data().SetUserGem(100);
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    auto* cell = Engine::Resources::Instantiate(ZUV::Views::NotEnoughGemElementView::kResourcePath, canvas)
                     ->GetComponent<ZUV::Views::NotEnoughGemElementView>();
    cell->Init(service->GetStoreProduct(3));
    cell->OnBuyButtonClick();
    // The purchase is counted in the user's own record for product 3, apart from the change in
    // gems.
    EXPECT_EQ(service->GetUserStoreProduct(3)->PurchaseCount(), 1);
    EXPECT_EQ(Data().UserGem(), 50);
}

}  // namespace
