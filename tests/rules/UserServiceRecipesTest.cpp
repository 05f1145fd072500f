#include <gtest/gtest.h>

#include <string>

#include "tests/rules/UserServiceFixture.h"

namespace {

class UserServiceRecipesTest : public ZuvTest::UserServiceFixture {
protected:
    ZUV::Business::UserRecipe& AtRating(int recipeId, int rating, int fv) {
        auto& recipe = *service->GetUserRecipe(recipeId);
        recipe.SetRating(rating);
        recipe.SetFV(fv);
        service->UpdateRecipeRating(recipe);
        return recipe;
    }
};

TEST_F(UserServiceRecipesTest, FirstStartSeedsLockedRecipesJoinedToTheirContent) {
    EXPECT_EQ(service->UserRecipeDict().Size(), service->RecipeDict().Size());
    const auto& burger = *service->GetUserRecipe(1);
    EXPECT_EQ(burger.Rating(), 0);
    EXPECT_TRUE(burger.IsNew());
    EXPECT_FALSE(burger.IsUnlocked());
    // Every dish has a hint time, so none shows its hint before it has run.
    EXPECT_FALSE(burger.ShowHint());
    EXPECT_FALSE(service->GetUserRecipe(8)->ShowHint());
    EXPECT_EQ(burger.Recipe(), service->GetRecipe(1));
    EXPECT_EQ(burger.Ingredient1(), service->GetIngredient(101));
    EXPECT_EQ(burger.Ingredient2(), service->GetIngredient(301));
    EXPECT_EQ(burger.TagList(), service->GetTagList(1));
    EXPECT_EQ(burger.TagList().size(), 3u);
    EXPECT_FALSE(burger.CurrentRecipeRating());
    EXPECT_EQ(burger.NextRecipeRating(), service->GetRecipeRating(1));
    EXPECT_EQ(service->RecipeRatingList().front()->Rating(), 5);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_recipe WHERE rating = 0 AND is_new = 1"),
              std::to_string(service->RecipeDict().Size()));
    EXPECT_EQ(service->UserTagDict().Size(), service->TagDict().Size());
    EXPECT_EQ(service->GetUserTag(101)->Tag(), service->GetTag(101));
}

TEST_F(UserServiceRecipesTest, FlavourValueRaisesTheRatingOneLevelAtATime) {
    struct Case {
        int rating;
        int fv;
        int gain;
        bool rose;
        int ratingAfter;
        int fvAfter;
    };
    const Case cases[] = {{1, 99, 250, true, 2, 349}, {3, 699, 0, false, 3, 699}, {3, 699, 1, true, 4, 700},
                          {5, 1500, 40, false, 5, 1500}, {0, 0, 0, true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        auto& recipe = AtRating(2, c.rating, c.fv);
        EXPECT_EQ(service->EarnFV(recipe, c.gain), c.rose);
        EXPECT_EQ(recipe.Rating(), c.ratingAfter);
        EXPECT_EQ(recipe.FV(), c.fvAfter);
        EXPECT_EQ(recipe.CurrentRecipeRating(), service->GetRecipeRating(c.ratingAfter));
    }
    auto& recipe = AtRating(2, 1, 99);
    service->EarnFV(recipe, 250);
    EXPECT_TRUE(service->EarnFV(recipe, 0));
    EXPECT_EQ(recipe.Rating(), 3);
    Commit();
    EXPECT_EQ(Stored("SELECT rating || ',' || fv FROM user_recipe WHERE recipe_id = 2"), "3,349");
}

TEST_F(UserServiceRecipesTest, GemStepsPayOneGemAtTheRecipesStepCount) {
    auto& data = *service->UserData();
    auto& recipe = *service->GetUserRecipe(1);
    const int gems = data.UserGem();
    service->EarnGemStep(recipe, 8);
    EXPECT_EQ(recipe.GemStep(), 8);
    EXPECT_EQ(data.UserGem(), gems);
    service->EarnGemStep(recipe, 5);
    EXPECT_EQ(recipe.GemStep(), 0);
    EXPECT_EQ(data.UserGem(), gems + 1);
    service->ReadUserRecipe(recipe);
    service->ShowHintUserRecipe(*service->GetUserRecipe(8));
    service->UpdateMatchTagCount(101);
    Commit();
    EXPECT_EQ(Stored("SELECT gem_step || ',' || is_new FROM user_recipe WHERE recipe_id = 1"), "0,0");
    EXPECT_EQ(Stored("SELECT show_hint FROM user_recipe WHERE recipe_id = 8"), "1");
    EXPECT_EQ(Stored("SELECT match_count FROM user_tag WHERE tag_id = 101"), "1");
}

TEST_F(UserServiceRecipesTest, PlayerRecipesOfRemovedRecipesLeaveOnlyTheCache) {
    RestartWith("INSERT INTO user_recipe (recipe_id, fv, gacha_count, recipe_pool_gacha_count, rating, show_hint, "
                "is_unlocked, shiny_discovered, is_new, gem_step) VALUES (9999, 0, 0, 0, 0, 0, 0, 0, 1, 0)");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "!!!!!!! recipe remove count: 1"));
    EXPECT_FALSE(service->GetUserRecipe(9999));
    EXPECT_EQ(service->UserRecipeDict().Size(), service->RecipeDict().Size());
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_recipe WHERE recipe_id = 9999"), "1");
}

TEST_F(UserServiceRecipesTest, IngredientGroupsPairTwoKinds) {
    const auto beef = service->GetIngredient(101);
    const auto pork = service->GetIngredient(102);
    const auto carrot = service->GetIngredient(301);
    EXPECT_EQ(service->GetIngredientGroup(*beef, *carrot), 1);
    EXPECT_EQ(service->GetIngredientGroup(*carrot, *pork), 1);
    EXPECT_EQ(service->GetIngredientGroup(*beef, *pork), 0);
    EXPECT_EQ(service->GetIngredientGroupConfigList(1).size(), 2u);
    EXPECT_TRUE(service->GetTagList(9999).empty());
}

}  // namespace
