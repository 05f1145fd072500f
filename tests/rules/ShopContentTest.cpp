#include <gtest/gtest.h>

#include <tuple>

#include "rules/ShopContent.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using namespace ZUV::Business;
using ZUV::Services::ContentList;
using ZUV::Services::ShopContent;
using ZUV::Testing::Row;

// Event 1 sells product 10 at the event step and product 11 at another step; event 2 sells 12.
class ShopContentTest : public ::testing::Test {
protected:
    ShopContentTest() {
        for (const auto& [id, eventId, product, step] :
             {std::tuple{1, 1, 10, 6}, std::tuple{2, 1, 11, 3}, std::tuple{3, 2, 12, 6}}) {
            packs.push_back(Row<EventPackConfig>([&](EventPackConfig& row) {
                row.SetEventPackConfigId(id);
                row.SetEventId(eventId);
                row.SetStoreProductId(product);
                row.SetCurrentStarterPackConfigId(step);
            }));
        }
        for (const auto& [id, group, sku] : {std::tuple{10, 100, "pack.a"}, std::tuple{11, 110, "pack.b"},
                                             std::tuple{12, 120, "pack.c"}}) {
            products.push_back(Row<StoreProduct>([&](StoreProduct& row) {
                row.SetStoreProductId(id);
                row.SetRewardGroup(group);
                row.SetSku(sku);
            }));
        }
        for (const auto& [group, type, reference] : {std::tuple{100, "Gem", 0}, std::tuple{110, "Tool", 5},
                                                     std::tuple{110, "Customization", 9}, std::tuple{120, "Tool", 7}}) {
            rewards.push_back(Row<Reward>([&](Reward& row) {
                row.SetRewardGroup(group);
                row.SetRewardType(type);
                row.SetRewardReferenceId(reference);
            }));
        }
    }

    static Tool EventTool(int id, int eventId) {
        Tool tool;
        tool.SetToolId(id);
        tool.SetUnlockType("Event");
        tool.SetUnlockReferenceId(eventId);
        return tool;
    }

    ContentList<EventPackConfig> packs;
    ContentList<StoreProduct> products;
    ContentList<Reward> rewards;
};

TEST_F(ShopContentTest, EventPacksAreTheEventsRowsAtTheEventStep) {
    EXPECT_EQ(ShopContent::GetEventPackConfigList(packs, 1), (ContentList<EventPackConfig>{packs[0]}));
    EXPECT_TRUE(ShopContent::GetEventPackConfigList(packs, 3).empty());
}

TEST_F(ShopContentTest, EventPackItemsComeFromPacksOfAnyStep) {
    EXPECT_TRUE(ShopContent::IsEventPackTool(packs, products, rewards, EventTool(5, 1)));
    EXPECT_FALSE(ShopContent::IsEventPackTool(packs, products, rewards, EventTool(5, 2))) << "another event's tool";
    EXPECT_FALSE(ShopContent::IsEventPackTool(packs, products, rewards, EventTool(7, 1)));
    EXPECT_TRUE(ShopContent::IsEventPackTool(packs, products, rewards, EventTool(7, 2)));

    Customization item;
    item.SetCustomizationId(9);
    item.SetUnlockEventId(1);
    EXPECT_TRUE(ShopContent::IsEventPackCustomization(packs, products, rewards, item));
    item.SetCustomizationId(5);
    EXPECT_FALSE(ShopContent::IsEventPackCustomization(packs, products, rewards, item))
        << "a tool reward with the same id is no customization";
}

TEST_F(ShopContentTest, ProductLookupsTakeTheFirstMatch) {
    products.push_back(Row<StoreProduct>([](StoreProduct& row) {
        row.SetStoreProductId(13);
        row.SetSku("pack.a");
    }));
    EXPECT_EQ(ShopContent::GetStoreProductBySku(products, "pack.a"), products[0]);
    EXPECT_EQ(ShopContent::GetStoreProductBySku(products, "pack.z"), nullptr);
    EXPECT_EQ(ShopContent::GetStoreProduct(products, 12), products[2]);
}

}  // namespace
