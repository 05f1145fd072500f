/*
 * Declares stateless lookups over shop, store and event-pack rows, all static, with the tables
 * passed in on each call. An id or sku yields one shared row or an empty pointer, while the list
 * lookups yield a list that is empty when nothing matches. The two public event-pack checks differ
 * only in which id and reward type they take from their item, and both hand the search to one
 * private method.
 */
#pragma once
#include <memory>
#include <string>

#include "data/business/Customization.h"
#include "data/business/EventPackConfig.h"
#include "data/business/Reward.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/ShopGacha.h"
#include "data/business/ShopMatchReward.h"
#include "data/business/ShopSlot.h"
#include "data/business/StoreProduct.h"
#include "data/business/Tool.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// What the shop and store rules compute from their content rows alone.
class ShopContent {
public:
    // The offers of an event: its packs whose starter-pack step is the event step.
    static constexpr int EventPackStarterPackConfigId = 6;

    // Matches on the row's slot number, not on its position in the list.
    static std::shared_ptr<Business::ShopSlot> GetShopSlot(const ContentList<Business::ShopSlot>& slots, int slot);
    static std::shared_ptr<Business::ShopBuyConfig> GetShopBuyConfig(const ContentList<Business::ShopBuyConfig>& offers,
                                                                     int shopBuyConfigId);
    static std::shared_ptr<Business::ShopGacha> GetShopGacha(const ContentList<Business::ShopGacha>& gachas,
                                                             int shopGachaId);
    // IsEventPackItem also uses this to get from a pack to its product, so it must keep returning
    // an empty pointer for an unknown id.
    static std::shared_ptr<Business::StoreProduct> GetStoreProduct(const ContentList<Business::StoreProduct>& products,
                                                                   int storeProductId);
    // Finds the same kind of row as GetStoreProduct, but by its text sku instead of its numeric
    // id.
    static std::shared_ptr<Business::StoreProduct> GetStoreProductBySku(
        const ContentList<Business::StoreProduct>& products, const std::string& sku);
    static ContentList<Business::ShopMatchReward> GetShopMatchRewardList(
        const ContentList<Business::ShopMatchReward>& rewards, int shopMatchId);
    // Keeps only packs at step EventPackStarterPackConfigId: a pack of the event at step 5 is
    // dropped, one at step 6 is kept.
    static ContentList<Business::EventPackConfig> GetEventPackConfigList(
        const ContentList<Business::EventPackConfig>& packs, int eventId);

    // Whether a pack of the item's event, at any starter-pack step, holds the item in its
    // product's reward group.
    static bool IsEventPackTool(const ContentList<Business::EventPackConfig>& packs,
                                const ContentList<Business::StoreProduct>& products,
                                const ContentList<Business::Reward>& rewards, const Business::Tool& tool);
    // The event searched for is the customization's unlock event id.
    static bool IsEventPackCustomization(const ContentList<Business::EventPackConfig>& packs,
                                         const ContentList<Business::StoreProduct>& products,
                                         const ContentList<Business::Reward>& rewards,
                                         const Business::Customization& customization);

private:
    // The item id has meaning only together with the reward type, so both must match on the same
    // reward row.
    static bool IsEventPackItem(const ContentList<Business::EventPackConfig>& packs,
                                const ContentList<Business::StoreProduct>& products,
                                const ContentList<Business::Reward>& rewards, int eventId,
                                const std::string& rewardType, int itemId);
};

}  // namespace ZUV::Services
