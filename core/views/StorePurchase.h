#pragma once
#include <memory>

namespace ZUV::Business {
class StoreProduct;
}

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// Buying a store product from a screen.
namespace StorePurchase {

// A product priced in a game currency is paid and granted at once, once the player can pay. One
// priced in real money goes to the platform's store, whose delivery grants it later; a store
// that cannot sell says so with an alert.
void Buy(Managers::ViewManager& viewManager, const std::shared_ptr<Business::StoreProduct>& storeProduct);

}  // namespace StorePurchase

}  // namespace ZUV::Views
