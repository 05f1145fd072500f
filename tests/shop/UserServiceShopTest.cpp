/*
 * Checks the ingredient shop: how offers are drawn for its slots, when the shop refreshes, and
 * what buying changes. OnlyOpenSlot leaves a single slot to draw for and marks it as sold, so a
 * test can tell a new offer from a kept one and knows that one random byte is needed. Refreshes
 * are reached directly through UpdateAllUserShopSlot, by ticks, or by an absence through AwayFor.
 * Loops over cases reuse one service, so each round sets up the state it depends on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/DateTime.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/shop/ShopFixture.h"

namespace {

using ZUV::Testing::ScriptedRandom;

class UserServiceShopTest : public ZuvTest::ShopFixture {
protected:
    // Only `slot` stays open, holding a sold offer with a price change.
    ZUV::Business::UserShopSlot& OnlyOpenSlot(int slot) {
        // Locked slots are not drawn for, so closing the rest keeps them from using up the
        // scripted bytes.
        for (const auto& row : service->UserShopSlotList()) row->SetIsUnlocked(row->Slot() == slot);
        auto& open = *service->GetUserShopSlot(slot);
        // The offer's id and the pointer to it are separate fields and have to be changed
        // together. The sold flag and the price change serve as markers: a draw resets them to
        // false and 0, a kept offer still shows true and 0.5.
        open.SetShopBuyConfigId(2);
        open.SetShopBuyConfig(service->GetShopBuyConfig(2));
        open.SetPurchased(true);
        open.SetPriceModifier(0.5f);
        return open;
    }
    // No guest arrives meanwhile, so the scripted bytes are the shop's.
    void AwayFor(std::int64_t seconds) {
        // Much longer than any absence in these tests, the longest being 700 seconds.
        service->UserData()->SetNpcAppearRemainTime(1000000);
        const auto signOut = Tavlek::Data::ParseDateTime("2026-06-01 12:00:00");
        service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, seconds), false);
    }
};

TEST_F(UserServiceShopTest, AFirstStartOpensTheSlotsOfTheLevelWithAnOfferEach) {
    // Each group reads slot, unlocked, has an offer. The comparison turns any offer id into 1, so
    // the check does not depend on which offer was drawn, and the inner query fixes the order of
    // the slots.
    EXPECT_EQ(Stored("SELECT group_concat(slot || ':' || is_unlocked || ':' || (shop_buy_config_id > 0), ' ') "
                     "FROM (SELECT * FROM user_shop_slot ORDER BY slot)"),
              "1:1:1 2:1:1 3:0:0 4:0:0");
    for (int slot : {1, 2}) {
        const auto& row = *service->GetUserShopSlot(slot);
        ASSERT_TRUE(row.ShopBuyConfig());
        EXPECT_EQ(row.ShopBuyConfig()->Slot(), slot);
        // A started slot is linked both to its offer and to its own definition, not only to their
        // ids.
        EXPECT_EQ(row.ShopSlot(), service->GetShopSlot(slot));
    }
}

TEST_F(UserServiceShopTest, ADrawPicksByWeightInsideTheLevelWindowOrKeepsWhatTheSlotHad) {
    // Slot 1's five offers weigh 51 each; the fifth starts at level 3, all end at level 10.
    for (int id = 1; id <= 5; ++id) service->GetShopBuyConfig(id)->SetWeight(51);
    struct Case {
        const char* name;
        int slot;
        int dinerLevel;
        // With five weights of 51 the total is 255, so the byte is the drawn value itself. 204 is
        // 4 x 51 and stays with the fourth offer, 205 moves on to the fifth. At level 2 only four
        // offers count, the total is 204, and even 255 ends on the fourth.
        std::uint8_t byte;
        int offer;  // 2 and sold: the slot kept its offer
    } cases[] = {
        {"a draw exactly on a weight", 1, 3, 204, 4},
        {"just past it", 1, 3, 205, 5},
        {"a value of 0 takes the first", 1, 3, 0, 1},
        {"the window's first level counts", 1, 3, 255, 5},
        {"the window's last level counts", 1, 10, 255, 5},
        {"below the fifth offer's window the walk ends on the fourth", 1, 2, 255, 4},
        {"above every window nothing is drawn", 1, 11, 128, 2},
        {"an event offer waits for its event to run", 3, 5, 255, 14},
    };
    // Lets the event offer take part for slot 3; without a running event it would be left out.
    service->UserData()->SetServerEventId(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& slot = OnlyOpenSlot(c.slot);
        SetDinerLevel(c.dinerLevel);
        ScriptedRandom random{c.byte};
        service->UpdateAllUserShopSlot(true);
        // The byte is used up even at level 11, where no offer fits and the slot keeps its old
        // one.
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(slot.ShopBuyConfigId(), c.offer);
        EXPECT_EQ(slot.ShopBuyConfig(), service->GetShopBuyConfig(c.offer));
        // Offer 2 stands for "nothing drawn" in these checks, so a case that really draws offer 2
        // would need another marker.
        EXPECT_EQ(slot.Purchased(), c.offer == 2);
        EXPECT_EQ(slot.PriceModifier(), c.offer == 2 ? 0.5f : 0.0f);
    }
}

TEST_F(UserServiceShopTest, WithoutForceOnlyOpenSlotsWithoutAnOfferAreDrawn) {
    auto& offered = OnlyOpenSlot(1);
    auto& empty = *service->GetUserShopSlot(2);
    empty.SetIsUnlocked(true);
    empty.SetShopBuyConfigId(0);
    empty.SetShopBuyConfig(nullptr);
    // Two bytes are on hand so that a draw for the filled slot would be noticed: it would leave
    // none instead of one.
    ScriptedRandom random{0, 0};
    service->UpdateAllUserShopSlot(false);
    EXPECT_EQ(random.Remaining(), 1u) << "one draw, for the empty slot";
    EXPECT_EQ(offered.ShopBuyConfigId(), 2);
    EXPECT_TRUE(offered.Purchased());
    // Byte 0 takes the first offer of slot 2, which is number 6.
    EXPECT_EQ(empty.ShopBuyConfigId(), 6);
}

TEST_F(UserServiceShopTest, TheTickRefreshesTheShopWhenItsCountdownEnds) {
    auto& sold = OnlyOpenSlot(1);
    auto& data = *service->UserData();
    data.SetShopBuyRefreshRemainTime(2);
    data.SetShowShopRefreshed(false);
    // Takes one off the countdown, from 2 to 1, so the shop is not due yet and no byte has to be
    // scripted.
    Tick(1, 3.0f);
    EXPECT_EQ(data.ShopBuyRefreshRemainTime(), 1);
    EXPECT_FALSE(data.ShowShopRefreshed());
    {
        // The script is in place only for the tick that refreshes, and byte 0 leads to offer 1 in
        // place of the sold offer 2.
        ScriptedRandom random{0};
        Tick(1, 1.2f);
    }
    EXPECT_TRUE(data.ShowShopRefreshed());
    EXPECT_EQ(data.ShopBuyRefreshRemainTime(), 3600);
    EXPECT_EQ(sold.ShopBuyConfigId(), 1);
    EXPECT_FALSE(sold.Purchased()) << "a refresh puts a sold slot on sale again";
    // Clears only the notice that the shop was refreshed; the stored countdown stays at 3600.
    service->ResetShowShopRefreshed();
    Commit();
    EXPECT_EQ(Stored("SELECT show_shop_refreshed || ':' || shop_buy_refresh_remain_time FROM user_data"), "0:3600");
}

TEST_F(UserServiceShopTest, TimeAwayRefreshesOnceAndKeepsThePeriodsInStep) {
    SetGeneralConfig("ShopBuyRefreshTime", 300);
    struct Case {
        const char* name;
        int remaining;
        std::int64_t away;
        // What is left of the running period after the return. 420 seconds away with 100 remaining
        // is 320 past due, one whole period and 20 seconds, so 300 - 20 = 280. After 650 it is 550
        // past due, 250 into a period, leaving 50. An exact multiple starts a full 300.
        int countdown;
        bool refreshed;
    } cases[] = {
        {"less than the remaining time", 100, 40, 60, false},
        {"exactly the remaining time", 100, 100, 300, true},
        {"one period and 20 s past the due time", 100, 420, 280, true},
        {"several periods", 100, 650, 50, true},
        {"an exact multiple of the period", 100, 700, 300, true},
        {"a countdown already at 0", 0, 5, 295, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks the slot as sold again in every round, since a refresh in the round before has
        // cleared it.
        auto& sold = OnlyOpenSlot(1);
        auto& data = *service->UserData();
        data.SetShopBuyRefreshRemainTime(c.remaining);
        data.SetShowShopRefreshed(false);
        ScriptedRandom random{0};
        AwayFor(c.away);
        EXPECT_EQ(data.ShopBuyRefreshRemainTime(), c.countdown);
        EXPECT_EQ(data.ShowShopRefreshed(), c.refreshed);
        EXPECT_EQ(sold.Purchased(), !c.refreshed);
        // An absence without a refresh must leave the byte unused.
        EXPECT_EQ(random.Remaining(), c.refreshed ? 0u : 1u) << "one draw, however many periods passed";
    }
}

TEST_F(UserServiceShopTest, TheRefreshPeriodTakesTheSkillOffAndRoundsHalvesToEven) {
    struct Case {
        float setting, buff;
        int period;
    } cases[] = {{3600, 0.15f, 3060}, {1001, 0.5f, 500}, {1003, 0.5f, 502}, {3600, 0, 3600}};
    for (const Case& c : cases) {
        SetGeneralConfig("ShopBuyRefreshTime", c.setting);
        SetSkillAmount(3, c.buff);
        EXPECT_EQ(service->GetShopBuyRefreshTime(), c.period) << c.setting << " x (1 - " << c.buff << ")";
    }
    SetSkillAmount(3, 0.15f);
    SetGeneralConfig("ShopBuyRefreshTime", 3600);
    service->UserData()->SetShopBuyRefreshRemainTime(10);
    // One second past the due time, so the reduced period of 3060 has already lost 1.
    AwayFor(11);
    EXPECT_EQ(service->UserData()->ShopBuyRefreshRemainTime(), 3059) << "a return restarts at the reduced period";
}

TEST_F(UserServiceShopTest, BuyingPaysTheOfferAndReachesTheFileAtTheNextCommit) {
    struct Case {
        int offer;
        const char* ingredient;
        int quantity;
        int coinsSpent;
    } cases[] = {{1, "101", 3, 60}, {6, "201", 2, 0}, {9, "301", 2, 0}};  // coins, a video, a free offer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        auto& slot = *service->GetUserShopSlot(1);
        // Slot 1 is given offers that belong to other slots as well; buying goes by the offer the
        // slot holds, so one slot can serve all three kinds.
        slot.SetShopBuyConfigId(c.offer);
        slot.SetShopBuyConfig(service->GetShopBuyConfig(c.offer));
        slot.SetPurchased(false);
        const int coins = service->UserData()->UserCoin();
        const std::string sql = std::string("SELECT quantity FROM user_ingredient WHERE ingredient_id = ") + c.ingredient;
        // Read from the database, which is up to date here because each round ends its purchase
        // with a commit.
        const int stock = std::stoi(Stored(sql));
        service->BuyIngredient(slot);
        Commit();
        // The coins were noted from memory before the purchase and are compared with the stored
        // amount, so the payment must have been written too. Only the first offer costs coins.
        EXPECT_EQ(std::stoi(Stored("SELECT user_coin FROM user_data")), coins - c.coinsSpent);
        EXPECT_EQ(std::stoi(Stored(sql)), stock + c.quantity);
        EXPECT_EQ(Stored("SELECT shop_buy_config_id || ':' || purchased FROM user_shop_slot WHERE slot = 1"),
                  std::to_string(c.offer) + ":1");
    }
}

TEST_F(UserServiceShopTest, BuyingASlotWithoutAnOfferIsAWarningAndChangesNothing) {
    // Slot 3 is still closed after a first start and has no offer, which is the state needed here.
    auto& slot = *service->GetUserShopSlot(3);
    const int coins = service->UserData()->UserCoin();
    service->BuyIngredient(slot);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "shop slot 3 has no offer to buy"));
    EXPECT_FALSE(slot.Purchased());
    EXPECT_EQ(service->UserData()->UserCoin(), coins);
}

TEST_F(UserServiceShopTest, NegativeAndZeroWeightsAreDrawnSafely) {
    auto& slot = OnlyOpenSlot(1);
    // At level 1 the fifth offer is outside its window, so the four weights below make up the
    // whole draw.
    SetDinerLevel(1);
    const float weights[] = {-30, 0, 0, 5};
    for (int id = 1; id <= 4; ++id) service->GetShopBuyConfig(id)->SetWeight(weights[id - 1]);
    {
        // 255 asks for the full total. Counting -30 as 0 makes that total 5, which only the fourth
        // offer reaches; adding it as it stands would give -25.
        ScriptedRandom random{255};
        service->UpdateAllUserShopSlot(true);
    }
    EXPECT_EQ(slot.ShopBuyConfigId(), 4) << "the negative weight counts as 0 and takes nothing off";
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "negative weight -30 counts as 0"));
    for (int id = 1; id <= 4; ++id) service->GetShopBuyConfig(id)->SetWeight(0);
    ScriptedRandom random{255};
    service->UpdateAllUserShopSlot(true);
    // The total is 0, so any byte gives a drawn value of 0, and that value takes the first offer.
    EXPECT_EQ(slot.ShopBuyConfigId(), 1) << "with nothing to weigh, the first is drawn";
}

}  // namespace
