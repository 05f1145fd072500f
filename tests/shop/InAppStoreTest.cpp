/*
 * Checks that a purchase is answered through the store's events in a later frame, never from
 * within Purchase. Each test subscribes first, then purchases, runs one frame and compares what
 * was heard. The first tests build their own LocalInAppStore; the last one takes the store that
 * start-up registered and follows the delivered SKU to its product.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/SC.h"
#include "platform/services/InAppStore.h"
#include "rules/UserService.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::LocalInAppStore;

class InAppStoreTest : public ZuvTest::EngineFixture {
protected:
    // The handlers write one line per answer, with its kind and SKU, so a missing, doubled or
    // wrong answer shows in a single comparison.
    void Watch(LocalInAppStore& store) {
        store.PurchaseDelivered.Subscribe([this](const std::string& sku) { outcomes.push_back("delivered " + sku); });
        store.PurchaseFailed.Subscribe(
            [this](const std::string& sku, const std::string& why) { outcomes.push_back("failed " + sku + ": " + why); });
    }
    std::vector<std::string> outcomes;
};

TEST_F(InAppStoreTest, RealMoneyPurchasesNeedTheDeveloperSwitchAndArriveInALaterFrame) {
    struct Case {
        bool developerSwitch;
        std::string outcome;
    } cases[] = {{false, std::string("failed zuv.gem.small: ") + LocalInAppStore::kUnavailable},
                 {true, "delivered zuv.gem.small"}};
    for (const Case& c : cases) {
        outcomes.clear();
        LocalInAppStore store(c.developerSwitch);
        Watch(store);
        EXPECT_EQ(store.CanPurchase(), c.developerSwitch);
        store.Purchase("zuv.gem.small");
        EXPECT_TRUE(outcomes.empty()) << "never inside the call";
        Frame();
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
    }
}

TEST_F(InAppStoreTest, AStoreGoneBeforeItsAnswerAnswersNothing) {
    auto store = std::make_unique<LocalInAppStore>(true);
    Watch(*store);
    store->Purchase("zuv.weekend");
    // The store goes while its answer is still due; an answer that outlived it would reach
    // outcomes in the frame that follows.
    store.reset();
    Frame();
    EXPECT_TRUE(outcomes.empty());
}

class InAppStoreStartUpTest : public ZuvTest::UserServiceFixture {};

// The delivered SKU names the product the grant looks up.
TEST_F(InAppStoreStartUpTest, StartUpRegistersTheStoreAndItsDeliveryNamesAProduct) {
    std::shared_ptr<Engine::IInAppStore> store;
    ASSERT_TRUE(Tavlek::SC::TryResolve(store));
    ASSERT_TRUE(store);
    std::string delivered;
    store->PurchaseDelivered.Subscribe([&](const std::string& sku) { delivered = sku; });
    // Without the switch the purchase would end in PurchaseFailed, and delivered would stay empty.
    ASSERT_TRUE(store->CanPurchase()) << "the tests' debug build has the developer switch on";
    store->Purchase("zuv.starter.1");
    Frame();
    ASSERT_EQ(delivered, "zuv.starter.1");
    const auto product = service->GetStoreProductBySku(delivered);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->StoreProductId(), 5);
}

}  // namespace
