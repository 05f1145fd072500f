#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProjectRoot.h"
#include "core/views/ViewManager.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/Ingredient.h"
#include "data/business/Recipe.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserShopGacha.h"
#include "data/business/UserShopSlot.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "events/ChefChallengePanelView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "kitchen/NpcIntroPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/ToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rules/UserService.h"
#include "shop/ShopGachaPanelView.h"
#include "tests/support/FirstPlayScript.h"
#include "tests/support/NamedPlayer.h"

namespace ZuvTest {

// A new player's road to diner level 3 from an empty data folder: the first play, then cooking,
// collecting, serving, the shop, its pattern game and the upgrade menu, by taps alone. The player
// reads what the screens show; in the pattern game it turns the pieces a player who knows the shapes
// finds. Every failing tap fails the running test and ends the road.
class MainRoadPlayer {
public:
    static constexpr double kTwoHours = 2 * 3600;

    explicit MainRoadPlayer(std::shared_ptr<ZUV::Services::UserService> service)
        : service(std::move(service)), start(Engine::WallClock::NowUnix()) {}

    bool PlayFirstPlay() { return Do(FirstPlayScript::Parts("create", "challenge")); }
    // Plays until the diner reaches level 3 and its board is confirmed, for six hours of game time at most.
    bool PlayToLevelThree() {
        while (GameTime() < 3 * kTwoHours) {
            if (!Settle() || !CloseChallengeBoard()) return false;
            if (service->CanCompleteChefChallenge()) {
                if (!LevelUp()) return false;
                continue;
            }
            if (service->UserData()->DinerLevel() >= 3) return true;
            if (service->UserData()->DinerLevel() >= 2 && !service->HasUnlockedTool(ToolType::Pot) && Coins() >= 200 &&
                !BuyPot())
                return false;
            bool cooked = false;
            if (!Kitchen(cooked)) return false;
            if (cooked || service->CanCompleteChefChallenge()) continue;
            if (ShopHelps() && !Cooking() ? !Shop() : !Away()) return false;
        }
        ADD_FAILURE() << "diner level 3 not reached in six hours of play, " << Trace();
        return false;
    }

    int BoardsConfirmed() const { return boardsConfirmed; }
    // Where the road is, for a failure's message.
    std::string Trace() const {
        return "at " + std::to_string(static_cast<int>(GameTime())) + " s, level " +
               std::to_string(service->UserData()->DinerLevel());
    }
    // Seconds of game time since the player began.
    double GameTime() const { return static_cast<double>(Engine::WallClock::NowUnix() - start); }

private:
    using Ingredient = ZUV::Business::Ingredient;
    using ChallengeType = ZUV::Business::ChallengeType;
    using CookSpotActionType = ZUV::Business::CookSpotActionType;
    using ToolType = ZUV::Business::ToolType;
    using UnlockType = ZUV::Business::UnlockType;

    // What cooking a pair on a tool would give the open chef-challenge slots.
    struct Dish {
        std::shared_ptr<Ingredient> first, second;
        std::string tool;
        int toolElement = -1;
        double score = 0;
    };
    static inline const std::string kHud = "Canvas/HUDView/";
    static inline const std::string kCook = "Canvas/GachaRecipePanelView/Content/";
    static inline const std::string kRows = kCook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/";
    static inline const std::string kShop = "Canvas/ShopPanelView/Content/";
    static inline const std::string kGacha = "Canvas/ShopGachaPanelView/";

