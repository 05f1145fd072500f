/*
 * Opens the game's screens one after another, on three screen shapes, in seven languages, for a
 * new and an advanced player, and fails for each finding of the readability checker. Screens holds
 * a table of openers; for each parameter set StartOn boots one game, then Read switches language,
 * opens a screen, lets its animation run, judges the draw list and closes the panels again. The
 * game carries over from screen to screen within a test, so each Read must leave no panel open.
 * StartOn has to set the screen size before the game starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "core/views/ViewManager.h"
#include "events/ChefChallengePanelView.h"
#include "events/EventPanelView.h"
#include "events/EventRewardPanelView.h"
#include "events/FoodQuizPanelView.h"
#include "events/FoodQuizResultPanelView.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/NpcIntroPanelView.h"
#include "kitchen/PetIntroPanelView.h"
#include "kitchen/SelectToolPanelView.h"
#include "menus/AchievementPanelView.h"
#include "menus/BoosterPanelView.h"
#include "menus/BuyBoosterPanelView.h"
#include "menus/BuyCustomizationPanelView.h"
#include "menus/BuyToolPanelView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/DecorationPanelView.h"
#include "menus/DinerLevelMaxPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/IngredientFullPanelView.h"
#include "menus/IngredientPanelView.h"
#include "menus/MoreGamePanelView.h"
#include "menus/OptionPanelView.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/ProfilePanelView.h"
#include "menus/RateUsPanelView.h"
#include "menus/RecipeDetailPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipePanelView.h"
#include "menus/RecipeProgressPanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/ToolPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "online/ServerMailPanelView.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/EventPackPanelView.h"
#include "shop/NoAdsPanelView.h"
#include "shop/PassIAPPanelView.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/StoreProductPanelView.h"
#include "shop/WeekendPackPanelView.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/ReadabilityCheck.h"

namespace {

using ZUV::Managers::ViewManager;
using ZUV::Services::UserService;
using ZuvTest::ReadabilityCheck;

// Passed to the language setter and also used as the tail of the test name, so an entry may hold
// only letters, digits and underscores.
constexpr std::array<const char*, 7> kLanguages{"EN", "zhTW", "zhCN", "JP", "KR", "FR", "TH"};

// name becomes part of the test name, under the same limit on characters.
struct Shape {
    const char* name;
    int width;
    int height;
};
constexpr std::array<Shape, 3> kShapes{{{"Tablet3x4", 1536, 2048}, {"Phone9x16", 1080, 1920}, {"Tall9x21", 1080, 2520}}};

enum class Player { Newcomer, Level10 };

// Opens a screen in its main state, as the game would, and gives the object whose drawing is judged.
using Opener = std::function<Engine::GameObject*(ViewManager&, UserService&)>;

// A pointer to member rather than a panel: it can be kept in the static table and applied to
// whichever ViewManager the running test has.
template <class View>
using Field = Engine::Ref<View> ViewManager::*;

// A panel shown, then initialised with what `init` gives it.
template <class View, class Init>
Opener Panel(Field<View> field, Init init) {
    // The panel is looked up when the opener is called, not when it is built, since each test
    // starts its own game. Show comes before Init here; panels that need the reverse go through
    // InitThenShow.
    return [field, init](ViewManager& views, UserService& service) -> Engine::GameObject* {
        View* panel = (views.*field).Get();
        panel->Show(true);
        init(*panel, service);
        return panel->gameObject();
    };
}

// For panels whose Init takes no arguments.
template <class View>
Opener Panel(Field<View> field) {
    return Panel(field, [](View& panel, UserService&) { panel.Init(); });
}

// Same as Panel with the two calls swapped. type is copied into the opener, which outlives this
// call.
template <class View>
Opener InitThenShow(Field<View> field, std::string type) {
    return [field, type](ViewManager& views, UserService&) -> Engine::GameObject* {
        View* panel = (views.*field).Get();
        panel->Init(type);
        panel->Show(true);
        return panel->gameObject();
    };
}

// The first unlocked recipe in dictionary order, or the first of all when none is unlocked, so
// callers get a recipe either way. The dictionary must not be empty, as front() on an empty list
// is undefined.
std::shared_ptr<ZUV::Business::UserRecipe> FirstOwnedRecipe(UserService& service) {
    for (const auto& recipe : service.UserRecipeDict().Values())
        if (recipe->IsUnlocked()) return recipe;
    return service.UserRecipeDict().Values().front();
}

// name is both the label in a failure message and what ZUV_READABILITY_SCREEN is compared with.
// Only the quiz result sets seconds, to 9; the other entries keep 1.
struct NamedScreen {
    const char* name;
    Opener open;
    // How long its opening plays before a player reads it.
    double seconds = 1;
};

// A verdict of two right answers out of three, on three served dishes.
void ShowQuizResult(ZUV::Views::FoodQuizResultPanelView& panel, UserService& service) {
    // Takes the first three tags, or fewer if the dictionary holds fewer.
    std::vector<std::shared_ptr<ZUV::Business::Tag>> tags;
    for (const auto& tag : service.TagDict().Values())
        if (tags.size() < 3) tags.push_back(tag);
    // The same recipe three times, one for each of the three flags passed below.
    const std::vector<std::shared_ptr<ZUV::Business::UserRecipe>> dishes(3, FirstOwnedRecipe(service));
    panel.Init(1, tags, dishes, {true, false, true}, "Coin", 40);
}

const std::vector<NamedScreen>& Screens() {
    using namespace ZUV::Views;
    // Built on the first call and kept for the whole run. That works because the openers capture
    // only member pointers, strings and functions, nothing from a started game.
    static const std::vector<NamedScreen> screens{
        {"Kitchen", [](ViewManager& views, UserService&) { return views.HUDView->gameObject(); }},
        {"CookSpot", Panel(&ViewManager::GachaRecipePanelView,
                           [](GachaRecipePanelView& p, UserService& s) { p.Init(s.GetUserCookSpot(1)); })},
        {"SelectTool", Panel(&ViewManager::SelectToolPanelView,
                             [](SelectToolPanelView& p, UserService& s) { p.Init(s.GetUserToolSpot("Pot"), 1); })},
        {"NpcIntro", Panel(&ViewManager::NpcIntroPanelView, [](NpcIntroPanelView& p, UserService&) { p.Init(1); })},
        {"PetIntro", Panel(&ViewManager::PetIntroPanelView)},
        {"FoodQuiz", Panel(&ViewManager::FoodQuizPanelView, [](FoodQuizPanelView& p, UserService&) { p.Init(1); })},
        {"FoodQuizResult", Panel(&ViewManager::FoodQuizResultPanelView, ShowQuizResult), 9},
        {"Alert", Panel(&ViewManager::AlertPanelView,
                        [](AlertPanelView& p, UserService& s) { p.Init(s.GetUIText("StoreUnavailableText"), {}); })},
        {"YesNoAlert", Panel(&ViewManager::YesNoAlertPanelView,
                             [](YesNoAlertPanelView& p, UserService& s) {
                                 p.Init(s.GetUIText("SaveVersionNotMatchText"), s.GetUIText("DownloadText"),
                                        s.GetUIText("NoText"), [] {});
                             })},
        {"Info", Panel(&ViewManager::InfoPanelView,
                       [](InfoPanelView& p, UserService& s) { p.Init(s.GetUIText("CustomizationInfoText")); })},
        {"QuitGame", Panel(&ViewManager::QuitGamePanelView)},
        {"NotEnoughGem", Panel(&ViewManager::NotEnoughGemPanelView,
                               [](NotEnoughGemPanelView& p, UserService&) { p.Init(120); })},
        {"NoAds", Panel(&ViewManager::NoAdsPanelView)},
        {"Achievement", Panel(&ViewManager::AchievementPanelView)},
        {"Shop", Panel(&ViewManager::ShopPanelView)},
        {"ShopGacha", Panel(&ViewManager::ShopGachaPanelView,
                            [](ShopGachaPanelView& p, UserService& s) { p.Init(s.GetUserShopGachaByEventId(0)); })},
        {"Store", Panel(&ViewManager::StoreProductPanelView,
                        [](StoreProductPanelView& p, UserService&) { p.Init("Store"); })},
        {"StarterPack", Panel(&ViewManager::StarterPackPanelView)},
        {"EventPack", Panel(&ViewManager::EventPackPanelView)},
        {"WeekendPack", Panel(&ViewManager::WeekendPackPanelView)},
        {"PassIAP", Panel(&ViewManager::PassIAPPanelView)},
        {"ChefChallenge", Panel(&ViewManager::ChefChallengePanelView,
                                [](ChefChallengePanelView& p, UserService&) { p.Init({}); })},
        {"Event", Panel(&ViewManager::EventPanelView, [](EventPanelView& p, UserService&) { p.Init(); })},
        {"EventReward", Panel(&ViewManager::EventRewardPanelView,
                              [](EventRewardPanelView& p, UserService&) { p.Init({}); })},
        {"RecipeIndex", Panel(&ViewManager::RecipeIndexPanelView)},
        {"RecipeBook", Panel(&ViewManager::RecipePanelView,
                             [](RecipePanelView& p, UserService&) { p.Init("Pan", 0); })},
        {"RecipeDetail", Panel(&ViewManager::RecipeDetailPanelView,
                               [](RecipeDetailPanelView& p, UserService& s) {
                                   p.Init(FirstOwnedRecipe(s), true, nullptr, nullptr);
                               })},
        {"RecipeProgress", Panel(&ViewManager::RecipeProgressPanelView,
                                 [](RecipeProgressPanelView& p, UserService&) { p.Init("Pan", 0); })},
        {"Tool", Panel(&ViewManager::ToolPanelView,
                       [](ToolPanelView& p, UserService& s) { p.Init(s.GetUserToolSpot("Pan")); })},
        {"BuyTool", Panel(&ViewManager::BuyToolPanelView,
                          [](BuyToolPanelView& p, UserService& s) {
                              // The last entry is taken, so the dictionary must hold one; the same
                              // goes for the customizations below.
                              p.Init(s.UserToolDict().Values().back());
                          })},
        {"PlayerSkill", Panel(&ViewManager::PlayerSkillPanelView)},
        {"Booster", Panel(&ViewManager::BoosterPanelView)},
        {"BuyBooster", Panel(&ViewManager::BuyBoosterPanelView,
                             [](BuyBoosterPanelView& p, UserService& s) { p.Init(s.BoosterList().front()); })},
        {"Ingredient", Panel(&ViewManager::IngredientPanelView)},
        {"IngredientFull", Panel(&ViewManager::IngredientFullPanelView)},
        {"DinerLevelUp", Panel(&ViewManager::DinerLevelUpPanelView)},
        {"DinerLevelMax", Panel(&ViewManager::DinerLevelMaxPanelView)},
        {"RateUs", Panel(&ViewManager::RateUsPanelView)},
        {"MoreGame", Panel(&ViewManager::MoreGamePanelView)},
        // The edit mode initialises these two before it shows them.
        {"PlayerCustomization", InitThenShow(&ViewManager::PlayerCustomizationPanelView, "PlayerHead")},
        {"Decoration", InitThenShow(&ViewManager::DecorationPanelView, "KitchenDecoration1")},
        {"BuyCustomization", Panel(&ViewManager::BuyCustomizationPanelView,
                                   [](BuyCustomizationPanelView& p, UserService& s) {
                                       p.Init(s.UserCustomizationDict().Values().back());
                                   })},
        {"Earn", Panel(&ViewManager::EarnPanelView, [](EarnPanelView& p, UserService&) { p.Init("Gem", 30); })},
        {"RewardDetail", Panel(&ViewManager::RewardDetailPanelView,
                               [](RewardDetailPanelView& p, UserService& s) { p.Init(*s.RewardList().front()); })},
        {"DailyBonus", Panel(&ViewManager::DailyBonusPanelView)},
        {"Profile", Panel(&ViewManager::ProfilePanelView)},
        {"ServerMail", Panel(&ViewManager::ServerMailPanelView)},
        {"FBConnect", Panel(&ViewManager::FBConnectPanelView,
                            [](ZUV::Views::FBConnectPanelView& p, UserService&) { p.Init(nullptr); })},
        {"FBInviteReward", Panel(&ViewManager::FBInviteRewardPanelView)},
        {"Option", Panel(&ViewManager::OptionPanelView)},
        {"Setting", Panel(&ViewManager::SettingPanelView)},
        {"WhatsNew", Panel(&ViewManager::WhatsNewPanelView)},
    };
    return screens;
}

// ZUV_READABILITY_SCREEN, when set, names the one screen to read.
bool Wanted(const NamedScreen& screen) {
    // Unset and empty both mean all screens. The comparison is exact and case-sensitive, and a
    // name that matches no entry leaves nothing to read, so no finding can be reported then.
    const char* only = std::getenv("ZUV_READABILITY_SCREEN");
    return !only || !*only || screen.name == std::string(only);
}

// The started game on one screen shape, for a new player or one who has played to diner level 10.
class ReadabilityFixture : public ZuvTest::UserServiceFixture {
protected:
    // Called from the test body in place of SetUp. The size comes first so that the game starts on
    // this shape. The panels are closed last, after the playing that may have opened some, so that
    // the first Read begins with none on display.
    void StartOn(const Shape& shape, Player player) {
        Engine::Screen::SetSize(shape.width, shape.height);
        UserServiceFixture::SetUp();
        WaitForServerTime();
        NamePlayer();
        if (player == Player::Level10) PlayToLevel10();
        CloseEveryPanel();
    }
    // The size is global to the process, so the 1080 x 1920 of the phone shape is put back for the
    // tests that follow.
    void TearDown() override {
        UserServiceFixture::TearDown();
        Engine::Screen::SetSize(1080, 1920);
    }
    // Left empty so that googletest does not start the game on its own; StartOn calls the base
    // version once the size is set.
    void SetUp() override {}

    // Through the game's own operations: the levels, then two in three recipes, outfits, decorations and tools.
    void PlayToLevel10() {
        // One call for each missing level: from level 1 that is nine.
        for (int level = service->UserData()->DinerLevel(); level < 10; ++level) service->DinerLevelUp();
        // Counts the locked things met so far, across all three loops. An unlocked one stops the
        // && before the increment, so it does not count. The 1st and 2nd locked things are taken,
        // the 3rd gives 3 % 3 = 0 and is passed over, the 4th is taken again.
        int n = 0;
        for (const auto& recipe : service->UserRecipeDict().Values())
            if (!recipe->IsUnlocked() && ++n % 3) service->TriggerEventUpgradeRecipe(recipe, 500);
        for (const auto& customization : service->UserCustomizationDict().Values())
            if (!customization->IsUnlocked() && ++n % 3) {
                service->UnlockUserCustomization(*customization, true);
                service->AssignUserCustomization(*customization);
            }
        for (const auto& tool : service->UserToolDict().Values())
            if (!tool->IsUnlocked() && ++n % 3) service->UnlockUserTool(*tool, true);
        Commit();
        Frames(5);
    }
    void CloseEveryPanel() {
        // Closes from the end of the list and asks again each time, because a Close changes the
        // list. The loop depends on that: a panel that stayed listed would keep it running.
        ViewManager& views = *Root()->ViewManager;
        while (views.HasDisplayPanel()) views.DisplayPanelList().back()->Close();
        views.HideAnimatedBackground();
        // One frame runs after closing, so the next screen does not open in the same one.
        Engine::Application::Step(0.02);
    }
    // Long steps: the openings' tweens and fades end, as a player waits before reading.
    void Settle(double seconds) {
        // Rounds up to whole steps: 1 second takes four, since 0.999 is still below 1, and ends at
        // 1.332; 9 seconds take 28 and end at 9.324.
        for (double t = 0; t < seconds; t += 0.333) Engine::Application::Step(0.333);
    }

    // What the frame draws of `screen`, opened in `language`, that a player could not read or reach.
    std::vector<std::string> Read(const NamedScreen& screen, const std::string& language) {
        // Both language calls come before the opening, so the texts Init fetches are already in
        // the language under test.
        service->SetCurrentLanguage(language);
        Root()->ViewManager->RefreshLanguage();
        Engine::GameObject* root = screen.open(*Root()->ViewManager, *service);
        Settle(screen.seconds);
        // Layout is forced up to date after the last step, otherwise the draw list could hold
        // positions from before it.
        Engine::UI::Canvas::ForceUpdateCanvases();
        std::vector<Engine::DrawItem> items;
        Engine::CollectDrawList(items);
        // Judged before the panels close, as root and the items describe the open screen.
        std::vector<std::string> findings = ReadabilityCheck::Findings(items, root);
        CloseEveryPanel();
        return findings;
    }
};

// 3 shapes, 2 players and 7 languages make 42 tests, each with a game of its own.
class ReadabilityTest : public ReadabilityFixture,
                        public ::testing::WithParamInterface<std::tuple<Shape, Player, const char*>> {};

TEST_P(ReadabilityTest, EveryLabelFitsShowsAndReadsAndNoButtonLeavesTheScreenOrCoversAnother) {
    const auto& [shape, player, language] = GetParam();
    // One start serves all screens of this parameter set. ADD_FAILURE does not stop the test, so
    // one run lists the findings of every screen it reads.
    StartOn(shape, player);
    for (const NamedScreen& screen : Screens())
        if (Wanted(screen))
            for (const std::string& finding : Read(screen, language))
                ADD_FAILURE() << screen.name << " " << shape.name << " " << language
                              << (player == Player::Level10 ? " level 10: " : " newcomer: ") << finding;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ReadabilityTest,
    ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Values(Player::Newcomer, Player::Level10),
                       ::testing::ValuesIn(kLanguages)),
    [](const auto& info) {
        // Gives names such as Tablet3x4_Newcomer_EN, which can be picked with a test filter.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Player::Level10 ? "_Level10_" : "_Newcomer_") + std::get<2>(info.param);
    });

}  // namespace
