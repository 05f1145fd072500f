#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/rules/UserServiceFixture.h"

namespace {

class ShopMatchCheckTest : public ZuvTest::UserServiceFixture {
public:
    ZUV::Business::ShopMatchReward& Reward(int id) {
        for (const auto& row : service->ShopMatchRewardList())
            if (row->ShopMatchRewardId() == id) return *row;
        throw std::out_of_range("no reward " + std::to_string(id));
    }
};

struct MatchCase {
    const char* name;
    std::function<void(ShopMatchCheckTest&)> change;
    const char* warning;  // nothing: the content passes
};

TEST_F(ShopMatchCheckTest, EachFaultOfABoardIsWarnedAndTheShippedBoardsPass) {
    const MatchCase cases[] = {
        {"Shipped", [](ShopMatchCheckTest&) {}, nullptr},
        {"RarityGoesDown", [](ShopMatchCheckTest& t) { t.Reward(7).SetRarity(3); },
         "ShopMatch 2 rarity not ascending order"},
        {"TypeGoesDown", [](ShopMatchCheckTest& t) { t.Reward(9).SetMatchRewardType("Ingredient1"); },
         "ShopMatch 2 MatchRewardType not ascending order"},
        {"FiveTypes",
         [](ShopMatchCheckTest& t) {
             t.Reward(2).SetMatchRewardType("MagicPowder");
             t.Reward(1).SetMatchRewardType("Ingredient4");
         },
         "ShopMatch 1 has more than 4 types of reward"},
        {"FourRewards", [](ShopMatchCheckTest& t) { t.Reward(5).SetShopMatchId(2); },
         "ShopMatch 1 does not have 5 rewards"},
    };
    // Each case keeps the changes of those before it.
    for (const MatchCase& c : cases) {
        c.change(*this);
        log.Clear();
        service->CheckShopMatchReward();
        if (c.warning)
            EXPECT_TRUE(log.Has(Engine::LogType::Warning, c.warning)) << c.name;
        else
            EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << c.name;
    }
}

}  // namespace