    static std::string SpotPath(int spot) {
        const std::string n = std::to_string(spot);
        return "MapView/KitchenContainer/CookSpotContainer/CookSpotTransform" + n + "/CookSpot" + n;
    }
    static ZUV::Managers::ViewManager* Views() { return RunningRoot()->ViewManager.Get(); }
    static bool Active(const std::string& path) {
        const Engine::GameObject* object = Engine::ScriptDriver::Resolve(path);
        return object && object->activeInHierarchy();
    }
    // The path of the first active object named `name` under `root`, empty when there is none.
    static std::string Find(const Engine::GameObject* root, const std::string& name) {
        if (!root || !root->activeInHierarchy()) return "";
        if (root->name() == name) return root->Path();
        for (std::size_t i = 0; i < root->childCount(); ++i)
            if (auto found = Find(root->GetChild(i), name); !found.empty()) return found;
        return "";
    }
    static std::string Find(const std::string& root, const std::string& name) {
        return Find(Engine::ScriptDriver::Resolve(root), name);
    }

    // Runs the lines; a failing one fails the test and ends the road.
    bool Do(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "main road", errors);
        EXPECT_EQ(errors.str(), "") << Trace() << "; open: " << OpenScreens();
        return errors.str().empty();
    }
    // Taps the active object named `name` under `root`.
    bool TapFound(const std::string& root, const std::string& name, double then) {
        const std::string path = Find(root, name);
        EXPECT_NE(path, "") << "no " << name << " under " << root << ", " << Trace() << "; open: " << OpenScreens();
        return !path.empty() && Tap(path, then);
    }
    bool Tap(const std::string& path, double then = 1) {
        return Do("tap " + path + "\nwait " + std::to_string(then));
    }
    // The screens shown over the kitchen, for a failure's message.
    static std::string OpenScreens() {
        std::string open;
        const auto* canvas = Engine::ScriptDriver::Resolve("Canvas");
        for (std::size_t i = 0; canvas && i < canvas->childCount(); ++i)
            if (canvas->GetChild(i)->activeSelf()) open += canvas->GetChild(i)->name() + " ";
        return open;
    }

    // Taps an object of a scrolled list, dragging the list until the object's centre lies inside it.
    bool TapInList(const std::string& list, const std::string& path) {
        for (int drag = 0; drag < 8; ++drag) {
            const auto* object = Engine::ScriptDriver::Resolve(path);
            const auto* area = Engine::ScriptDriver::Resolve(list);
            if (!object || !area) break;
            const auto target = Engine::UI::RectTransform::Of(object)->ScreenRect();
            const auto view = Engine::UI::RectTransform::Of(area)->ScreenRect();
            const float margin = std::min(120.0f, view.height / 4);
            const float above = view.y + margin - target.Center().y;
            const float below = target.Center().y - (view.y + view.height - margin);
            if (above <= 0 && below <= 0) return Tap(path, 0.5);
            const float dy = std::clamp(above > 0 ? above + view.height * 0.3f : -below - view.height * 0.3f,
                                        -view.height * 0.6f, view.height * 0.6f);
            if (!Do("press " + list + "\ndrag 0 " + std::to_string(dy) + " 0.3\nwait 0.3\nrelease\nwait 1")) return false;
        }
        return Tap(path, 0.5);
    }

    // With nothing to do, the player puts the phone away until the next dish is done, or for ten minutes.
    bool Away() {
        int seconds = 600;
        for (const auto& spot : service->UserCookSpotList())
            if (spot->ActionType() == CookSpotActionType::Cook) seconds = std::min(seconds, std::max(1, spot->RemainTime()));
        return Do("pause\nwait " + std::to_string(seconds) + "\nresume\nwait 1");
    }

    // ---- The kitchen.

