/*
 * Plays the shop rules of the user service through a live service and compares the result with the
 * user database behind it. Starter pack tests write the pack as one colon-joined string, once from
 * memory and once from its table, so that a single comparison covers the whole state. Rows are
 * changed through the service, or replaced by SQL before a new start; reads of the tables after a
 * change made in play follow a Commit, except where the code under test has to commit by itself.
 * The rest covers gem offers, refunds, event packs and weekend packs, the last on a wall clock set
 * to chosen local times.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "platform/Application.h"
#include "platform/WallClock.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/ZoneGuard.h"

namespace {

using ZUV::Business::StoreProduct;

class UserServiceStoreTest : public ZuvTest::ShopFixture {
protected:
    ZUV::Business::UserStarterPack& Pack() { return *service->UserStarterPack(); }
    std::string StoredPack() {
        // Joins the same five fields in the same order as PackState, with the flags as 0 or 1, so
        // the two strings can be compared. The product is missing because it is no column of the
        // row.
        return Stored("SELECT starter_pack_config_id || ':' || action_type || ':' || action_remain_time || ':' || "
                      "purchased || ':' || auto_popup_shown FROM user_starter_pack");
    }
    // Adds a sixth field to those of StoredPack: the id of the attached product, or "-" when the
    // pack has none, as in a cooldown.
    std::string PackState() {
        const auto& pack = Pack();
        return std::to_string(pack.StarterPackConfigId()) + ":" + pack.ActionType() + ":" +
               std::to_string(pack.ActionRemainTime()) + ":" + (pack.Purchased() ? "1" : "0") + ":" +
               (pack.AutoPopupShown() ? "1" : "0") + ":" +
               (pack.StoreProduct() ? std::to_string(pack.StoreProduct()->StoreProductId()) : "-");
    }
    // `values` is one parenthesised row in the column order of the INSERT. `more` is SQL that runs
    // after it, for a case that also needs other tables changed. The old row is deleted first, so
    // the service starts with exactly this pack.
    void StartWithPack(const std::string& values, const std::string& more = "") {
        Commit();
        StartWith("DELETE FROM user_starter_pack; INSERT INTO user_starter_pack (starter_pack_config_id, action_type, "
                  "action_remain_time, purchased, auto_popup_shown) VALUES " + values + ";" + more);
    }
    const StoreProduct& Product(int id) { return *service->GetStoreProduct(id); }
    int Gems() { return service->UserData()->UserGem(); }
};

TEST_F(UserServiceStoreTest, AGemShortfallOffersTheSmallestSufficientProductAndTheLargest) {
    // Four gem products in table order: 100, 550, 1 200 and 6 500 gems.
    service->GetStoreProduct(4)->SetStoreType("Store");
    // Indexed from 0 while product ids start at 1: amounts[1] = 550 goes to product 2.
    const int amounts[] = {100, 550, 1200, 6500};
    for (int i = 0; i < 4; ++i) {
        // Only the first reward of each group is rewritten, and the amounts rise with the id, so
        // the expected lists can be read as sizes.
        const auto reward = service->GetRewardList(Product(i + 1).RewardGroup()).front();
        reward->SetRewardType("Gem");
        reward->SetRewardAmount(amounts[i]);
    }
    const auto ids = [&](int shortfall) {
        std::vector<int> found;
        for (const auto& product : service->GetNotEnoughGemStoreProductList("Gem", shortfall))
            found.push_back(product->StoreProductId());
        return found;
    };
    // 100 is less than 500, so product 2 with 550 is the smallest that suffices; product 4 with 6
    // 500 is added as the largest.
    EXPECT_EQ(ids(500), (std::vector<int>{2, 4}));
    EXPECT_EQ(ids(6000), (std::vector<int>{4})) << "the largest once";
    EXPECT_EQ(ids(7000), std::vector<int>{}) << "above every product";
    EXPECT_EQ(ids(1), (std::vector<int>{1, 4}));

    // A product without rewards never qualifies.
    service->GetStoreProduct(1)->SetRewardGroup(999);
    // Product 1 would be the smallest for a shortfall of 1. Without a reward it is passed over,
    // with a warning, and product 2 takes its place.
    EXPECT_EQ(ids(1), (std::vector<int>{2, 4}));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "store product 1 has no reward"));
}

TEST_F(UserServiceStoreTest, AFirstStartOffersTheFirstStarterPackForItsFullDuration) {
    EXPECT_EQ(PackState(), "1:Active:86400:0:0:5") << "its offer opens by itself once, so it is not shown yet";
    // No Commit comes before this read, so the row has to be in the database before the test body
    // begins.
    EXPECT_EQ(StoredPack(), "1:Active:86400:0:0");
    // One unbought row for every product of the content.
    EXPECT_EQ(Stored("SELECT count(*) || ':' || sum(purchase_count) FROM user_store_product"),
              StoredContent("SELECT count(*) FROM store_product") + ":0");
}

TEST_F(UserServiceStoreTest, TheStartUpMovesTheStarterPackAlongItsChain) {
    // One start per case: `row` and `bought` are what the database holds before it, `expected` is
    // the pack after it. The pack's purchased flag and the product's purchase count are set
    // separately, because either one alone has to count as a sale.
    struct Case {
        const char* name;
        const char* row;       // (config, action, remaining, purchased, auto popup shown)
        const char* bought;    // products bought before
        const char* expected;  // config:action:remaining:purchased:shown:product
    } cases[] = {
        {"a cooldown without a step goes to the comeback step", "(0, 'Cooldown', 0, 0, 1)", "", "6:Cooldown:0:0:1:-"},
        {"a sold pack leads to its yes step", "(2, 'Cooldown', 0, 1, 0)", "", "4:Active:172800:0:1:7"},
        {"a pack whose product sold counts as sold", "(2, 'Cooldown', 0, 0, 0)", "6", "4:Active:172800:0:1:7"},
        {"an unsold pack leads to its no step", "(2, 'Cooldown', 0, 0, 0)", "", "6:Active:86400:0:0:11"},
        {"a next step already bought cools down at once", "(2, 'Cooldown', 0, 1, 0)", "7", "4:Cooldown:0:1:0:-"},
        {"the end of the chain changes nothing", "(4, 'Cooldown', 0, 1, 1)", "", "4:Cooldown:0:1:1:-"},
        {"a running pack gets its product back", "(2, 'Active', 500, 0, 1)", "", "2:Active:500:0:1:6"},
        {"a running pack without a step starts at step 1", "(0, 'Active', 5, 0, 1)", "", "1:Active:86400:0:0:5"},
        {"... or cools down when step 1 sold before", "(0, 'Active', 5, 0, 0)", "5", "1:Cooldown:0:1:0:-"},
        {"a step gone from the content is left alone", "(77, 'Active', 5, 0, 1)", "", "77:Active:5:0:1:-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The IN test yields 1 or 0, so this one statement marks the listed products as bought
        // once and resets the others. An empty list matches no row and sets every count to 0,
        // which keeps one case from leaking into the next.
        StartWithPack(c.row, std::string("UPDATE user_store_product SET purchase_count = store_product_id IN (") +
                                 c.bought + ")");
        EXPECT_EQ(PackState(), c.expected);
        Commit();
        // Cuts the expected text after its last colon, since the product is not stored:
        // "6:Active:86400:0:0:11" becomes "6:Active:86400:0:0:". The colon appended to StoredPack
        // makes up for the one that is kept.
        EXPECT_EQ(StoredPack() + ":", std::string(c.expected).substr(0, std::string(c.expected).rfind(':') + 1));
    }
}

TEST_F(UserServiceStoreTest, BuyingTheStarterPackGrantsItOnceAndRefundsAnOwnedTool) {
    // The pack contains tool 103. Owning it beforehand turns that reward into a refund row,
    // checked below as "Tool:103".
    service->UnlockUserTool(*service->GetUserTool(103), true);
    // Read after the unlock, so that the difference below holds the pack's gems alone.
    const int gems = Gems();
    service->PurchaseUserStarterPack(Product(5));
    service->PurchaseUserStarterPack(Product(5));
    EXPECT_EQ(Gems(), gems + 100) << "granted once";
    EXPECT_EQ(PackState(), "1:Cooldown:0:1:0:-");
    EXPECT_TRUE(service->UserData()->HasUserRefund());
    Commit();
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = 5"), "1");
    EXPECT_EQ(Stored("SELECT group_concat(refund_type || ':' || refund_reference_id) FROM user_refund"), "Tool:103");
    EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = 102"), "5");

    RestartLoaded();
    EXPECT_EQ(PackState(), "2:Active:172800:0:1:6") << "the yes step follows at the next start";
    ASSERT_EQ(service->GetUserRefundList().size(), 1u);
    EXPECT_TRUE(service->UserData()->HasUserRefund()) << "the flag is set again at start-up";
}

TEST_F(UserServiceStoreTest, ARefundPaysTheUnlockPriceOnceAndItsRowIsReused) {
    service->AddToUserRefund("Tool", 103);
    // Held across both payments, so that the second call gets the very refund that has just been
    // paid, although the list no longer offers it.
    auto refund = service->GetUserRefundList().at(0);
    const int gems = Gems();
    service->ApplyUserRefund(*refund);
    service->ApplyUserRefund(*refund);
    EXPECT_EQ(Gems(), gems + 60) << "the tool's price, once";
    EXPECT_FALSE(service->UserData()->HasUserRefund());
    EXPECT_TRUE(service->GetUserRefundList().empty());

    service->AddToUserRefund("Customization", 202);
    // UserRefundList still holds the paid row, while GetUserRefundList was empty a moment ago. A
    // size of 1 after the second refund shows that no row was added.
    ASSERT_EQ(service->UserRefundList().size(), 1u) << "the paid-out row is reused";
    const int coins = service->UserData()->UserCoin();
    service->ApplyUserRefund(*service->UserRefundList().at(0));
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 600);
    Commit();
    // Two refunds were paid, yet one row remains, and its reference id is back at 0.
    EXPECT_EQ(Stored("SELECT count(*) || ':' || refund_type || ':' || refund_reference_id FROM user_refund"), "1::0");
}

TEST_F(UserServiceStoreTest, AnOfferThatRunsOutInPlayIsCommittedAndFollowedAtTheNextStart) {
    auto& pack = Pack();
    pack.SetActionRemainTime(2);
    Tick(1, 3.0f);
    Tick(1, 1.2f);
    EXPECT_EQ(PackState(), "1:Cooldown:0:0:0:-");
    EXPECT_EQ(StoredPack(), "1:Cooldown:0:0:0") << "committed by the time-out itself";
    RestartLoaded();
    // Step 1 ran out unsold here, yet the next start reaches step 2 just as it does after a sale:
    // both branches of step 1 lead there.
    EXPECT_EQ(PackState(), "2:Active:172800:0:1:6");
}

TEST_F(UserServiceStoreTest, TimeAwayTimesTheOfferOutAndAColdStartMovesOnAtOnce) {
    // Each case begins with 1000 seconds left. After 100 away 900 remain; after exactly 1000 the
    // offer is over. Back from a pause the pack then stays in its cooldown, while a cold start
    // goes straight on to step 2.
    struct Case {
        bool fromPause;
        std::int64_t away;
        const char* expected;
    } cases[] = {{false, 100, "1:Active:900:0:0:5"}, {true, 1000, "1:Cooldown:0:0:0:-"}, {false, 1000, "2:Active:172800:0:1:6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        StartWithPack("(1, 'Active', 1000, 0, 0)");
        // Keeps this other timer far above the longest absence, so that it cannot run out during
        // the test.
        service->UserData()->SetNpcAppearRemainTime(1000000);
        const auto signOut = Tavlek::Data::ParseDateTime("2026-06-01 12:00:00");
        service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, c.away), c.fromPause);
        EXPECT_EQ(PackState(), c.expected);
    }
}

TEST_F(UserServiceStoreTest, BuyingTheOfferedProductOtherwiseEndsTheOffer) {
    service->UpdatePurchaseCount(3);
    EXPECT_EQ(Pack().ActionType(), "Active") << "another product leaves the offer running";
    // Product 5 is the one on offer. Counting its purchase is enough to mark the pack as sold and
    // cool it down, without PurchaseUserStarterPack.
    service->UpdatePurchaseCount(5);
    EXPECT_EQ(PackState(), "1:Cooldown:0:1:0:-");
    service->UpdatePurchaseCount(999);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "store product 999 has no purchase row"));
}

TEST_F(UserServiceStoreTest, AChainThatLeadsNowhereOrToItselfIsAWarningAndOneStep) {
    service->GetStarterPackConfig(1)->SetNoNextStarterPackConfigId(77);
    // The pack is unsold, so the no branch is followed, which is why only that link of the chain
    // is rewired in this test.
    Pack().SetActionType("Cooldown");
    service->UpdateNextStarterPack();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "starter pack config 77 not found"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "no next starter pack available"));
    EXPECT_EQ(Pack().StarterPackConfigId(), 1);

    service->GetStarterPackConfig(1)->SetNoNextStarterPackConfigId(1);
    service->UpdateNextStarterPack();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "starter pack config 1 leads to itself"));
    // A step that names itself is taken once: the same offer runs again for its full 86400 seconds
    // instead of looping.
    EXPECT_EQ(PackState(), "1:Active:86400:0:0:5");

    service->GetStarterPackConfig(2)->SetStoreProductId(999);
    service->GetStarterPackConfig(1)->SetNoNextStarterPackConfigId(2);
    // The pack is Active again after the step before, and the call moves it on all the same: it
    // does not wait for a cooldown.
    service->UpdateNextStarterPack();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "starter pack config 2 names no store product 999"));
    EXPECT_EQ(PackState(), "2:Cooldown:0:0:0:-") << "a step without a product cools down unsold";
}

TEST_F(UserServiceStoreTest, AnEventPackIsGrantedOnceAndReadByTheRulesOfItsEvent) {
    const int gems = Gems();
    service->PurchaseStoreProductPack(Product(8));
    service->PurchaseStoreProductPack(Product(8));
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_TRUE(service->GetUserTool(303)->IsUnlocked());
    Commit();
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = 8"), "1");

    auto& data = *service->UserData();
    data.SetEventPackEventId(1);
    data.SetEventPackRemainTime(100);
    // An event id and remaining time alone are not enough to show the pack.
    EXPECT_FALSE(service->CanShowEventPack()) << "not before the event information";
    EXPECT_TRUE(service->IsEventPackTool(*service->GetTool(303)));
    EXPECT_FALSE(service->IsEventPackTool(*service->GetTool(103)));
    EXPECT_TRUE(service->IsEventPackCustomization(*service->GetCustomization(1703)));

    // The flags are read only after both calls, so the test fixes the result of the pair, not
    // which call sets which flag. The 100 seconds left are well within the last day.
    service->UpdateEventPackShown();
    service->UpdateEventPackShown();
    EXPECT_TRUE(data.EventPackShown());
    EXPECT_TRUE(data.EventPackOneDayLeftShown());
}

TEST_F(UserServiceStoreTest, AWeekendPackUnlocksItsBonusAndAnEnergyCustomizationRaisesTheMaximum) {
    auto& gacha = *service->GetUserShopGachaByEventId(0);
    const int maximum = gacha.MaxEnergy();
    service->PurchaseStoreProductPack(Product(9));
    EXPECT_EQ(gacha.MaxEnergy(), maximum + 2);
}

TEST_F(UserServiceStoreTest, WeekendPacksRunUntilTheLocalMondayAcrossADaylightSavingChange) {
    // Clocks go forward on Sunday 29 March 2026 at 02:00, so that Sunday lasts 23 hours.
    ZUV::Testing::ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        // Wall-clock time in the zone set above. The first Saturday has 14 hours left, 50400
        // seconds, plus a Sunday of 82800, which makes 133200; the ordinary weekend gets 136800.
        const char* local;
        int remaining;
    } cases[] = {
        {"2026-03-27 10:00:00", 0},                 // a Friday
        {"2026-03-28 10:00:00", 14 * 3600 + 82800},  // Saturday: the rest of it and the short Sunday
        {"2026-03-29 23:00:00", 3600},               // Sunday, in summer time
        {"2026-03-21 10:00:00", 50400 + 86400},      // a Saturday of an ordinary weekend
    };
    auto& weekend = *service->GetUserStoreProduct(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        Engine::WallClock::Follow(&Engine::Application::Clock(),
                                  Engine::WallClock::FromLocal(*Engine::DateTime::Parse(c.local)));
        // A running offer would be kept as it is, so the time is cleared first. The count of 1
        // makes it visible whether a new offer resets it.
        service->UserData()->SetWeekendPackRemainTime(0);
        weekend.SetPurchaseCount(1);
        service->CheckInitWeekendPack();
        EXPECT_EQ(service->UserData()->WeekendPackRemainTime(), c.remaining);
        // Only a newly opened offer clears the purchase; on the Friday the count stays at 1.
        EXPECT_EQ(weekend.PurchaseCount(), c.remaining > 0 ? 0 : 1);
        EXPECT_EQ(service->HasAvailableWeekendPack(), c.remaining > 0);
        EXPECT_TRUE(service->UserData()->WeekendPackInited());
    }
    // The clock still stands on the last case's Saturday, where a new offer would get 136800
    // seconds, so 500 can only be the old one.
    service->UserData()->SetWeekendPackRemainTime(500);
    weekend.SetPurchaseCount(1);
    service->CheckInitWeekendPack();
    EXPECT_EQ(service->UserData()->WeekendPackRemainTime(), 500) << "a running offer is left as it is";
    EXPECT_EQ(weekend.PurchaseCount(), 1);
}

}  // namespace
