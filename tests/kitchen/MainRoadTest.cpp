#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/business/ChefChallengeRecipe.h"
#include "data/business/Ingredient.h"
#include "data/business/IngredientGroupConfig.h"
#include "data/business/Recipe.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserShopGacha.h"
#include "data/business/UserShopSlot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/GachaRecipePanelView.h"
#include "data/business/UserToolSpot.h"
#include "platform/Random.h"
#include "platform/ScriptDriver.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/FirstPlayScript.h"

namespace {

using ZUV::Business::ChallengeType;

constexpr const char* kHud = "Canvas/HUDView/";
constexpr const char* kCook = "Canvas/GachaRecipePanelView/Content/";

// One cooking the player means to start: two ingredients and the tool type to cook them with.
struct CookPlan {
    int ingredient1 = 0;
    int ingredient2 = 0;
    std::string toolType;
};

// The main road past the first play: a new player cooks, collects, serves, shops and buys a tool by taps alone
// until the diner reaches level 3, reading the screen and the player's state only to choose the next taps.
class MainRoadTest : public ZuvTest::UserServiceFixture {
protected:
    MainRoadTest() { Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(7)); }
    void TearDown() override {
        UserServiceFixture::TearDown();
        Engine::Random::ResetSource();
    }

    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "main_road", errors);
        return errors.str();
    }
    static bool Active(const std::string& path) {
        const Engine::GameObject* object = Engine::ScriptDriver::Resolve(path);
        return object && object->activeInHierarchy();
    }
    static std::string Panel(const std::string& name) { return "Canvas/" + name; }
    // Taps `path` when it is there to be tapped.
    bool TapIfActive(const std::string& path, const std::string& then = "wait 1\n") {
        if (!Active(path)) return false;
        EXPECT_EQ(Run("tap " + path + "\n" + then), "") << path;
        return true;
    }

    int Stock(int ingredientId) {
        const auto row = service->GetUserIngredient(ingredientId);
        return row ? row->Quantity() : 0;
    }
    // The common ingredients of a recipe's two kinds.
    std::optional<CookPlan> PlanFor(const ZUV::Business::Recipe& recipe) {
        const auto kinds = service->GetIngredientGroupConfigList(recipe.IngredientGroup());
        if (kinds.size() != 2 || !service->HasUnlockedTool(recipe.ToolType())) return std::nullopt;
        const auto first = service->GetIngredient(kinds[0]->IngredientType(), 1);
        const auto second = service->GetIngredient(kinds[1]->IngredientType(), 1);
        if (!first || !second || Stock(first->IngredientId()) < 1 || Stock(second->IngredientId()) < 1) return std::nullopt;
        return CookPlan{first->IngredientId(), second->IngredientId(), recipe.ToolType()};
    }
    // The recipes a slot's requirement accepts, as the player may cook them now.
    std::optional<CookPlan> PlanFor(const ZUV::Business::UserChefChallengeRecipe& slot) {
        const auto& requirement = *slot.ChefChallengeRecipe();
        const std::string& type = requirement.ChefChallengeType();
        const int level = service->UserData()->DinerLevel();
        for (const auto& userRecipe : service->UserRecipeDict().Values()) {
            const auto& recipe = *userRecipe->Recipe();
            if (recipe.EventId() != 0 || recipe.UnlockDinerLevel() > level) continue;
            if ((type == ChallengeType::SpecificDish || type == ChallengeType::RandomOwnedDish) &&
                recipe.RecipeId() != slot.RecipeId())
                continue;
            if (type == ChallengeType::NewDish && userRecipe->IsUnlocked()) continue;
            if (!requirement.ToolType().empty() && requirement.ToolType() != recipe.ToolType()) continue;
            if (type != ChallengeType::NewDish && type != ChallengeType::Dish && type != ChallengeType::SpecificDish &&
                type != ChallengeType::RandomOwnedDish)
                continue;
            if (auto plan = PlanFor(recipe)) return plan;
        }
        return std::nullopt;
    }
    // The open slots in the order a dish fills them, the first that the stock can cook.
    std::optional<CookPlan> NextCooking() {
        std::vector<std::shared_ptr<ZUV::Business::UserChefChallengeRecipe>> open;
        for (const auto& slot : service->UserChefChallengeRecipeList())
            if (slot->ChefChallengeRecipe() && !slot->Completed()) open.push_back(slot);
        std::ranges::stable_sort(open, [this](const auto& a, const auto& b) {
            return service->GetChefChallengeTypeCheckOrder(*a->ChefChallengeRecipe()) >
                   service->GetChefChallengeTypeCheckOrder(*b->ChefChallengeRecipe());
        });
        for (const auto& slot : open)
            if (auto plan = PlanFor(*slot)) return plan;
        return std::nullopt;
    }
    // The pot, when an open slot asks for it and the player has none.
    bool WantsThePot() {
        if (service->HasUnlockedTool(ZUV::Business::ToolType::Pot)) return false;
        for (const auto& slot : service->UserChefChallengeRecipeList()) {
            if (!slot->ChefChallengeRecipe() || slot->Completed()) continue;
            if (slot->ChefChallengeRecipe()->ToolType() == ZUV::Business::ToolType::Pot) return true;
            if (slot->Recipe() && slot->Recipe()->ToolType() == ZUV::Business::ToolType::Pot) return true;
        }
        return false;
    }

    // Taps through a cooking on spot `spot`.
    std::string CookOn(int spot, const CookPlan& plan) {
        const std::string rows = std::string(kCook) + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/";
        const auto row = [&](int ingredientId) {
            const auto ingredient = service->GetIngredient(ingredientId);
            return rows + ingredient->IngredientType() + "Row/ElementGrid/Ingredient" + std::to_string(ingredientId) +
                   "/IngredientButton";
        };
        std::string failed = Run("tap " + SpotPath(spot) + "\nwait 1.5\ntap " + row(plan.ingredient1) + "\ntap " +
                                 row(plan.ingredient2) + "\nframes 15\ntap " + kCook +
                                 "IngredientContainer/OpenToolContainerButton\nframes 5\n");
        const auto& spots = Root()->ViewManager->GachaRecipePanelView->UserToolSpotList();
        std::size_t index = 0;
        while (index < spots.size() && spots[index]->ToolType() != plan.toolType) ++index;
        return failed + Run("tap " + std::string(kCook) + "ToolContainer/ToolArea/ToolElementGrid/ToolElement" +
                            std::to_string(index) + "/SelectButton\ntap " + kCook + "ToolContainer/CookButton\nwait 1\n");
    }
    static std::string SpotPath(int spot) {
        const std::string n = std::to_string(spot);
        return "MapView/KitchenContainer/CookSpotContainer/CookSpotTransform" + n + "/CookSpot" + n;
    }
    static std::string Popover(int spot) {
        return std::string(kHud) + "KitchenMenuContainer/CookSpotPopoverGrid/CookSpotPopover" + std::to_string(spot) +
               "/UnlockedContainer/";
    }
    // A coin offer of the shop that the wallet pays, keeping the price of the pot when the pot is still wanted.
    bool BuyInTheShop() {
        const int reserve = service->HasUnlockedTool(ZUV::Business::ToolType::Pot) ? 0 : 200;
        for (const auto& slot : service->UserShopSlotList()) {
            const auto& offer = slot->ShopBuyConfig();
            if (!slot->IsUnlocked() || slot->Purchased() || !offer || offer->UnlockType() != "Coin") continue;
            if (service->UserData()->UserCoin() - offer->UnlockRequireAmount() < reserve) continue;
            const std::string button = "Canvas/ShopPanelView/Content/ScrollView/ElementGrid/ShopBuyElement" +
                                       std::to_string(slot->Slot()) + "/Body/BuyButton";
            EXPECT_EQ(Run(std::string("tap ") + kHud + "KitchenMenuContainer/KitchenMenuBottomContainer/ShopButton\nwait 2\n"
                          "tap " + button + "\nwait 0.5\ntap Canvas/ShopSlotPanelView/Content/BuyButton\nwait 0.5\n"
                          "tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5\n"
                          "tap Canvas/ShopPanelView/Content/CloseButton\nwait 1\n"),
                      "");
            return true;
        }
        return false;
    }
    // The normal pattern game, card by card, while it has energy: it brings the kinds the player holds least of.
    bool PlayThePatternGame() {
        if (service->GetUserShopGachaByEventId(0)->Energy() < 1) return false;
        const std::string game = "Canvas/ShopGachaPanelView/Content/";
        EXPECT_EQ(Run(std::string("tap ") + kHud + "KitchenMenuContainer/KitchenMenuBottomContainer/ShopButton\nwait 2\n"
                      "tap Canvas/ShopPanelView/Content/NormalGachaBoard/NormalGachaButton\nwait 5\n"),
                  "");
        TapIfActive(game + "GachaGuideContainer/GachaGuideContainerContent/CloseGachaGuideButton");
        for (int tile = 0; tile < 25 && !Active(game + "ResultContainer"); ++tile) {
            TapIfActive(game + "RetryContainer/RetryContainerContent/CloseRetryButton", "wait 2\n");
            TapIfActive(game + "Board/TileViewContainer/ShopGachaTile" + std::to_string(tile) + "/ItemButton");
        }
        Run("wait 4\n");
        TapIfActive(game + "ResultContainer/ResultContainerContent/ConfirmResultButton", "wait 2\n");
        TapIfActive("Canvas/ShopPanelView/Content/CloseButton");
        return true;
    }
    std::string BuyThePot() {
        return Run(std::string("tap ") + kHud + "KitchenMenuContainer/KitchenMenuBottomContainer/MainUpgradeButton\nwait 1\n"
                   "tap Canvas/ToolPanelView/Content/Board/ButtonGrid/ToolTypeButtonPot\nwait 1\n"
                   "tap Canvas/ToolPanelView/Content/Board/ScrollView/ElementGrid/ToolElement201\nwait 1\n"
                   "tap Canvas/BuyToolPanelView/Content/BuyButton\nwait 1\n");
    }

    // One move of the player: the screen in front first, then the kitchen. False when nothing was left to do.
    bool Move(int& boardsConfirmed) {
        auto* views = Root()->ViewManager.Get();
        if (Active(Panel("DinerLevelUpPanelView"))) {
            EXPECT_EQ(Run("wait 10\ntap Canvas/DinerLevelUpPanelView/Content/ConfirmButton\nwait 4\n"), "");
            ++boardsConfirmed;
            return true;
        }
        if (Active(Panel("NpcIntroPanelView")))
            return TapIfActive(Panel("NpcIntroPanelView/Content/ConfirmButton"), "wait 3\n") || !Run("wait 2").size();
        if (TapIfActive(Panel("ChefChallengeTransitionOverlayView/BottomContainer/SkipButton"), "wait 4\n")) return true;
        if (Active(Panel("ChefChallengeBubbleView")))
            return TapIfActive(Panel("ChefChallengeBubbleView/ContinueButton"), "wait 1\n");
        if (Active(Panel("ChefChallengePanelView"))) {
            if (service->CanCompleteChefChallenge())
                return TapIfActive(Panel("ChefChallengePanelView/CompleteContainer/CompleteButton"), "wait 3\n") ||
                       !Run("wait 1").size();
            return TapIfActive(Panel("ChefChallengePanelView/Content/CloseButton"));
        }
        const std::string result = Panel("GachaRecipeResultPanelView/Content/ButtonContainer/");
        if (Active(Panel("GachaRecipeResultPanelView")))
            return TapIfActive(result + "ConfirmButton", "wait 4\n") || TapIfActive(result + "ServeButton", "wait 4\n") ||
                   !Run("wait 1").size();
        if (TapIfActive(Panel("EarnPanelView/Content/ConfirmButton"))) return true;
        if (views->HasDisplayPanel()) return !Run("back\nwait 1\n").size();
        if (service->UserData()->DinerLevel() >= 3) return false;
        if (service->CanCompleteChefChallenge())
            return TapIfActive(std::string(kHud) + "MainMenuTopContainer/ChefChallengeButton", "wait 2\n");
        for (const auto& spot : service->UserCookSpotList())
            if (spot->ActionType() == ZUV::Business::CookSpotActionType::Complete)
                return TapIfActive(Popover(spot->Spot()) + "CollectButton", "wait 17\n");
        if (WantsThePot() && service->UserData()->UserCoin() >= 200) return BuyThePot().empty();
        for (const auto& spot : service->UserCookSpotList()) {
            if (spot->ActionType() != ZUV::Business::CookSpotActionType::Idle) continue;
            if (spot->CookSpot()->UnlockDinerLevel() > service->UserData()->DinerLevel()) continue;
            if (const auto plan = NextCooking()) {
                EXPECT_EQ(CookOn(spot->Spot(), *plan), "");
                return true;
            }
        }
        if (BuyInTheShop() || PlayThePatternGame()) return true;
        // Nothing to do but let the kitchen cook and the shop restock.
        return Run("pause\nwait 300\nresume\nwait 2\n").empty();
    }
};

TEST_F(MainRoadTest, ANewPlayerReachesDinerLevelThreeByPlay) {
    ASSERT_EQ(Run(ZuvTest::FirstPlayScript::Parts("create", "challenge")), "");
    const double start = Engine::Time::realtimeSinceStartup();
    int boardsConfirmed = 0;
    for (int move = 0; move < 600 && !HasFailure(); ++move)
        if (!Move(boardsConfirmed)) break;
    EXPECT_EQ(service->UserData()->DinerLevel(), 3);
    EXPECT_EQ(boardsConfirmed, 2);
    const double played = Engine::Time::realtimeSinceStartup() - start;
    EXPECT_LT(played, 2 * 3600) << "seconds of play";
    Engine::Application::Quit();
    EXPECT_EQ(Stored("SELECT diner_level || ':' || show_diner_level_up FROM user_data"), "3:0");
}

}  // namespace