    int Stock(const std::string& type) {
        int total = 0;
        for (const auto& row : service->UserIngredientList())
            if (row->Ingredient() && row->Ingredient()->EventId() == 0 && row->Ingredient()->IngredientType() == type)
                total += row->Quantity();
        return total;
    }
    std::shared_ptr<Ingredient> Owned(const std::string& type, int rarity) {
        for (const auto& row : service->UserIngredientList()) {
            const auto& ingredient = row->Ingredient();
            if (ingredient && ingredient->EventId() == 0 && ingredient->IngredientType() == type &&
                ingredient->Rarity() == rarity && row->Quantity() > 0)
                return ingredient;
        }
        return nullptr;
    }
    std::vector<std::string> Types() {
        std::vector<std::string> types;
        for (const auto& ingredient : service->IngredientList())
            if (ingredient->EventId() == 0 && std::ranges::find(types, ingredient->IngredientType()) == types.end())
                types.push_back(ingredient->IngredientType());
        return types;
    }
    // The recipes a tool can draw from a group at this level.
    std::vector<std::shared_ptr<ZUV::Business::UserRecipe>> Pool(const std::string& tool, int group) {
        std::vector<std::shared_ptr<ZUV::Business::UserRecipe>> pool;
        for (const auto& row : service->UserRecipeDict().Values()) {
            const auto& recipe = row->Recipe();
            if (recipe && recipe->EventId() == 0 && recipe->ToolType() == tool && recipe->IngredientGroup() == group &&
                recipe->UnlockDinerLevel() <= service->UserData()->DinerLevel())
                pool.push_back(row);
        }
        return pool;
    }
    // How much a dish of the pool helps the first open slot it can fill.
    double SlotScore(const std::string& tool, int group) {
        const auto pool = Pool(tool, group);
        if (pool.empty()) return 0;
        double best = 0;
        for (const auto& slot : service->UserChefChallengeRecipeList()) {
            const auto& requirement = slot->ChefChallengeRecipe();
            if (!requirement || slot->Completed()) continue;
            const std::string& type = requirement->ChefChallengeType();
            const bool toolFits = requirement->ToolType().empty() || requirement->ToolType() == tool;
            if (type == ChallengeType::SpecificDish || type == ChallengeType::RandomOwnedDish) {
                if (std::ranges::any_of(pool, [&](const auto& row) { return row->RecipeId() == slot->RecipeId(); }))
                    best = std::max(best, 100.0 / static_cast<double>(pool.size()));
            } else if (type == ChallengeType::NewDish && toolFits) {
                if (std::ranges::any_of(pool, [](const auto& row) { return !row->IsUnlocked(); }))
                    best = std::max(best, requirement->ToolType().empty() ? 40.0 : 60.0);
            } else if (type == ChallengeType::Dish && toolFits) {
                best = std::max(best, requirement->ToolType().empty() ? 10.0 : 20.0);
            }
        }
        return best;
    }
    // The open specific slots' ingredient types, which the other dishes should leave alone.
    std::vector<std::string> ReservedTypes() {
        std::vector<std::string> types;
        for (const auto& slot : service->UserChefChallengeRecipeList()) {
            const auto& requirement = slot->ChefChallengeRecipe();
            if (!requirement || slot->Completed() || !slot->Recipe()) continue;
            const std::string& type = requirement->ChefChallengeType();
            if (type != ChallengeType::SpecificDish && type != ChallengeType::RandomOwnedDish) continue;
            for (const auto& config : service->GetIngredientGroupConfigList(slot->Recipe()->IngredientGroup()))
                types.push_back(config->IngredientType());
        }
        return types;
    }
    // The pair and tool that help the challenge most. The two ingredients are of one rarity; a rarer pair
    // gives more dishes.
    Dish BestDish() {
        Dish best;
        const auto types = Types();
        const auto reserved = ReservedTypes();
        for (int rarity = 1; rarity <= 3; ++rarity) {
            for (std::size_t a = 0; a < types.size(); ++a) {
                for (std::size_t b = a + 1; b < types.size(); ++b) {
                    const auto first = Owned(types[a], rarity), second = Owned(types[b], rarity);
                    if (first && second) Consider(best, first, second, reserved);
                }
            }
        }
        return best;
    }
    // Scores the pair on each free tool that cooks it; a pair that eats the last of an ingredient an open
    // named dish needs scores less.
    void Consider(Dish& best, const std::shared_ptr<Ingredient>& first, const std::shared_ptr<Ingredient>& second,
                  const std::vector<std::string>& reserved) {
        const int group = service->GetIngredientGroup(*first, *second);
        const auto spots = service->GetUserToolSpotList(*first, *second);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const std::string& tool = spots[i]->ToolType();
            if (spots[i]->ToolId() <= 0 || !service->HasAvailableTool(tool)) continue;
            double score = SlotScore(tool, group);
            if (score <= 0) continue;
            for (const auto* ingredient : {first.get(), second.get()})
                if (std::ranges::count(reserved, ingredient->IngredientType()) > 0 && Stock(ingredient->IngredientType()) <= 2)
                    score -= 30;
            score += 5.0 * (first->Rarity() - 1) +
                     0.01 * std::min(Stock(first->IngredientType()), Stock(second->IngredientType()));
            if (score > best.score) best = {first, second, tool, static_cast<int>(i), score};
        }
    }
    std::string IngredientPath(const Ingredient& ingredient) {
        return kRows + ingredient.IngredientType() + "Row/ElementGrid/Ingredient" +
               std::to_string(ingredient.IngredientId()) + "/IngredientButton";
    }
    bool Cook(int spot, const Dish& dish) {
        const std::string list = kCook + "IngredientContainer/IngredientScrollRect";
        return Settle() && Tap(SpotPath(spot), 1.5) && TapInList(list, IngredientPath(*dish.first)) &&
               TapInList(list, IngredientPath(*dish.second)) && Do("frames 15") &&
               Tap(kCook + "IngredientContainer/OpenToolContainerButton", 0.5) &&
               Tap(kCook + "ToolContainer/ToolArea/ToolElementGrid/ToolElement" + std::to_string(dish.toolElement) +
                       "/SelectButton",
                   0.5) &&
               Tap(kCook + "ToolContainer/CookButton", 1);
    }
    // Collects the spot's dishes: a dish for the chef challenge goes to it, the others are served.
    bool Collect(int spot) {
        if (!Settle() || !Tap(SpotPath(spot), 3)) return false;
        auto* result = Views()->GachaRecipeResultPanelView.Get();
        EXPECT_TRUE(result->IsShowing()) << "spot " << spot << " gave no dishes, " << Trace();
        if (!result->IsShowing()) return false;
        const auto dishes = result->GachaRecipeDataList();
        const bool filled = std::ranges::any_of(dishes, [](const auto& dish) { return dish.UserChefChallengeRecipe != nullptr; });
        for (const auto& dish : dishes) {
            const bool challenge = dish.UserChefChallengeRecipe || dish.UserEventChallengeRecipe;
            if (!Do("wait 14") || !Tap("Canvas/GachaRecipeResultPanelView/Content/ButtonContainer/" +
                                           std::string(challenge ? "ConfirmButton" : "ServeButton"),
                                       0.5))
                return false;
        }
        if (!Do("wait 2")) return false;
        // The board takes the filled slots after a white flash.
        if (filled && !(WaitFor([] { return Views()->ChefChallengePanelView->IsShowing(); }) && Do("wait 3")))
            return false;
        return CloseChallengeBoard();
    }
    // A filled slot opens the chef challenge's board; the player closes it unless the challenge is complete.
    bool CloseChallengeBoard() {
        if (!Views()->ChefChallengePanelView->IsShowing() || service->CanCompleteChefChallenge()) return true;
        return Do("wait 2") && Tap("Canvas/ChefChallengePanelView/Content/CloseButton", 1);
    }
    // Collects what is done and starts what helps; false when a tap failed.
    bool Kitchen(bool& cooked) {
        cooked = false;
        for (const auto& spot : service->UserCookSpotList()) {
            if (!spot->CookSpot() || spot->CookSpot()->UnlockDinerLevel() > service->UserData()->DinerLevel()) continue;
            // A completed challenge's board stays open over the kitchen.
            if (service->CanCompleteChefChallenge()) return true;
            if (spot->ActionType() == CookSpotActionType::Complete && !Collect(spot->Spot())) return false;
        }
        if (service->CanCompleteChefChallenge()) return true;
        for (const auto& spot : service->UserCookSpotList()) {
            if (!spot->CookSpot() || spot->CookSpot()->UnlockDinerLevel() > service->UserData()->DinerLevel()) continue;
            if (spot->ActionType() != CookSpotActionType::Idle) continue;
            const Dish dish = BestDish();
            if (dish.score <= 0) break;
            if (!Cook(spot->Spot(), dish)) return false;
            cooked = true;
        }
        return true;
    }
    bool Cooking() {
        return std::ranges::any_of(service->UserCookSpotList(),
                                   [](const auto& spot) { return spot->ActionType() != CookSpotActionType::Idle; });
    }

    // ---- The chef challenge and the level-up board.

    bool LevelUp() {
        // The last dish's board stays open for the completion; otherwise the chef button opens it.
        if (!Views()->ChefChallengePanelView->IsShowing() && !Tap(kHud + "MainMenuTopContainer/ChefChallengeButton", 1))
            return false;
        if (!Do("wait 5") || !Tap("Canvas/ChefChallengePanelView/CompleteContainer/CompleteButton", 30)) return false;
        if (!WaitFor("Canvas/DinerLevelUpPanelView/Content/ConfirmButton") ||
            !Tap("Canvas/DinerLevelUpPanelView/Content/ConfirmButton", 3))
            return false;
        ++boardsConfirmed;
        // The level's new guest is introduced next.
        if (!Views()->NpcIntroPanelView->IsShowing()) return true;
        return WaitFor("Canvas/NpcIntroPanelView/Content/ConfirmButton") &&
               Tap("Canvas/NpcIntroPanelView/Content/ConfirmButton", 3);
    }
    // Whatever overlay a screen change put up goes first.
    bool Settle() {
        return WaitFor([] { return !Active("Canvas/GameOverlayView/UIBlockerOverlay"); });
    }
    // Waits up to half a minute for the object to show.
    bool WaitFor(const std::string& path) {
        return WaitFor([&] { return Active(path); });
    }
    bool WaitFor(const std::function<bool()>& shown) {
        for (int i = 0; i < 30 && !shown(); ++i)
            if (!Do("wait 1")) return false;
        return true;
    }

    // ---- The upgrade menu: the pot, which the level-3 challenge asks for.

    bool BuyPot() {
        return Tap(kHud + "KitchenMenuContainer/KitchenMenuBottomContainer/MainUpgradeButton") &&
               Tap("Canvas/ToolPanelView/Content/Board/ButtonGrid/ToolTypeButtonPot") &&
               Tap("Canvas/ToolPanelView/Content/Board/ScrollView/ElementGrid/ToolElement201") &&
               Tap("Canvas/BuyToolPanelView/Content/BuyButton", 2) &&
               (!Views()->ToolPanelView->IsShowing() || Do("back\nwait 1"));
    }
    int Coins() { return service->UserData()->UserCoin(); }
    // Coins kept for the pot until it is bought.
    int Reserve() { return service->HasUnlockedTool(ToolType::Pot) ? 0 : 200; }

    // ---- The shop: its offers, then the pattern game while it has energy.

    bool CanBuy(const ZUV::Business::UserShopSlot& slot) {
        const auto& offer = slot.ShopBuyConfig();
        if (!slot.IsUnlocked() || slot.Purchased() || !offer) return false;
        const std::string& currency = offer->UnlockType();
        if (currency == UnlockType::Coin) return offer->UnlockRequireAmount() == 0 || Coins() - Reserve() >= offer->UnlockRequireAmount();
        if (currency == UnlockType::Gem) return service->UserData()->UserGem() >= offer->UnlockRequireAmount();
        return currency == UnlockType::Video;
    }
    int Energy() { return service->GetUserShopGachaByEventId(0)->Energy(); }
    bool ShopHelps() {
        if (!service->CanEarnIngredient()) return false;
        return Energy() > 0 || std::ranges::any_of(service->UserShopSlotList(), [&](const auto& slot) { return CanBuy(*slot); });
    }
    bool Shop() {
        if (!Settle() || !Tap(kHud + "KitchenMenuContainer/KitchenMenuBottomContainer/ShopButton", 2)) return false;
        for (const auto& slot : service->UserShopSlotList()) {
            if (!CanBuy(*slot)) continue;
            if (!TapInList(kShop + "ScrollView", kShop + "ScrollView/ElementGrid/ShopBuyElement" +
                                                     std::to_string(slot->Slot()) + "/Body/BuyButton"))
                return false;
            const std::string confirm = "Canvas/ShopSlotPanelView/Content/";
            const bool video = Active(confirm + "VideoButton");
            const std::string button = video ? "VideoButton" : Active(confirm + "FreeButton") ? "FreeButton" : "BuyButton";
            if (!Tap(confirm + button, video ? 10 : 1)) return false;
            if (Views()->EarnPanelView->IsShowing() && !Tap("Canvas/EarnPanelView/Content/ConfirmButton")) return false;
        }
        if (Energy() <= 0 || !service->CanEarnIngredient())
            return Tap(kShop + "CloseButton", 1);
        if (!Tap(kShop + "NormalGachaBoard/NormalGachaButton", 5)) return false;
        while (true) {
            if (!PatternGame()) return false;
            const std::string restart = Find(kGacha, "RestartButton");
            if (restart.empty() || Energy() <= 0) break;
            if (!Tap(restart, 5)) return false;
        }
        return TapFound(kGacha, "ConfirmResultButton", 3);
    }
    // The type the kitchen is shortest of among the two patterns: its pieces come first.
    int FirstRow(const ZUV::Services::PatternGachaGame& game) {
        int stock[2] = {1 << 20, 1 << 20};
        for (const auto& card : game.Cards())
            if (card.Ingredient && card.IngredientRow >= 0)
                stock[card.IngredientRow] = Stock(card.Ingredient->IngredientType());
        return stock[1] < stock[0] ? 1 : 0;
    }
    // The pieces of the pattern wanted most, then the other's, then the bonus cards, then the rest; a free
    // video buys more steps while a pattern is unfinished.
    bool PatternGame() {
        const auto* game = Views()->ShopGachaPanelView->Game();
        if (!game) return false;
        const auto& cards = game->Cards();
        const int first = FirstRow(*game);
        std::vector<std::size_t> order;
        const auto take = [&](const std::function<bool(const ZUV::Services::PatternGachaGame::Card&)>& kind) {
            for (std::size_t card = 0; card < cards.size(); ++card)
                if (kind(cards[card]) && std::ranges::count(order, card) == 0) order.push_back(card);
        };
        take([&](const auto& card) { return card.IngredientRow == first; });
        take([&](const auto& card) { return card.IngredientRow == 1 - first; });
        take([](const auto& card) { return card.BonusItem.has_value() || card.BonusCoin > 0; });
        take([](const auto&) { return true; });
        for (const std::size_t card : order) {
            if (game->RemainItemCount() <= 0) break;
            if (cards[card].Shown) continue;
            if (game->RemainSteps() <= 0) {
                const bool patternLeft =
                    std::ranges::any_of(cards, [](const auto& piece) { return piece.Ingredient && !piece.Shown; });
                const std::string video = Find(kGacha, "VideoRetryButton");
                if (!patternLeft || video.empty() || !Tap(video, 12)) break;
            }
            if (!Tap(kGacha + "Content/Board/TileViewContainer/ShopGachaTile" + std::to_string(card) + "/ItemButton"))
                return false;
        }
        if (!Do("wait 3")) return false;
        if (const std::string close = Find(kGacha, "CloseRetryButton"); !close.empty() && !Tap(close, 4)) return false;
        return Do("wait 1");
    }

    std::shared_ptr<ZUV::Services::UserService> service;
    std::int64_t start = 0;
    int boardsConfirmed = 0;
};

}  // namespace ZuvTest
