/*
 * Checks how the user's balances are earned, spent, tested and stored, along with the statistics,
 * settings and player fields kept beside them. A table of member pointers lets one test body run
 * over all five currencies, calling the service to move a balance and the user data to set or read
 * it. The remaining tests cover lookup by type name, the commit to the file, the shiny countdown's
 * range and passive gems.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Services::UserService;

// One currency's operations as member pointers, so a loop can treat the rows alike. The name
// doubles as the type name passed to the lookup functions.
struct Currency {
    const char* name;
    void (UserService::*earn)(std::int32_t);
    void (UserService::*spend)(std::int32_t);
    bool (UserService::*canSpend)(std::int32_t);
    std::int32_t (ZUV::Business::UserData::*balance)() const;
    void (ZUV::Business::UserData::*setBalance)(std::int32_t);
    // The wording expected inside the service's warnings, as in "earn magic powder negative
    // amount: -5".
    const char* text;
};

const Currency kCurrencies[] = {
    {"Coin", &UserService::EarnCoin, &UserService::SpendCoin, &UserService::CanSpendCoin,
     &ZUV::Business::UserData::UserCoin, &ZUV::Business::UserData::SetUserCoin, "coin"},
    {"Gem", &UserService::EarnGem, &UserService::SpendGem, &UserService::CanSpendGem,
     &ZUV::Business::UserData::UserGem, &ZUV::Business::UserData::SetUserGem, "gem"},
    {"Cash", &UserService::EarnCash, &UserService::SpendCash, &UserService::CanSpendCash,
     &ZUV::Business::UserData::UserCash, &ZUV::Business::UserData::SetUserCash, "cash"},
    {"MagicPowder", &UserService::EarnMagicPowder, &UserService::SpendMagicPowder, &UserService::CanSpendMagicPowder,
     &ZUV::Business::UserData::UserMagicPowder, &ZUV::Business::UserData::SetUserMagicPowder, "magic powder"},
    {"EventPoint", &UserService::EarnEventPoint, &UserService::SpendEventPoint, &UserService::CanSpendEventPoint,
     &ZUV::Business::UserData::UserEventPoint, &ZUV::Business::UserData::SetUserEventPoint, "event point"},
};

class UserServiceCurrencyTest : public ZuvTest::UserServiceFixture {
protected:
    // The outer parentheses are required: a call binds tighter than .*, so without them the member
    // pointer itself would be called.
    std::int32_t Balance(const Currency& c) { return (*service->UserData().*c.balance)(); }
    void SetBalance(const Currency& c, std::int32_t value) { (*service->UserData().*c.setBalance)(value); }
};

TEST_F(UserServiceCurrencyTest, EveryCurrencyEarnsSpendsAndTestsItsBalance) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    for (const Currency& c : kCurrencies) {
        SCOPED_TRACE(c.name);
        // Negative amounts must change nothing in either direction: a spend of -5 taken literally
        // would raise 20 to 25.
        SetBalance(c, 20);
        (*service.*c.earn)(-5);
        (*service.*c.spend)(-5);
        EXPECT_EQ(Balance(c), 20);
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, std::string("earn ") + c.text + " negative amount: -5"));
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, std::string("spend ") + c.text + " negative amount: -5"));

        // The whole balance may be spent, so 20 of 20 passes. Spending itself does not ask
        // canSpend: 20 - 30 leaves a debt of 10, which earning 15 turns into 5.
        EXPECT_TRUE((*service.*c.canSpend)(20));
        EXPECT_FALSE((*service.*c.canSpend)(30));
        (*service.*c.spend)(30);
        EXPECT_EQ(Balance(c), -10);
        (*service.*c.earn)(15);
        EXPECT_EQ(Balance(c), 5);

        // Both ends saturate. Plain 32-bit addition would overflow here, which is undefined for
        // signed integers; the balance stops at the limit instead.
        SetBalance(c, kMax - 1);
        (*service.*c.earn)(kMax);
        EXPECT_EQ(Balance(c), kMax);
        SetBalance(c, kMin + 1);
        (*service.*c.spend)(kMax);
        EXPECT_EQ(Balance(c), kMin);
    }
}

TEST_F(UserServiceCurrencyTest, MovesReachTheFileAtTheNextCommitPoint) {
    service->UserData()->SetUserCoin(20);
    service->SpendCoin(30);
    service->EarnGem(0);
    Commit();
    // A negative balance is stored as it is, not raised to zero.
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "-10");
}

TEST_F(UserServiceCurrencyTest, CurrencyByTypeNameKnowsFourTypes) {
    for (const Currency& c : kCurrencies) SetBalance(c, 10);
    for (const Currency& c : kCurrencies) {
        SCOPED_TRACE(c.name);
        // EventPoint has its own functions but is not reachable by type name: the test answers
        // false even for an affordable 10, and the balance stays at 10. The others go 10 + 4 - 6 =
        // 8.
        const bool known = std::string(c.name) != "EventPoint";
        EXPECT_EQ(service->CanSpendCurrency(c.name, 10), known);
        service->EarnCurrency(c.name, 4);
        EXPECT_EQ(Balance(c), known ? 14 : 10);
        service->SpendCurrency(c.name, 6);
        EXPECT_EQ(Balance(c), known ? 8 : 10);
    }
    service->EarnCurrency(std::nullopt, 4);
    service->SpendCurrency("Diamond", 4);
    // Without a type even an amount of 0 cannot be spent.
    EXPECT_FALSE(service->CanSpendCurrency(std::nullopt, 0));
    // The balances are read again at the end to show that the unknown types, and the calls for
    // other currencies, touched none of them.
    for (const Currency& c : kCurrencies) EXPECT_EQ(Balance(c), std::string(c.name) == "EventPoint" ? 10 : 8);
}

TEST_F(UserServiceCurrencyTest, SpendingMagicPowderCountsItInTheStatistics) {
    service->UserData()->SetUserMagicPowder(10);
    service->SpendMagicPowder(4);
    service->SpendMagicPowder(-1);
    // The rejected -1 leaves the count alone, so it is 4 and not 3 or 5.
    EXPECT_EQ(service->UserStats()->UseMagicPowderCount(), 4);
    Commit();
    EXPECT_EQ(Stored("SELECT use_magic_powder_count FROM user_stats"), "4");
}

TEST_F(UserServiceCurrencyTest, GeneralSettingsAndTheShinyCountdown) {
    // A missing setting yields 0 and a log entry, so callers cannot tell it from a setting stored
    // as 0 by the value alone.
    EXPECT_EQ(service->GetGeneralConfig("NoSuchSetting"), 0.0f);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "general config NoSuchSetting not found!"));
    const int low = static_cast<int>(service->GetGeneralConfig("NextShinyRecipeMin"));
    const int high = static_cast<int>(service->GetGeneralConfig("NextShinyRecipeMax"));
    // The countdown is random, so repeated draws check only its bounds, and both ends are allowed.
    for (int i = 0; i < 20; ++i) {
        const int count = service->GetNextShinyRemainCount();
        EXPECT_GE(count, low);
        EXPECT_LE(count, high);
    }
    // The user's own countdown already lies in the range here, before any dish is cooked.
    const int first = service->UserData()->NextShinyRemainCount();
    EXPECT_GE(first, low);
    EXPECT_LE(first, high);
}

TEST_F(UserServiceCurrencyTest, PassiveGemsAndThePlayerSetters) {
    service->UserData()->SetUserGem(1);
    service->UserData()->SetPassiveGem(6);
    service->CollectPassiveGem();
    // The waiting gems are added to the balance, 1 + 6 = 7, and the timer starts again from the
    // configured refresh time.
    EXPECT_EQ(service->UserData()->UserGem(), 7);
    EXPECT_EQ(service->UserData()->PassiveGemRemainTime(),
              static_cast<int>(service->GetGeneralConfig("PassiveGemRefreshTime")));
    service->UpdatePlayer("Mira", "Female");
    service->UpdateShowRateUsPanel(true);
    Commit();
    EXPECT_EQ(ZUV::Testing::ReadBack(UserFile(), "SELECT name, gender, show_rate_us_panel, user_gem FROM user_data")[0],
              (std::vector<std::string>{"Mira", "Female", "1", "7"}));
    EXPECT_EQ(service->UserData()->CurrentDinerLevel()->Level(), 1);
    // ASSERT stops the test on null, before the next line dereferences the pointer.
    ASSERT_NE(service->UserData()->NextDinerLevel(), nullptr);
    EXPECT_EQ(service->UserData()->NextDinerLevel()->Level(), 2);
}

}  // namespace
