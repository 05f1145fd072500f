/*
 * Looks up shop and store rows in lists supplied by the caller, and decides whether an item is
 * part of an event's packs. Lookups by id or sku give the first match or an empty pointer, and the
 * list lookups gather all matches. The pack check joins three tables: a pack of the event names a
 * store product, the product names a reward group, and a reward row of that group names the item.
 */
#include "rules/ShopContent.h"

#include "data/business/Vocabularies.h"
#include "rules/ProgressionContent.h"

namespace ZUV::Services {

using namespace Business;

std::shared_ptr<ShopSlot> ShopContent::GetShopSlot(const ContentList<ShopSlot>& slots, int slot) {
    return FirstWhere(slots, [&](const ShopSlot& row) { return row.Slot() == slot; });
}

std::shared_ptr<ShopBuyConfig> ShopContent::GetShopBuyConfig(const ContentList<ShopBuyConfig>& offers,
                                                             int shopBuyConfigId) {
    return FirstWhere(offers, [&](const ShopBuyConfig& row) { return row.ShopBuyConfigId() == shopBuyConfigId; });
}

std::shared_ptr<ShopGacha> ShopContent::GetShopGacha(const ContentList<ShopGacha>& gachas, int shopGachaId) {
    return FirstWhere(gachas, [&](const ShopGacha& row) { return row.ShopGachaId() == shopGachaId; });
}

std::shared_ptr<StoreProduct> ShopContent::GetStoreProduct(const ContentList<StoreProduct>& products,
                                                           int storeProductId) {
    return FirstWhere(products, [&](const StoreProduct& row) { return row.StoreProductId() == storeProductId; });
}

// The sku is compared as an exact, case-sensitive string, so a difference in case or a stray space
// finds nothing.
std::shared_ptr<StoreProduct> ShopContent::GetStoreProductBySku(const ContentList<StoreProduct>& products,
                                                                const std::string& sku) {
    return FirstWhere(products, [&](const StoreProduct& row) { return row.Sku() == sku; });
}

ContentList<ShopMatchReward> ShopContent::GetShopMatchRewardList(const ContentList<ShopMatchReward>& rewards,
                                                                 int shopMatchId) {
    return AllWhere(rewards, [&](const ShopMatchReward& row) { return row.ShopMatchId() == shopMatchId; });
}

ContentList<EventPackConfig> ShopContent::GetEventPackConfigList(const ContentList<EventPackConfig>& packs,
                                                                 int eventId) {
    // Packs of the same event at other starter-pack steps are left out here, although
    // IsEventPackItem does count them.
    return AllWhere(packs, [&](const EventPackConfig& row) {
        return row.EventId() == eventId && row.CurrentStarterPackConfigId() == EventPackStarterPackConfigId;
    });
}

// The tool's unlock reference id serves as the event id for the search.
bool ShopContent::IsEventPackTool(const ContentList<EventPackConfig>& packs, const ContentList<StoreProduct>& products,
                                  const ContentList<Reward>& rewards, const Tool& tool) {
    return IsEventPackItem(packs, products, rewards, tool.UnlockReferenceId(), RewardType::Tool, tool.ToolId());
}

bool ShopContent::IsEventPackCustomization(const ContentList<EventPackConfig>& packs,
                                           const ContentList<StoreProduct>& products,
                                           const ContentList<Reward>& rewards, const Customization& customization) {
    // The reward type goes along with the id, so that a tool reward with the same number is not
    // taken for this customization.
    return IsEventPackItem(packs, products, rewards, customization.UnlockEventId(), RewardType::Customization,
                           customization.CustomizationId());
}

// For event 3 and tool 12, a pack of event 3 may name product 20, whose reward group is 7; the
// answer is true if group 7 has a Tool row with reference id 12. The search stops at the first
// such row.
bool ShopContent::IsEventPackItem(const ContentList<EventPackConfig>& packs, const ContentList<StoreProduct>& products,
                                  const ContentList<Reward>& rewards, int eventId, const std::string& rewardType,
                                  int itemId) {
    for (const auto& pack : packs) {
        if (pack->EventId() != eventId) continue;
        const auto product = GetStoreProduct(products, pack->StoreProductId());
        // A pack whose product row is absent is skipped rather than ending the search, so a later
        // pack of the event can still match.
        if (!product) continue;
        for (const auto& reward : ProgressionContent::GetRewardList(rewards, product->RewardGroup())) {
            if (reward->RewardType() == rewardType && reward->RewardReferenceId() == itemId) return true;
        }
    }
    return false;
}

}  // namespace ZUV::Services
