#pragma once
#include <memory>
#include <string>

#include "platform/Event.h"
#include "platform/services/LaterFrames.h"

namespace Engine {

// The platform's store for products priced in real money. The outcome of a purchase arrives in
// a later frame, on the main thread.
class IInAppStore {
public:
    virtual ~IInAppStore() = default;

    virtual bool CanPurchase() const = 0;
    virtual void Purchase(const std::string& sku) = 0;

    // The SKU of a delivered product.
    Event<std::string> PurchaseDelivered;
    // The SKU and why it was not delivered.
    Event<std::string, std::string> PurchaseFailed;
};

// The store of a platform without one: nothing priced in real money can be bought, unless the
// developer switch is on, which delivers every purchase.
class LocalInAppStore final : public IInAppStore {
public:
    static constexpr const char* kUnavailable = "purchases are unavailable on this platform";

    explicit LocalInAppStore(bool developerSwitch) : developerSwitch_(developerSwitch) {}

    bool CanPurchase() const override { return developerSwitch_; }
    void Purchase(const std::string& sku) override;

private:
    bool developerSwitch_;
    LaterFrames later_;
};

}  // namespace Engine
