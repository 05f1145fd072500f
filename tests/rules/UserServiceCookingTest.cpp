/*
 * Drives the service's cook spots from start through rush to collection and checks the dishes
 * drawn, the recipe progress, the coins paid and the rows stored. Cook() is the usual path: it
 * starts and rushes spot 1, then collects under scripted random bytes, so the expected dishes can
 * be worked out by hand. Tests set recipe, skill and diner state directly on the objects the
 * service hands out, before the cooking that reads it. Where a test has changed state through the
 * service, it commits before reading rows back with Stored().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/business/Vocabularies.h"
#include "rules/TrackEventService.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Business::BuffId;
using ZUV::Business::PlayerSkillId;
using ZUV::Services::GachaRecipeData;
using Dishes = std::vector<GachaRecipeData>;
using Event = std::pair<std::string, std::string>;

// FV, rating, numerator and denominator of one end of a dish's progress bar.
struct Progress {
    int fv, rating, numerator, denominator;
    // EXPECT_EQ compares whole bars through this, so a wrong numerator fails even when FV and
    // rating match.
    bool operator==(const Progress&) const = default;
};
Progress From(const GachaRecipeData& dish) {
    // The initialisers follow the member order of Progress. All four are ints, so a swapped pair
    // would compile and compare the wrong numbers.
    return {dish.FromFV, dish.FromRating, dish.FromNumerator, dish.FromDenominator};
}
Progress To(const GachaRecipeData& dish) { return {dish.ToFV, dish.ToRating, dish.ToNumerator, dish.ToDenominator}; }

class UserServiceCookingTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        // The sink writes into the fixture of the running test. An event sent without a value is
        // recorded with an empty string.
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
            [this](const std::string& name, const std::string* value) {
                events.emplace_back(name, value ? *value : "");
            });
    }

    ZUV::Business::UserCookSpot& Spot(int spot) { return *service->GetUserCookSpot(spot); }
    // Dereferenced unchecked, so the recipe must exist. It refers to the service's own object: a
    // value set through it is what the next collection reads.
    ZUV::Business::UserRecipe& Recipe(int recipeId) { return *service->GetUserRecipe(recipeId); }
    // The two powder flags are independent: the first marks the cooking as using powder, the
    // second takes one from the user's stock.
    void Start(int spot, const std::string& toolType, int ingredient1, int ingredient2, bool withMagicPowder,
               bool spendMagicPowder) {
        service->StartUserCookSpot(Spot(spot), *service->GetUserToolSpot(toolType),
                                   *service->GetIngredient(ingredient1), *service->GetIngredient(ingredient2),
                                   withMagicPowder, spendMagicPowder);
    }
    // Starts, rushes and collects a cooking on spot 1; the collection takes exactly these random bytes.
    Dishes Cook(const std::string& toolType, int ingredient1, int ingredient2, bool withMagicPowder,
                std::initializer_list<std::uint8_t> bytes) {
        // The flag is passed twice, so a cooking with powder also pays for it.
        Start(1, toolType, ingredient1, ingredient2, withMagicPowder, withMagicPowder);
        service->RushUserCookSpot(Spot(1));
        // Created after the start and the rush, so a byte drawn by either of them cannot come out
        // of the script.
        const ZUV::Testing::ScriptedRandom random(bytes);
        Dishes dishes = service->CollectUserCookSpot(Spot(1));
        // Both checks are needed: leftover bytes reveal too few draws, the logged error reveals
        // too many.
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_FALSE(log.Has(Engine::LogType::Error, "no bytes left"));
        return dishes;
    }
    void Unlock(std::initializer_list<int> recipeIds) {
        for (const int id : recipeIds) SetProgress(Recipe(id), 1, 0, 0);
    }
    // Writes the state straight into the recipe without a collection and leaves its draw counts
    // alone. UpdateRecipeRating comes after the setters, so it sees the new rating and not the one
    // left by an earlier case.
    void SetProgress(ZUV::Business::UserRecipe& recipe, int rating, int fv, int gemStep) {
        recipe.SetIsUnlocked(true);
        recipe.SetRating(rating);
        recipe.SetFV(fv);
        recipe.SetGemStep(gemStep);
        service->UpdateRecipeRating(recipe);
    }
    void SetSkillLevel(int playerSkillId, int level) {
        auto& skill = *service->GetUserPlayerSkill(playerSkillId);
        skill.SetLevel(level);
        service->UpdateUserPlayerSkill(skill, 0);
    }
    // The level number and the level record are held separately. Setting only one would leave code
    // that reads the other at the old level.
    void SetDinerLevel(int level) {
        auto& data = *service->UserData();
        data.SetDinerLevel(level);
        data.SetCurrentDinerLevel(service->DinerLevelDict().Find(level));
    }

    // In sending order: "cook" carries the tool id and "cook_result" the recipe id.
    std::vector<Event> events;
};

TEST_F(UserServiceCookingTest, StartSpendsTheIngredientsAndMagicPowderOnlyWhenAsked) {
    struct Case {
        int spot;
        bool withMagicPowder;
        bool spendMagicPowder;
        int magicPowderAfter;
    };
    // The user begins with 3 powders. Spot 2 cooks with powder without paying, so the stock stays
    // at 3; only spot 3 brings it down to 2.
    const Case cases[] = {{1, false, false, 3}, {2, true, false, 3}, {3, true, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        Start(c.spot, "Pan", 101, 301, c.withMagicPowder, c.spendMagicPowder);
        const auto& spot = Spot(c.spot);
        EXPECT_EQ(spot.ActionType(), "Cook");
        EXPECT_EQ(spot.RemainTime(), 30);
        EXPECT_EQ(spot.RushGem(), 3);
        EXPECT_EQ(spot.ToolId(), 101);
        EXPECT_EQ(spot.Tool(), service->GetTool(101));
        EXPECT_EQ(spot.Ingredient1Id(), 101);
        EXPECT_EQ(spot.Ingredient2Id(), 301);
        EXPECT_EQ(spot.WithMagicPowder(), c.withMagicPowder);
        EXPECT_EQ(service->UserData()->UserMagicPowder(), c.magicPowderAfter);
    }
    // Each start takes one of each ingredient at once, before anything is collected: 6 - 3 = 3.
    EXPECT_EQ(service->GetUserIngredient(101)->Quantity(), 3);
    EXPECT_EQ(service->GetUserIngredient(301)->Quantity(), 3);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Start cook spot: ingredient id 101 and 301, tool id 101"), 3u);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "ingredient 1 fv: 10, ingredient 2 fv: 10"));
    EXPECT_EQ(events, std::vector<Event>(3, {"cook", "101"}));

    service->RushUserCookSpot(Spot(2));
    EXPECT_EQ(Spot(2).ActionType(), "Complete");
    EXPECT_EQ(Spot(2).RemainTime(), 0);
    EXPECT_EQ(service->GetRushGem(Spot(2).RemainTime()), 0);
    Commit();
    // The rush leaves spot 2's powder flag at 1, so the later collection can still tell that
    // powder was used.
    EXPECT_EQ(Stored("SELECT group_concat(action_type || ':' || remain_time || ':' || with_magic_powder) FROM "
                     "user_cook_spot"),
              "Cook:30:0,Complete:0:1,Cook:30:1");
}

TEST_F(UserServiceCookingTest, CookingTimeRoundsHalvesToEvenThenTheBuffHalvesIt) {
    // Ties go to the even second: 28.5 gives 28 and 40.5 gives 40, but 25.5 gives 26; 42.75 is no
    // tie and gives 43. The buff then works on whole seconds: 28 becomes 14, and 45 becomes 22,
    // not 22.5.
    struct Case {
        int tool;
        int skillLevel;
        bool halfCookTime;
        int seconds;
    };
    // 0.95 × 30 = 28.5 and 0.85 × 30 = 25.5; 0.9 × 45 = 40.5 and 0.95 × 45 = 42.75.
    const Case cases[] = {{101, 0, false, 30}, {101, 1, false, 28}, {101, 3, false, 26}, {201, 2, false, 40},
                          {201, 1, false, 43}, {101, 1, true, 14},  {201, 0, true, 22}};
    auto& halfBuff = *service->GetUserBuff(BuffId::HalfCookTime);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool * 100 + c.skillLevel);
        const auto& userTool = *service->GetUserTool(c.tool);
        // The skill is looked up through the tool's type, so each case sets the level that its own
        // tool reads.
        SetSkillLevel(service->GetUserPlayerSkill(std::optional(userTool.Tool()->ToolType()))->PlayerSkillId(),
                      c.skillLevel);
        // One second left is enough to switch the buff on. The 0 is written too because the cases
        // share one buff object.
        halfBuff.SetRemainTime(c.halfCookTime ? 1 : 0);
        EXPECT_EQ(service->GetUserToolGachaTime(userTool), c.seconds);
    }
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "cook time <= 0"));
    // The buff is still on from the last case. One base second, even scaled by 0.95, rounds to 1,
    // and half of that ends as 0, which is returned with a warning.
    service->GetTool(101)->SetGachaTime(1);
    EXPECT_EQ(service->GetUserToolGachaTime(*service->GetUserTool(101)), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "cook time <= 0"));
}

TEST_F(UserServiceCookingTest, FirstCollectionsUnlockRecipesOfTheGroupWhateverTheirTool) {
    // A countdown of 5 keeps this dish plain and falls to 4. A shiny dish would draw a new
    // countdown and need one more byte.
    service->UserData()->SetNextShinyRemainCount(5);
    const int levelDishes = service->UserStats()->LevelDishCount();
    // Keys 200, 50, 50 for recipes 1, 2 and 4: the tie goes to the earlier recipe.
    const Dishes first = Cook("Pan", 101, 301, false, {200, 50, 50});
    // ASSERT leaves the test on a mismatch, so first[0] is not read from an empty vector.
    ASSERT_EQ(first.size(), 1u);
    const GachaRecipeData& dish = first[0];
    EXPECT_EQ(dish.UserRecipe, service->GetUserRecipe(2));
    EXPECT_TRUE(dish.IsNew);
    EXPECT_FALSE(dish.IsShiny);
    EXPECT_FALSE(dish.EarnGemStep);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(From(dish), (Progress{0, 1, 0, 100}));
    // Each ingredient gives 10 FV, so the bar moves from 0 to 20 of the 100 needed for the next
    // rating.
    EXPECT_EQ(To(dish), (Progress{20, 1, 20, 100}));
    EXPECT_FALSE(dish.MagicPowderEffect);
    EXPECT_EQ(dish.RefundIngredientId, 0);
    // A new pan dish fills the challenge's first slot.
    EXPECT_EQ(dish.ChefChallengeRecipeProgress, 1);
    EXPECT_EQ(dish.UserChefChallengeRecipe, service->GetUserChefChallengeRecipe(1));
    EXPECT_FALSE(dish.UserEventChallengeRecipe);
    EXPECT_TRUE(service->UserData()->NeedFacebookSave);
    const auto& recipe = Recipe(2);
    EXPECT_TRUE(recipe.IsUnlocked());
    EXPECT_EQ(recipe.Rating(), 1);
    EXPECT_EQ(recipe.CurrentRecipeRating(), service->GetRecipeRating(1));
    EXPECT_EQ(recipe.RecipePoolGachaCount(), 1);
    EXPECT_EQ(service->UserData()->NextShinyRemainCount(), 4);
    EXPECT_EQ(service->UserStats()->LevelDishCount(), levelDishes + 1);
    EXPECT_EQ(Spot(1).ActionType(), "Idle");
    EXPECT_FALSE(Spot(1).Tool());
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "unique recipe count: 0/4"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Collect cook spot 1: recipe id 2 -  fv from 0 to 20, tool id 101"));
    EXPECT_EQ(events.back(), (Event{"cook_result", "2"}));

    // A second connection sees the collection once the transaction is committed.
    service->CommitDatabase();
    EXPECT_EQ(Stored("SELECT tool_id || ':' || ingredient_1_id || ':' || ingredient_2_id || ':' || action_type || ':' "
                     "|| with_magic_powder FROM user_cook_spot WHERE spot = 1"),
              "0:0:0:Idle:0");
    EXPECT_EQ(Stored("SELECT is_unlocked || ':' || rating || ':' || fv || ':' || gacha_count || ':' || "
                     "recipe_pool_gacha_count || ':' || show_hint FROM user_recipe WHERE recipe_id = 2"),
              "1:1:20:1:1:1");
    // The ingredients stay spent after the collection: one of the 6 in stock is gone from each.
    EXPECT_EQ(Stored("SELECT group_concat(quantity) FROM user_ingredient WHERE ingredient_id IN (101, 301)"), "5,5");
    EXPECT_EQ(Stored("SELECT cook_count || ':' || shiny_cook_count FROM user_stats"), "1:0");

    // Recipe 4 cooks in a pot, yet the first-unlock phase gives it to the pan.
    const Dishes second = Cook("Pan", 101, 301, false, {255, 0});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].UserRecipe, service->GetUserRecipe(4));
    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "Collected recipe wrong tool type comparing with cook spot tool type!!"));
}

TEST_F(UserServiceCookingTest, ThePoolDrawsEachRecipeUpToTheLevelsLimitBetweenResets) {
    // One short of the first-unlock limit, but nothing of the group is left to unlock at level 1.
    Unlock({1, 2, 4});
    // The pan's pool holds recipes 1 and 2. Recipe 4 is unlocked as well but cooks in a pot, so it
    // takes no key and its count stays 0.
    Recipe(1).SetRecipePoolGachaCount(3);
    Recipe(2).SetRecipePoolGachaCount(2);
    struct Case {
        std::initializer_list<std::uint8_t> bytes;
        int recipe;
        int count1, count2;
    };
    // Recipe 2 alone is below 3; then both are full, so the pool is reset before the draw.
    const Case cases[] = {{{0}, 2, 3, 3}, {{100, 50}, 2, 0, 1}, {{50, 100}, 1, 1, 1}};
    // The order of the cases matters, as each starts from the counts the previous one left. At 3
    // and 3 the pool is zeroed, and key 50 beats 100, so recipe 2 is drawn: 0 and 1. The last case
    // needs no reset and draws recipe 1: 1 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe * 10 + c.count1);
        const Dishes dishes = Cook("Pan", 101, 301, false, c.bytes);
        ASSERT_EQ(dishes.size(), 1u);
        EXPECT_EQ(dishes[0].UserRecipe, service->GetUserRecipe(c.recipe));
        EXPECT_FALSE(dishes[0].IsNew);
        EXPECT_EQ(Recipe(1).RecipePoolGachaCount(), c.count1);
        EXPECT_EQ(Recipe(2).RecipePoolGachaCount(), c.count2);
    }
    // A reset clears only the pool count. Recipe 2 was drawn twice, so this stands at 2 while its
    // pool count is 1.
    EXPECT_EQ(Recipe(2).GachaCount(), 2);
    EXPECT_EQ(Recipe(4).RecipePoolGachaCount(), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "unique recipe count: 3/4"));

    service->CheckResetRecipePoolGachaCount("", 0);
    // The direct call clears both counts although, at 1 each, neither has reached the limit of 3.
    EXPECT_EQ(Recipe(1).RecipePoolGachaCount(), 0);
    EXPECT_EQ(Recipe(2).RecipePoolGachaCount(), 0);
}

TEST_F(UserServiceCookingTest, AnEventPairDrawsFromItsEventsPoolWithTheEventBuff) {
    SetDinerLevel(6);
    SetSkillLevel(PlayerSkillId::EventFVBuff, 1);
    // The everyday dishes of the same pair would share the draw.
    for (int everyday : {70, 71}) service->GetRecipe(everyday)->SetUnlockDinerLevel(99);
    // This count already fills the pool, so the draw resets it first; that is why the count ends
    // at 1 and not at 5. Being new depends on the unlocked flag, not on this count.
    Recipe(43).SetRecipePoolGachaCount(4);
    const Dishes dishes = Cook("Pan", 901, 902, false, {0});
    ASSERT_EQ(dishes.size(), 1u);
    EXPECT_EQ(dishes[0].UserRecipe, service->GetUserRecipe(43));
    EXPECT_TRUE(dishes[0].IsNew);
    EXPECT_EQ(Recipe(43).RecipePoolGachaCount(), 1);
    // 10 + 25 FV, and 0.1 of that truncated.
    EXPECT_EQ(dishes[0].ToFV, 38);

    // Below the event recipe's level the pool is empty: the dish is lost.
    SetDinerLevel(5);
    // The empty script also shows that an empty pool takes no random byte.
    EXPECT_TRUE(Cook("Pan", 901, 902, false, {}).empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "no recipe found with ingredient group 13 rarity 1 tool 101 diner level 5 with available "
                        "RecipePoolGachaCount"));
    EXPECT_EQ(Spot(1).ActionType(), "Idle");
}

TEST_F(UserServiceCookingTest, EachDishOfACollectionDrawsItsOwnRecipeEffectAndShinyTurn) {
    service->UnlockUserTool(*service->GetUserTool(301), true);
    SetDinerLevel(2);
    // The first dish lowers the countdown to 1 and stays plain; the second uses up the last turn
    // and is shiny.
    service->UserData()->SetNextShinyRemainCount(2);
    // Dish 1: keys for recipes 6, 8, 9, then the FV-buff effect. Dish 2: keys for 6 and 8, the
    // refund effect, the refund's first ingredient, and a new shiny countdown of 15.
    const Dishes dishes = Cook("Oven", 101, 701, true, {100, 100, 0, 0, 0, 0, 255, 128, 255});
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes[0].UserRecipe, service->GetUserRecipe(9));
    EXPECT_EQ(dishes[0].MagicPowderEffect, service->GetMagicPowderEffect(1));
    // The effect adds a quarter: 20 + 0.25 × 20 = 25. The second dish drew another effect and
    // stays at 20.
    EXPECT_EQ(To(dishes[0]), (Progress{25, 1, 25, 100}));
    EXPECT_FALSE(dishes[0].IsShiny);
    EXPECT_EQ(dishes[0].RefundIngredientId, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "magic powder fv buff: 0.25"));

    EXPECT_EQ(dishes[1].UserRecipe, service->GetUserRecipe(6));
    EXPECT_EQ(dishes[1].MagicPowderEffect, service->GetMagicPowderEffect(3));
    EXPECT_EQ(To(dishes[1]), (Progress{20, 1, 20, 100}));
    EXPECT_TRUE(dishes[1].IsShiny);
    EXPECT_EQ(dishes[1].RefundIngredientId, 101);
    EXPECT_TRUE(Recipe(6).ShinyDiscovered());
    EXPECT_FALSE(Recipe(9).ShinyDiscovered());

    EXPECT_EQ(service->UserData()->NextShinyRemainCount(), 15);
    // One powder covers the whole collection, though each dish draws its own effect: 3 - 1 = 2.
    EXPECT_EQ(service->UserData()->UserMagicPowder(), 2);
    // One was spent at the start and one came back as the refund: 6 - 1 + 1 = 6.
    EXPECT_EQ(service->GetUserIngredient(101)->Quantity(), 6);
    EXPECT_EQ(service->UserStats()->CookCount(), 2);
    EXPECT_EQ(service->UserStats()->ShinyCookCount(), 1);
    EXPECT_EQ(events, (std::vector<Event>{{"cook", "301"}, {"cook_result", "9"}, {"cook_result", "6"}}));
}

TEST_F(UserServiceCookingTest, AShinyEffectLeavesTheCountdownWhichMakesTheNextPlainDishShiny) {
    service->UserData()->SetNextShinyRemainCount(1);
    // Three recipe keys, then 150 for the shiny effect. There is no fifth byte, because a dish
    // made shiny by its effect neither lowers nor redraws the countdown.
    const Dishes byEffect = Cook("Pan", 101, 301, true, {0, 0, 0, 150});
    ASSERT_EQ(byEffect.size(), 1u);
    EXPECT_EQ(byEffect[0].MagicPowderEffect, service->GetMagicPowderEffect(2));
    EXPECT_TRUE(byEffect[0].IsShiny);
    EXPECT_EQ(service->UserData()->NextShinyRemainCount(), 1);

    // Recipe 1 is unlocked by now, so two keys are enough, and their tie goes to recipe 2. The
    // byte 200 becomes the new countdown of 14.
    const Dishes byCountdown = Cook("Pan", 101, 301, false, {0, 0, 200});
    ASSERT_EQ(byCountdown.size(), 1u);
    EXPECT_TRUE(byCountdown[0].IsShiny);
    EXPECT_EQ(service->UserData()->NextShinyRemainCount(), 14);
    EXPECT_EQ(service->UserStats()->ShinyCookCount(), 2);
    EXPECT_TRUE(Recipe(1).ShinyDiscovered());
    EXPECT_TRUE(Recipe(2).ShinyDiscovered());
}

TEST_F(UserServiceCookingTest, ACountdownAlreadyAtOrBelowZeroStillGivesAShinyDish) {
    // Each draw takes a key per recipe still to unlock (three, then two), then the new countdown.
    service->UserData()->SetNextShinyRemainCount(0);
    const Dishes atZero = Cook("Pan", 101, 301, false, {0, 0, 0, 200});
    ASSERT_EQ(atZero.size(), 1u);
    EXPECT_TRUE(atZero[0].IsShiny);
    EXPECT_EQ(service->UserData()->NextShinyRemainCount(), 14);

    // A check for a countdown of exactly zero would miss this value and let it sink further. The
    // redraw brings it back to a positive number.
    service->UserData()->SetNextShinyRemainCount(-3);
    const Dishes below = Cook("Pan", 101, 301, false, {0, 0, 200});
    ASSERT_EQ(below.size(), 1u);
    EXPECT_TRUE(below[0].IsShiny);
    EXPECT_EQ(service->UserData()->NextShinyRemainCount(), 14);
}

TEST_F(UserServiceCookingTest, DishProgressRisesOneRatingAtMostThenCountsGemSteps) {
    // With four recipes of the group unlocked the first-unlock phase is over, so dishes come from
    // the pool.
    Unlock({1, 2, 3, 4});
    // Recipe 2 is full at 3, which leaves recipe 1 as the only candidate and makes one key byte
    // enough.
    Recipe(2).SetRecipePoolGachaCount(3);
    // 0.01 of 20 FV is 0.2, which would truncate to nothing; the buff case expects 1 instead.
    service->GetMagicPowderEffect(1)->SetAmount(0.01f);
    struct Case {
        const char* name;
        int rating, fv, gemStep;
        int ingredientFV;
        int skillLevel;
        bool fvEffect;
        Progress from, to;
        int gems;
    };
    // Rating 1 needs 100 FV and rating 2 another 200. From 99, a gain of 20 gives 119, which is
    // rating 2 with 19 of 200. A gain of 220 gives 319, past 300 as well, yet the rating stops at
    // 2 and the bar reads 219 of 200, so a numerator may exceed its denominator. Rating 4 starts
    // at 700 and needs 800: 1490 + 20 passes 1500, and the bar stays full at 800.
    const Case cases[] = {
        {"one short of the threshold", 1, 99, 0, 10, 0, false, {99, 1, 99, 100}, {119, 2, 19, 200}, 0},
        {"past two thresholds", 1, 99, 0, 210, 0, false, {99, 1, 99, 100}, {319, 2, 219, 200}, 0},
        {"a tiny buff adds at least 1", 2, 100, 0, 10, 0, true, {100, 2, 0, 200}, {121, 2, 21, 200}, 0},
        {"the tool's skill", 2, 100, 0, 10, 3, false, {100, 2, 0, 200}, {124, 2, 24, 200}, 0},
        {"reaching the top shows a full bar", 4, 1490, 0, 10, 0, false, {1490, 4, 790, 800}, {1510, 5, 800, 800}, 0},
        {"a gem step at the top", 5, 1510, 3, 10, 0, false, {0, 5, 3, 9}, {0, 5, 4, 9}, 0},
        {"the last gem step pays a gem", 5, 1510, 8, 10, 0, false, {0, 5, 8, 9}, {0, 5, 0, 9}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& recipe = Recipe(1);
        SetProgress(recipe, c.rating, c.fv, c.gemStep);
        // Without this, recipe 1 would be full after three cases. The pool would then reset,
        // recipe 2 would return, and the draw would need a second key.
        recipe.SetRecipePoolGachaCount(0);
        service->GetIngredient(101)->SetGachaFVGain(c.ingredientFV);
        SetSkillLevel(PlayerSkillId::PanFVBuff, c.skillLevel);
        const int gems = service->UserData()->UserGem();
        // With powder, the second byte picks the effect; 0 gives effect 1, whose amount was
        // lowered above.
        const Dishes dishes = c.fvEffect ? Cook("Pan", 101, 301, true, {0, 0}) : Cook("Pan", 101, 301, false, {0});
        ASSERT_EQ(dishes.size(), 1u);
        EXPECT_EQ(dishes[0].UserRecipe, service->GetUserRecipe(1));
        EXPECT_EQ(From(dishes[0]), c.from);
        EXPECT_EQ(To(dishes[0]), c.to);
        // The rating before the cooking decides: the case that climbs from 4 to 5 earns no gem
        // step yet.
        EXPECT_EQ(dishes[0].EarnGemStep, c.rating == 5);
        EXPECT_EQ(service->UserData()->UserGem(), gems + c.gems);
    }
}

TEST_F(UserServiceCookingTest, ACollectionWithoutDishesStillEmptiesTheSpot) {
    // Every Pan configuration is zeroed, so it does not matter which one the tool on the spot
    // uses.
    for (const auto& config : service->ToolConfigList())
        if (config->ToolType() == "Pan") config->SetDishCount(0);
    EXPECT_TRUE(Cook("Pan", 101, 301, false, {}).empty());
    EXPECT_EQ(Spot(1).ActionType(), "Idle");
    EXPECT_EQ(Spot(1).ToolId(), 0);
    EXPECT_FALSE(Recipe(1).IsUnlocked());
    EXPECT_EQ(service->UserStats()->CookCount(), 0);

    // An idle spot holds nothing to draw from.
    EXPECT_TRUE(service->CollectUserCookSpot(Spot(2)).empty());
    EXPECT_EQ(Spot(2).ActionType(), "Idle");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "cook spot 2 holds nothing to collect"));
}

TEST_F(UserServiceCookingTest, ServeCoinsMultiplyBeforeTruncatingAndAddEachBonusTruncated) {
    struct Case {
        int recipe;
        bool unlocked;
        bool shiny;
        int coins;
    };
    SetProgress(Recipe(13), 2, 100, 0);
    // 44 × 1.2 = 52.8, and 105.6 when shiny.
    const Case plain[] = {{13, true, false, 52}, {13, true, true, 105}, {1, false, true, 0}};
    // Doubling comes before truncation, so a shiny dish pays 105 and not 2 × 52 = 104. A locked
    // recipe pays 0, even when shiny.
    for (const Case& c : plain) EXPECT_EQ(service->GetRecipeServeCoin(c.recipe, c.shiny), c.coins) << c.recipe;

    const std::pair<int, float> bonuses[] = {{202, 1.5f}, {1002, 2.0f}, {602, 2.5f}, {303, 5.5f}};
    for (const auto& [customization, amount] : bonuses) {
        service->GetCustomization(customization)->SetBonusAmount(amount);
        service->UnlockUserCustomization(*service->GetUserCustomization(customization), true);
    }
    Unlock({1, 41});
    // Serve 3.5 → 3, America's tag 2.5 → 2 (recipe 1), the event's 5.5 → 5 (recipe 41).
    EXPECT_EQ(service->GetEnvironmentBonus(Recipe(1)), 5);
    EXPECT_EQ(service->GetEnvironmentBonus(Recipe(41)), 8);
    // The bonus is added once, after the doubling: recipe 41 pays 83 + 8 = 91, and 166 + 8 = 174
    // when shiny. Recipe 1 pays 20 + 5. Locked recipe 2 gets no bonus either.
    const Case withBonus[] = {{1, true, false, 25}, {41, true, false, 91}, {41, true, true, 174}, {2, false, false, 0}};
    for (const Case& c : withBonus) EXPECT_EQ(service->GetRecipeServeCoin(c.recipe, c.shiny), c.coins) << c.recipe;

    const int coins = service->UserData()->UserCoin();
    // Serving pays the amount quoted above for the shiny dish, bonus included.
    service->ServeUserRecipe(Recipe(41), true);
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 174);
}

TEST_F(UserServiceCookingTest, StartUpCompletesFinishedCookingsAndEmptiesThoseNoRecipeFits) {
    EXPECT_EQ(Stored("SELECT group_concat(spot || ':' || action_type) FROM user_cook_spot"), "1:Idle,2:Idle,3:Idle");
    // Spot 2's grill has no recipe of the pair before level 3; spot 3 is missing.
    RestartWithCookSpots("(1, 101, 101, 301, 'Cook', 0, 1), (2, 401, 101, 301, 'Complete', 0, 1)");
    // The row said "Cook" with no time left; start-up turns it into a finished cooking and finds
    // the tool object from the stored id.
    EXPECT_EQ(Spot(1).ActionType(), "Complete");
    EXPECT_EQ(Spot(1).Tool(), service->GetTool(101));
    EXPECT_EQ(Spot(1).CookSpot(), service->GetCookSpot(1));
    EXPECT_EQ(Spot(2).ActionType(), "Idle");
    EXPECT_FALSE(Spot(2).Tool());
    EXPECT_EQ(Spot(3).CookSpot(), service->GetCookSpot(3));
    // The emptied spot 2 and the added spot 3 are already in the file here, without a commit by
    // the test.
    EXPECT_EQ(Stored("SELECT group_concat(spot || ':' || tool_id || ':' || ingredient_1_id || ':' || action_type "
                     "|| ':' || remain_time || ':' || with_magic_powder) FROM user_cook_spot"),
              "1:101:101:Complete:0:1,2:0:0:Idle:0:0,3:0:0:Idle:0:0");

    // An event pair, a pair without a group and a cooking with time left are kept.
    RestartWithCookSpots("(1, 401, 901, 902, 'Cook', 40, 0), (2, 401, 101, 102, 'Complete', 0, 0), "
                         "(3, 101, 101, 301, 'Cook', 30, 0)");
    // Spot 2 is finished, but only a pair that has a group can be emptied for want of a recipe.
    // Spots 1 and 3 still have time left, so they stay at "Cook".
    EXPECT_EQ(Stored("SELECT group_concat(spot || ':' || tool_id || ':' || action_type || ':' || remain_time) FROM "
                     "user_cook_spot"),
              "1:401:Cook:40,2:401:Complete:0,3:101:Cook:30");
    EXPECT_EQ(Spot(1).Tool(), service->GetTool(401));
}

}  // namespace
