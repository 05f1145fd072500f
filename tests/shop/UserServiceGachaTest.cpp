/*
 * Checks the gacha rules of the user service: which ingredients a play gives, which bonus is
 * drawn, and how a machine's energy is spent, refilled and capped. Draw tests set the stocks and
 * the diner level, script the random bytes, and compare the result as text made by Describe.
 * Energy tests change the machine's row, then let time pass through Tick for a running game or
 * AwayFor for an absence. The order and number of scripted bytes is part of what is tested, so a
 * rule that draws once more or once less changes these results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/shop/ShopFixture.h"

namespace {

using ZUV::Services::GachaItemInfo;
using ZUV::Testing::ScriptedRandom;

// An item as "ingredient x quantity" or "currency x amount".
std::string Describe(const std::vector<GachaItemInfo>& items) {
    // Items keep the order in which the service returns them, so comparing the text checks the
    // order as well. An empty list gives an empty text.
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ", ";
        // An item without an ingredient is taken as currency; one that has neither prints "?" and
        // so fails a comparison visibly.
        text += item.Ingredient ? std::to_string(item.Ingredient->IngredientId()) + " x" + std::to_string(item.IngredientQuantity)
                                : item.CurrencyType.value_or("?") + " x" + std::to_string(item.CurrencyAmount);
    }
    return text;
}

class UserServiceGachaTest : public ZuvTest::ShopFixture {
protected:
    // Every ingredient type holds `stock` units, except those named.
    void SetStocks(int stock, const std::map<std::string, int>& exceptions = {}) {
        // A type has several ingredient rows, one per rarity, and the draw compares types. Putting
        // everything on one row and 0 on the others makes each type's total exactly the number
        // asked for.
        for (const auto& row : service->UserIngredientList()) {
            const auto found = exceptions.find(row->Ingredient()->IngredientType());
            // The first row of a type holds its whole stock.
            const bool first = service->GetUserIngredient(row->Ingredient()->IngredientType(), 1) == row;
            row->SetQuantity(first ? (found == exceptions.end() ? stock : found->second) : 0);
        }
    }
    // The row for event 0 must exist, as the result is dereferenced unchecked. The reference
    // points at the service's own object, so setters called on it change the state the service
    // works with.
    ZUV::Business::UserShopGacha& Normal() { return *service->GetUserShopGachaByEventId(0); }
    void AwayFor(std::int64_t seconds) {
        // Far above the longest absence used here, 5000 seconds, so no guest arrives and takes
        // part in the catch-up.
        service->UserData()->SetNpcAppearRemainTime(1000000);
        const auto signOut = Tavlek::Data::ParseDateTime("2026-06-01 12:00:00");
        // Only the distance between the two times matters to these tests; the date itself is
        // arbitrary but fixed, so runs do not depend on the clock.
        service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, seconds), false);
    }
};

TEST_F(UserServiceGachaTest, APatternPlayDrawsAPairForTheTypeThePlayerHoldsLeastOf) {
    // At level 1 the types in play are, in order, Meat, Seafood, Vege, DairyEgg and FlourGrain.
    struct Case {
        const char* name;
        std::map<std::string, int> stocks;  // the others hold 50
        // One byte for each of the five types in play. They set the random order, lowest first:
        // with Seafood at 200 and FlourGrain at 100, FlourGrain leads and wins the tie, and the
        // swapped bytes let Seafood win.
        std::initializer_list<std::uint8_t> keys;
        // The last byte of the play, which chooses among the pairs that name the chosen type.
        std::uint8_t pick;
        int config;
        const char* items;
    } cases[] = {
        // Equal pattern areas keep the pair's order; a larger second pattern comes first.
        {"the smallest stock", {{"Seafood", 3}}, {0, 0, 0, 0, 0}, 0, 2, "201 x2, 501 x3"},
        {"a tie goes to the type first in the random order", {{"Seafood", 3}, {"FlourGrain", 3}},
         {0, 200, 0, 0, 100}, 0, 3, "301 x2, 701 x3"},
        {"the other order of the same tie", {{"Seafood", 3}, {"FlourGrain", 3}}, {0, 100, 0, 0, 200}, 0, 2,
         "201 x2, 501 x3"},
        {"Meat when every type holds 10 000", {}, {0, 0, 0, 0, 0}, 255, 1, "301 x3, 101 x3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name picks the stock: a name starting with "Meat" fills every type with
        // 10000, the others with 50. Renaming a case can therefore change its set-up.
        SetStocks(std::string(c.name).starts_with("Meat") ? 10000 : 50, c.stocks);
        std::vector<std::uint8_t> bytes(c.keys);
        bytes.push_back(c.pick);
        // The object is not passed to the service; creating it before the call is what scripts the
        // draw, so it must stay alive until the call returns.
        ScriptedRandom random(bytes);
        int config = 0;
        EXPECT_EQ(Describe(service->GetGachaIngredientList(1, config)), c.items);
        EXPECT_EQ(config, c.config);
        // All six bytes must be used, five for the order and one for the pair.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(UserServiceGachaTest, APatternPlayFallsBackToEveryPairOfTheLevelAndIsEmptyWithoutOne) {
    // With nothing in stock Seafood is the type to help, and the next line removes the pair that
    // would have served it.
    SetStocks(50, {{"Seafood", 0}});
    service->ShopGachaConfigList().at(1)->SetIngredientType1("Poultry");  // no pair names Seafood now
    {
        // The five zeros leave the type order alone, and the closing 255 sends the choice to the
        // far end of the pairs.
        ScriptedRandom random{0, 0, 0, 0, 0, 255};
        int config = 0;
        EXPECT_EQ(Describe(service->GetGachaIngredientList(1, config)), "301 x2, 701 x3");
        EXPECT_EQ(config, 3) << "the walk over pairs 1 to 3 of the level ends on the last";
    }
    ScriptedRandom random{0, 0, 0, 0, 0, 0};
    // A marker value: a play that finds no pair must leave the caller's number untouched, so 42
    // has to survive the call.
    int config = 42;
    EXPECT_TRUE(service->GetGachaIngredientList(99, config).empty());
    EXPECT_EQ(config, 42);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "shop gacha 99 has no pattern pair for diner level 1"));
    EXPECT_EQ(service->GetShopGachaBonus(99), nullptr);
}

TEST_F(UserServiceGachaTest, TheBonusIsDrawnAmongTheMachinesRowsOfTheLevel) {
    struct Case {
        int level;
        std::uint8_t byte;
        // Level 1 chooses between bonuses 1 and 2. Byte 170 is two thirds of 255 and still gives
        // bonus 1, while 171 gives bonus 2, so the limit belongs to the first row. Level 11 has no
        // row and yields null, written here as 0.
        int bonus;  // 0: none
    } cases[] = {{1, 0, 1}, {1, 170, 1}, {1, 171, 2}, {1, 255, 2}, {5, 255, 3}, {11, 0, 0}};
    for (const Case& c : cases) {
        SetDinerLevel(c.level);
        ScriptedRandom random{c.byte};
        const auto bonus = service->GetShopGachaBonus(1);
        EXPECT_EQ(bonus ? bonus->ShopGachaBonusId() : 0, c.bonus) << "level " << c.level << ", byte " << int(c.byte);
    }
}

TEST_F(UserServiceGachaTest, AMatchPlayMapsEachIngredientPrizeToTheBoardOfItsRarity) {
    SetDinerLevel(7);
    // Level 7 plays eight types, Meat to Poultry; Vege holds least.
    SetStocks(50, {{"Vege", 0}});
    // One key for each of the eight types. Being equal they favour none, so Meat comes first among
    // the types other than the target, which is where 101, 102 and 103 in the results come from.
    const std::vector<std::uint8_t> keys(8, 0);
    struct Case {
        const char* name;
        // Chooses the board after the keys are used: 0 takes board 1 and 255 takes board 2.
        std::uint8_t board;
        int matchId;
        const char* items;
    } cases[] = {
        {"one common kind, one rare", 0, 1, "301 x1, 301 x1, 102 x1, Gem x1, Cash x1"},
        {"a common, a rare and an epic kind", 255, 2, "301 x1, 102 x1, 102 x1, 103 x1, MagicPowder x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = keys;
        bytes.push_back(c.board);
        ScriptedRandom random(bytes);
        int matchId = 0;
        EXPECT_EQ(Describe(service->GetShopMatchItemList(2, matchId)), c.items);
        EXPECT_EQ(matchId, c.matchId);
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "TargetIngredientType = Vege"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "shop match id = 2"));

    // Two common kinds: the target's common ingredient, then the first common one of another type.
    const auto rewards = service->GetShopMatchRewardList(1);
    // The list holds the service's own rewards, so these edits rebuild board 1 for the next draw.
    // Prizes 0 and 1 stay as they were and give 301 twice; the third becomes a common of another
    // kind (101), the fourth a rare (102), the fifth a gem.
    rewards[2]->SetRarity(1);
    rewards[3]->SetMatchRewardType("Ingredient3");
    rewards[3]->SetRarity(2);
    rewards[4]->SetMatchRewardType("Gem");
    std::vector<std::uint8_t> bytes = keys;
    // Byte 0 picks board 1 again, the one just changed.
    bytes.push_back(0);
    ScriptedRandom random(bytes);
    int matchId = 0;
    EXPECT_EQ(Describe(service->GetShopMatchItemList(2, matchId)), "301 x1, 301 x1, 101 x1, 102 x1, Gem x1");
}

TEST_F(UserServiceGachaTest, EnergyIsUsedOneAtATimeAndRefilledToTheMaximum) {
    auto& gacha = Normal();
    EXPECT_EQ(gacha.MaxEnergy(), 5);
    EXPECT_EQ(gacha.Energy(), 5);
    service->UseShopGachaEnergy(gacha);
    Commit();
    EXPECT_EQ(Stored("SELECT energy FROM user_shop_gacha WHERE shop_gacha_id = 1"), "4");
    // Set to 0 directly, to use a machine that has nothing left.
    gacha.SetEnergy(0);
    service->UseShopGachaEnergy(gacha);
    EXPECT_EQ(gacha.Energy(), 0) << "no energy below 0";
    service->ResetShopGachaEnergy(gacha);
    Commit();
    EXPECT_EQ(Stored("SELECT energy FROM user_shop_gacha WHERE shop_gacha_id = 1"), "5");
}

TEST_F(UserServiceGachaTest, TheTickRefillsOnePointPerPeriodAndStandsStillWhenFull) {
    auto& gacha = Normal();
    gacha.SetEnergy(4);
    gacha.SetEnergyRefreshRemainTime(2);
    // One tick takes one off the countdown, though the step given is 3.0: 2 becomes 1, and the
    // next tick ends the period.
    Tick(1, 3.0f);
    EXPECT_EQ(gacha.EnergyRefreshRemainTime(), 1);
    Tick(1, 1.2f);
    EXPECT_EQ(gacha.Energy(), 5);
    // The point is granted and the countdown starts again at the full period of 600 in the same
    // tick.
    EXPECT_EQ(gacha.EnergyRefreshRemainTime(), 600);
    Commit();
    EXPECT_EQ(Stored("SELECT energy || ':' || energy_refresh_remain_time FROM user_shop_gacha WHERE shop_gacha_id = 1"),
              "5:600");
    Tick(10, 1.2f);
    EXPECT_EQ(gacha.EnergyRefreshRemainTime(), 600) << "a full machine does not count";
    // Falling from 5 to 4 makes room for a refill, so the countdown that stood at 600 moves again.
    service->UseShopGachaEnergy(gacha);
    Tick(1, 1.2f);
    EXPECT_EQ(gacha.EnergyRefreshRemainTime(), 599) << "after a play it goes on from its held value";
}

TEST_F(UserServiceGachaTest, TimeAwayRefillsWholePeriodsUpToTheMaximum) {
    struct Case {
        int energy;
        std::int64_t away;
        int after;
        int countdown;
    } cases[] = {{2, 50, 2, 50}, {2, 100, 3, 600}, {2, 800, 4, 500}, {2, 1900, 5, 600}, {5, 5000, 5, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        auto& gacha = Normal();
        gacha.SetEnergy(c.energy);
        gacha.SetEnergyRefreshRemainTime(100);
        AwayFor(c.away);
        EXPECT_EQ(gacha.Energy(), c.after);
        EXPECT_EQ(gacha.EnergyRefreshRemainTime(), c.countdown);
    }
}

TEST_F(UserServiceGachaTest, TheMaximumAndTheStepsFollowSkillsAndCustomizations) {
    auto& normal = Normal();
    auto& event = *service->GetUserShopGachaByEventId(1);
    // The base maximum is 5 and the whole part of 2.7 is 2, hence 7; rounding would give 8.
    SetSkillAmount(16, 2.7f);
    EXPECT_EQ(normal.MaxEnergy(), 7) << "the skill adds its whole part";
    EXPECT_EQ(event.MaxEnergy(), 8) << "an event machine keeps its own maximum";
    SetSkillAmount(1, 2.7f);
    EXPECT_EQ(service->GetShopGachaStep(normal), 7);
    EXPECT_EQ(service->GetShopGachaStep(event), 6) << "a match machine takes no extra flips";
    // Reaching level 4 brings 2 more to the normal machine's maximum, on top of the 7 with the
    // skill.
    SetDinerLevel(4);
    EXPECT_EQ(service->GetShopGachaMaxEnergy(normal), 9);
    EXPECT_EQ(normal.Energy(), 5) << "a higher maximum refills nothing";
}

TEST_F(UserServiceGachaTest, AStartReadsTheMaximumWithTheSkillAndCustomizationBonuses) {
    // The bonuses are put into the database before the start, so the maximum has to be worked out
    // while loading and not by a later change of skill.
    StartWith("UPDATE user_player_skill SET level = 1 WHERE player_skill_id = 16;"
              "UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 1003");
    // The terms are the base, the skill's first level and the customization, in that order.
    EXPECT_EQ(Normal().MaxEnergy(), 5 + 1 + 2);
}

}  // namespace
