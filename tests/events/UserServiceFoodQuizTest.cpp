/*
 * These tests check when a guest's food quiz may start, how its questions are put together from
 * the player's unlocked recipes, how recipes match tags and what the answers earn. Each test
 * starts with all recipes locked and then unlocks a chosen few under chosen tag groups, so the
 * size of each group decides the outcome. Question building isn't scripted, so those tests repeat
 * it and check rules that must hold for any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "tests/rules/RulesTestSupport.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Business::FoodQuizConfig;
using ZUV::Business::Tag;
using ZUV::Testing::Row;

// The reporter (guest 2) asks the level 3 to 6 quiz: three questions.
class FoodQuizRulesTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        service->UserData()->SetDinerLevel(4);
        service->UserData()->SetCurrentNpcId(2);
        // Recipes unlocked by the base data would swell the tag groups, so the tests start from
        // none.
        for (const auto& row : service->UserRecipeDict().Values()) row->SetIsUnlocked(false);
    }
    // Unlocks the recipes, each given the tag group.
    void Own(std::map<int, int> recipeGroups) {
        // Calls add up: recipes from an earlier call stay unlocked, and naming one again moves it
        // to the new group.
        for (const auto& [recipeId, group] : recipeGroups) {
            const auto row = service->GetUserRecipe(recipeId);
            row->SetIsUnlocked(true);
            // The group sits on the recipe and the tag list on the player's row. Both are changed
            // together, or the two would disagree about the recipe's tags.
            row->Recipe()->SetTagGroup(group);
            row->SetTagList(service->GetTagList(group));
        }
    }
    std::set<int> TagIds(const std::vector<std::shared_ptr<Tag>>& tags) {
        // std::ranges::includes needs sorted ranges, which a std::set provides.
        std::set<int> ids;
        for (const auto& tag : tags) ids.insert(tag->TagId());
        return ids;
    }
    bool CarriesBoth(int recipeId, const std::vector<std::shared_ptr<Tag>>& tags) {
        return service->MatchTagList(*service->GetRecipe(recipeId), tags);
    }
};

TEST_F(FoodQuizRulesTest, AQuizNeedsThreeUnlockedRecipesOfOneTagGroupAndAQuizOfTheGuestAndLevel) {
    Own({{1, 1}, {2, 1}});
    EXPECT_FALSE(service->CanStartFoodQuiz());
    // Three recipes are now unlocked, but split two and one between groups 1 and 16. Moving recipe
    // 3 to group 1 makes the three that a quiz needs.
    Own({{3, 16}});
    EXPECT_FALSE(service->CanStartFoodQuiz()) << "no tag group holds the quiz's three recipes";
    Own({{3, 1}});
    EXPECT_TRUE(service->CanStartFoodQuiz());
    service->UserData()->SetCurrentNpcId(3);
    EXPECT_FALSE(service->CanStartFoodQuiz());
    // The guest is put back first, so that the level alone is what fails next.
    service->UserData()->SetCurrentNpcId(2);
    service->UserData()->SetDinerLevel(2);
    EXPECT_FALSE(service->CanStartFoodQuiz());
}

// Four recipes of group 1 (America, Meat, Vege) and six whose groups carry none of those tags.
TEST_F(FoodQuizRulesTest, RightAndWrongAnswersAreNeverReusedWithinAQuiz) {
    // Three questions with two wrong answers each need six wrong recipes, and exactly six are
    // supplied. Any reuse would therefore show, while the right answers have one recipe to spare.
    Own({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 16}, {6, 17}, {7, 18}, {8, 19}, {9, 20}, {10, 26}});
    for (int run = 0; run < 20; ++run) {
        const auto quiz = service->GetFoodQuizQuestionData();
        ASSERT_EQ(quiz.FoodQuizConfig->FoodQuizConfigId(), 1);
        ASSERT_EQ(quiz.TagList.size(), 2u);
        EXPECT_TRUE(std::ranges::includes(std::set<int>{101, 201, 203}, TagIds(quiz.TagList)));
        ASSERT_EQ(quiz.RecipeList.size(), 3u);
        // Sets drop duplicates, so the sizes 3 and 6 checked after the loop prove that no recipe
        // came up twice.
        std::set<int> right, wrong;
        for (const auto& question : quiz.RecipeList) {
            ASSERT_EQ(question.size(), 3u);
            // The right answer stands at index 0 and the wrong ones follow it.
            right.insert(question[0]->RecipeId());
            EXPECT_TRUE(CarriesBoth(question[0]->RecipeId(), quiz.TagList));
            for (std::size_t i = 1; i < question.size(); ++i) {
                wrong.insert(question[i]->RecipeId());
                EXPECT_FALSE(CarriesBoth(question[i]->RecipeId(), quiz.TagList));
            }
        }
        EXPECT_EQ(right.size(), 3u);
        EXPECT_EQ(wrong.size(), 6u);
        EXPECT_TRUE(std::ranges::includes(std::set<int>{1, 2, 3, 4}, right));
    }
}

TEST_F(FoodQuizRulesTest, TagGroupsWithTooFewUnlockedRecipesAreLeftOut) {
    // Group 1 has two recipes, group 16 (UK, Seafood, FlourGrain) three; a wrong one may carry one tag.
    Own({{1, 1}, {2, 1}, {3, 16}, {4, 16}, {5, 16}, {6, 29}, {7, 17}, {8, 19}});
    for (int run = 0; run < 10; ++run) {
        const auto quiz = service->GetFoodQuizQuestionData();
        EXPECT_TRUE(std::ranges::includes(std::set<int>{113, 202, 207}, TagIds(quiz.TagList)));
        EXPECT_EQ(quiz.RecipeList.size(), 3u);
    }

    // Moving recipe 5 leaves groups 1, 16 and 17 with two recipes each, so none reaches three. The
    // result still carries its config, so the empty lists are what tell that there is no quiz.
    Own({{5, 17}});
    const auto empty = service->GetFoodQuizQuestionData();
    EXPECT_NE(empty.FoodQuizConfig, nullptr);
    EXPECT_TRUE(empty.TagList.empty());
    EXPECT_TRUE(empty.RecipeList.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no available recipe for FoodQuizConfig with recipe count 3"));
}

TEST_F(FoodQuizRulesTest, ARecipeMatchesTheTagsInEitherOrder) {
    Own({{1, 1}});
    const auto& recipe = *service->GetRecipe(1);
    EXPECT_TRUE(service->MatchTagList(recipe, {service->GetTag(203), service->GetTag(101)}));
    EXPECT_FALSE(service->MatchTagList(recipe, {service->GetTag(203), service->GetTag(202)}));
    // An empty tag list asks for nothing, so any recipe matches it.
    EXPECT_TRUE(service->MatchTagList(recipe, {}));
}

TEST_F(FoodQuizRulesTest, TheRewardPaysEachRightAnswerAndABonusForAPerfectQuiz) {
    const auto config = Row<FoodQuizConfig>([](FoodQuizConfig& c) {
        c.SetMatchTagRecord(10);
        c.SetBonusReward(20);
    });
    const int won = service->UserStats()->WinFoodQuizCount();
    // Two right answers at 10 each pay 20; one miss forfeits the bonus and the win isn't counted.
    EXPECT_EQ(service->CompleteFoodQuiz(*config, {true, false, true}), 20);
    EXPECT_EQ(service->CompleteFoodQuiz(*config, {false, false, false}), 0);
    EXPECT_EQ(service->UserStats()->WinFoodQuizCount(), won);
    // 3 x 10 + 20 = 50, and the perfect quiz raises the win count by one.
    EXPECT_EQ(service->CompleteFoodQuiz(*config, {true, true, true}), 50);
    EXPECT_EQ(service->UserStats()->WinFoodQuizCount(), won + 1);
    // A quiz without answers has no wrong one either, yet it must not earn the bonus of a perfect
    // quiz.
    EXPECT_EQ(service->CompleteFoodQuiz(*config, {}), 0);
}

}  // namespace
