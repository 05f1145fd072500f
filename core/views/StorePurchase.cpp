/*
 * Routes a purchase by the product's type: "IAP" goes to the platform store, and any other type is
 * treated as the name of a currency to spend. The currency path finishes inside a callback, while
 * the store path here only starts the purchase and grants nothing itself.
 */
#include "core/views/StorePurchase.h"

#include <cstdint>
#include <string>

#include "core/dialogs/AlertPanelView.h"
#include "core/services/SC.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "data/business/StoreProduct.h"
#include "platform/Log.h"
#include "platform/services/InAppStore.h"
#include "rules/UserService.h"

namespace ZUV::Views::StorePurchase {

namespace {

void BuyWithCurrency(Managers::ViewManager& viewManager, const std::shared_ptr<Business::StoreProduct>& product) {
    const std::string currency = product->PurchaseType();
    const auto cost = static_cast<std::int32_t>(product->PurchaseCost());
    // The callback owns a share of the product but holds the view manager by reference, so the
    // manager must outlive it. Cost and currency are fixed beforehand, so the check and the
    // spending use the same figures.
    viewManager.CheckCanSpendCurrency(currency, cost, [&viewManager, product, currency, cost] {
        const auto service = UserServiceCalls::Service();
        // Without a service it stops before anything is spent, counted or granted.
        if (!service) return;
        service->SpendCurrency(currency, cost);
        service->UpdatePurchaseCount(product->StoreProductId());
        service->EarnRewardGroup(product->RewardGroup(), false);
        viewManager.ShowEarnPanel(*product);
    });
}

void ShowUnavailable(Managers::ViewManager& viewManager) {
    if (!viewManager.AlertPanelView) return;
    viewManager.AlertPanelView->Show(true);
    viewManager.AlertPanelView->Init(UserServiceCalls::GetUIText("StoreUnavailableText").value_or(std::string()),
                                     nullptr);
}

}  // namespace

void Buy(Managers::ViewManager& viewManager, const std::shared_ptr<Business::StoreProduct>& storeProduct) {
    if (!storeProduct) return;
    if (storeProduct->PurchaseType() != "IAP") return BuyWithCurrency(viewManager, storeProduct);
    std::shared_ptr<Engine::IInAppStore> store;
    // The null test must come before CanPurchase, which is called through the pointer.
    if (!Tavlek::SC::TryResolve(store) || !store || !store->CanPurchase()) {
        Engine::Log::Warning("store unavailable for " + storeProduct->Sku());
        return ShowUnavailable(viewManager);
    }
    store->Purchase(storeProduct->Sku());
}

}  // namespace ZUV::Views::StorePurchase
