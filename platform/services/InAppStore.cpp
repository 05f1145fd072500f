#include "platform/services/InAppStore.h"

namespace Engine {

void LocalInAppStore::Purchase(const std::string& sku) {
    later_.Post([this, sku] {
        if (developerSwitch_) PurchaseDelivered.Invoke(sku);
        else PurchaseFailed.Invoke(sku, kUnavailable);
    });
}

}  // namespace Engine
