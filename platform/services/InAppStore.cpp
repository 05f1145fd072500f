#include "platform/services/InAppStore.h"

#include "platform/Application.h"

namespace Engine {

void LocalInAppStore::Purchase(const std::string& sku) {
    Application::Post([this, alive = std::weak_ptr<bool>(alive_), sku] {
        if (!alive.lock()) return;
        if (developerSwitch_) PurchaseDelivered.Invoke(sku);
        else PurchaseFailed.Invoke(sku, kUnavailable);
    });
}

}  // namespace Engine
