#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/views/ViewManager.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserShopGacha.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengePanelView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/Random.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

constexpr std::uint64_t kSeed = 20261228;
constexpr const char* kTutorialDone = "UPDATE user_tutorial SET action_type = 'Finished';";
const std::string kCook = "Canvas/GachaRecipePanelView/Content/";
const std::string kIngredients = kCook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/";
const std::string kBoard = "Canvas/ChefChallengePanelView/";
const std::string kResult = "Canvas/GachaRecipeResultPanelView/Content/ButtonContainer/";

struct Pair {
    std::string row1;
    int ingredient1;
    std::string row2;
    int ingredient2;
    int scroll;  // the drag that brings the first row into view once the second's is picked
};
const Pair kBeefAndTomato{"MeatRow", 101, "VegeRow", 301, 0};
const Pair kEggAndTomato{"DairyEggRow", 501, "VegeRow", 301, 400};

// A player at diner level 1, past the tutorial by a database edit and stocked through the earn
// operations, fills the level-2 challenge by taps on the real start-up, on a repeatable stream.
class ChefChallengeLevelTwoTest : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(kSeed));
        KitchenFixture::SetUp();
        ReopenWith(kTutorialDone);
    }
    void TearDown() override {
        KitchenFixture::TearDown();
        Engine::Random::ResetSource();
    }

    static ZUV::Views::ChefChallengePanelView* Board() { return Views()->ChefChallengePanelView.Get(); }

    void CloseBoard() {
        ASSERT_EQ(Run("wait 2\ntap " + kBoard + "Content/CloseButton\nwait 0.5"), "");
        ASSERT_FALSE(Board()->IsShowing());
    }
    // Spot 1 cooks `pair` on the pan, is rushed and collected; each dish is served or, when it
    // filled a slot, confirmed; a board handed the dishes is closed unless it offers completion.
    void CookAndCollect(const Pair& pair) {
        ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 1.5\n"
                      "tap " + kIngredients + pair.row2 + "/ElementGrid/Ingredient" + std::to_string(pair.ingredient2) +
                      "/IngredientButton\n"
                      "press " + kIngredients + "MeatRow\ndrag 0 " + std::to_string(pair.scroll) + " 0.3\nrelease\nwait 1\n"
                      "tap " + kIngredients + pair.row1 + "/ElementGrid/Ingredient" + std::to_string(pair.ingredient1) +
                      "/IngredientButton\n"
                      "frames 15\n"
                      "tap " + kCook + "IngredientContainer/OpenToolContainerButton\n"
                      "tap " + kCook + "ToolContainer/ToolArea/ToolElementGrid/ToolElement0/SelectButton\n"
                      "tap " + kCook + "ToolContainer/CookButton\nwait 1\n"
                      "tap " + SpotPath(1) + "\nwait 0.1\ntap " + RushButtonPath(1) + "\nwait 1.2\n"),
                  "");
        ASSERT_EQ(service->GetUserCookSpot(1)->ActionType(), "Complete");
        ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 3"), "");
        auto* result = Views()->GachaRecipeResultPanelView.Get();
        ASSERT_TRUE(result->IsShowing());
        bool filled = false;
        for (const auto& dish : result->GachaRecipeDataList()) {
            filled |= dish.UserChefChallengeRecipe != nullptr;
            const bool challenge = dish.UserChefChallengeRecipe || dish.UserEventChallengeRecipe;
            ASSERT_EQ(Run("wait 14\ntap " + kResult + (challenge ? "ConfirmButton" : "ServeButton")), "");
        }
        ASSERT_EQ(Run("wait 2"), "");
        ASSERT_EQ(Board()->IsShowing(), filled) << "a filled slot leads to the board";
        if (filled && !service->CanCompleteChefChallenge()) CloseBoard();
    }
    // Eggs until the omelette's slot is filled, then beef.
    const Pair& NextPair() {
        const auto omelette = service->GetUserChefChallengeRecipe(3);
        return omelette->Completed() ? kBeefAndTomato : kEggAndTomato;
    }
};

TEST_F(ChefChallengeLevelTwoTest, CookingFillsTheLevelTwoChallengeItsCutsceneLevelsTheDinerUp) {
    // A new player owns only beef and tomatoes, too few for nine dishes and none for the omelette
    // the challenge names; the rushes cost gems. The earn operations stock them as the shop would.
    service->EarnIngredient(101, 10);
    service->EarnIngredient(301, 20);
    service->EarnIngredient(501, 10);
    service->EarnGem(500);
    const int normalEnergy = service->GetUserShopGachaByEventId(0)->MaxEnergy();

    // The chef button opens the board (the player past the tutorial was presented the challenge),
    // and the board's bubble tells it again.
    ASSERT_EQ(Run("tap Canvas/HUDView/MainMenuTopContainer/ChefChallengeButton\nwait 0.6"), "");
    ASSERT_TRUE(Board()->IsShowing());
    ASSERT_EQ(Run("wait 1\ntap " + kBoard + "Content/ChallengeBubbleButton\nwait 2\n"
                  "tap Canvas/ChefChallengeBubbleView/ContinueButton\nwait 0.6\n"
                  "tap Canvas/ChefChallengeBubbleView/ContinueButton\nwait 1"),
              "");
    EXPECT_FALSE(Views()->ChefChallengeBubbleView->IsShowing());
    CloseBoard();

    for (int round = 0; round < 20 && !service->CanCompleteChefChallenge(); ++round)
        ASSERT_NO_FATAL_FAILURE(CookAndCollect(NextPair())) << round;
    ASSERT_TRUE(service->CanCompleteChefChallenge());

    ASSERT_TRUE(Board()->IsShowing()) << "the last dish's board stays for its completion";
    EXPECT_FALSE(Board()->CloseButton->activeSelf());
    ASSERT_EQ(Run("wait 5\ntap " + kBoard + "CompleteContainer/CompleteButton\nwait 1"), "");
    auto* cutscene = Views()->ChefChallengeTransitionOverlayView.Get();
    ASSERT_TRUE(cutscene->IsShowing());
    ASSERT_EQ(Run("wait 25"), "");
    EXPECT_FALSE(cutscene->IsShowing());
    // Level 2's six and one of the kitchen pet the level gives; the event machine keeps its own eight.
    EXPECT_EQ(normalEnergy, 5);
    EXPECT_EQ(service->GetUserShopGacha(1)->MaxEnergy(), 7);
    EXPECT_EQ(service->GetUserShopGacha(2)->MaxEnergy(), 8);

    // What a second connection reads from the file.
    Commit();
    EXPECT_EQ(Stored("SELECT diner_level FROM user_data"), "2");
    // Level 3's slots, open, its named dishes set.
    EXPECT_EQ(Stored("SELECT count(*) FROM user_chef_challenge_recipe WHERE completed = 0"), "9");
    EXPECT_EQ(Stored("SELECT group_concat(recipe_id) FROM (SELECT recipe_id FROM user_chef_challenge_recipe "
                     "WHERE slot IN (3, 4) ORDER BY slot)"),
              "12,3");
    EXPECT_EQ(Stored("SELECT group_concat(tool_id) FROM (SELECT tool_id FROM user_tool WHERE is_unlocked = 1 "
                     "ORDER BY tool_id)"),
              StoredContent("SELECT group_concat(tool_id) FROM (SELECT tool_id FROM tool WHERE unlock_diner_level <= 2 "
                            "AND unlock_type = '' ORDER BY tool_id)"));
    EXPECT_EQ(Stored("SELECT group_concat(customization_id) FROM (SELECT customization_id FROM user_customization "
                     "WHERE is_unlocked = 1 ORDER BY customization_id)"),
              StoredContent("SELECT group_concat(customization_id) FROM (SELECT customization_id FROM customization "
                            "WHERE unlock_diner_level <= 2 AND unlock_type = '' ORDER BY customization_id)"));
    EXPECT_EQ(Stored("SELECT group_concat(is_unlocked) FROM user_shop_slot"),
              StoredContent("SELECT group_concat(unlock_diner_level <= 2) FROM shop_slot"));
    // Every open shop slot holds an offer, the new ones drawn at level 2.
    EXPECT_EQ(Stored("SELECT count(*) FROM user_shop_slot WHERE is_unlocked = 1 AND shop_buy_config_id = 0"), "0");
}

}  // namespace
