#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/views/LoadingScreenView.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/tutorial/TutorialHandTarget.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/ToolPanelView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/GameObject.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserTool.h"
#include "data/business/UserTutorial.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/ScriptDriver.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/FirstPlayScript.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ToolSteps.h"
#include "rules/TrackEventService.h"
#include "core/services/SC.h"
#include "tests/support/ScreenShapes.h"
#include "tests/support/TempDir.h"

namespace {

using ZuvTest::PrintTo;

constexpr const char* kUpgradeButton = "Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/MainUpgradeButton";

// The game's main road: a new player's first play from an empty data folder, driven by taps and
// typing alone through the script the game itself can run, on a fixed random stream.
class FirstPlayTest : public ZuvTest::UserServiceFixture {
protected:
    FirstPlayTest() { Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(7)); }
    void SetUp() override {
        UserServiceFixture::SetUp();
        const auto& data = service->UserData();
        startCoin = data->UserCoin();
        startGem = data->UserGem();
        startBeef = service->GetUserIngredient(101)->Quantity();
        for (const auto& ingredient : service->UserIngredientList()) startStock += ingredient->Quantity();
    }
    void TearDown() override {
        UserServiceFixture::TearDown();
        Engine::Random::ResetSource();
    }

    // Plays the parts from `first` up to and including `last`; what failed, empty when all held.
    std::string Play(const std::string& first, const std::string& last) {
        return Run(ZuvTest::FirstPlayScript::Parts(first, last));
    }
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "first_play.txt", errors);
        return errors.str();
    }
    // Quits as the player would and starts again, up to the kitchen.
    void QuitAndStartAgain() {
        RestartLoaded();
        for (int i = 0; i < 300 && Root()->ViewManager->LoadingScreenView; ++i) Frame();
    }
    // The process killed where it stands, then started again: only what it had committed is left.
    void KillAndStartAgain() {
        const ZUV::Testing::TempDir kept;
        const std::filesystem::path folder = data.Path();
        const char* files[] = {"user.gamedata", "user.gamedata-journal", "prefs.json"};
        for (const char* file : files)
            if (std::filesystem::exists(folder / file)) std::filesystem::copy_file(folder / file, kept / file);
        Relaunch();  // its quit sequence is undone below, as a kill never runs it
        for (const char* file : files) {
            std::filesystem::remove(folder / file);
            if (std::filesystem::exists(kept / file)) std::filesystem::copy_file(kept / file, folder / file);
        }
        StartGame();
        log.Clear();
        WaitForLoading();
        for (int i = 0; i < 300 && Root()->ViewManager->LoadingScreenView; ++i) Frame();
    }
    // What a second connection reads once the play has closed the chef challenge's board.
    void ExpectThePlayKept(const char* emptiedStockAfterShop = nullptr) {
        Engine::Application::Quit();
        EXPECT_EQ(Stored("SELECT name || ':' || gender FROM user_data"), "Ana:Female");
        EXPECT_EQ(Stored("SELECT customization_id FROM user_customization_spot WHERE customization_type = 'PlayerHead'"),
                  "102");
        EXPECT_EQ(Stored("SELECT is_unlocked FROM user_customization WHERE customization_id = 102"), "1");
        EXPECT_EQ(Stored("SELECT group_concat(tutorial_name) FROM user_tutorial WHERE action_type = 'Finished'"),
                  "IntroDialog,IntroDialog2,BubbleCookArrow,SelectIngredient1Arrow,SelectIngredient2Arrow,"
                  "StartCookArrow,RushCookDialog,BubbleRushArrow,BubbleCollectArrow,PreShopDialog,ShopButtonArrow,"
                  "ShopKeeperDialog,NormalGachaArrow,PatternHintDialog,PatternHintArrow,AddStepDialog,"
                  "FinishShopDialog,PreChallengeDialog,ChallengeButtonArrow,FinishDialog");
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_tutorial WHERE action_type = 'Started'"), "0");
        // The tutorial's rush is free, its dish goes to the chef challenge unpaid, and its pattern game
        // has no coins on the board: the cook spends two ingredients and the game finds one pattern of two.
        // The daily bonus that follows the tutorial pays its first day, 200 coins.
        EXPECT_EQ(Stored("SELECT user_coin || ':' || user_gem FROM user_data"),
                  std::to_string(startCoin + 200) + ":" + std::to_string(startGem));
        EXPECT_EQ(Stored("SELECT daily_bonus_last_collect_day || ':' || (daily_bonus_cooldown_time > 86000) FROM user_data"),
                  "1:1");
        if (emptiedStockAfterShop) {
            EXPECT_EQ(Stored("SELECT group_concat(ingredient_id || '=' || quantity) FROM user_ingredient WHERE quantity > 0"),
                      emptiedStockAfterShop);
        } else {
            EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = 101"), std::to_string(startBeef - 1));
            EXPECT_EQ(Stored("SELECT SUM(quantity) FROM user_ingredient"), std::to_string(startStock - 2 + 2));
        }
        EXPECT_EQ(Stored("SELECT energy FROM user_shop_gacha WHERE shop_gacha_id = 1"), "4");
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_recipe WHERE is_unlocked = 1 AND fv > 0"), "1");
    }

    // Plays the first play and buys the pot, as the level-3 challenge will ask, then puts the game where a
    // first play meets the tool steps: on the level-4 board.
    void PlayToTheLevelFourBoard() {
        ASSERT_EQ(Play("create", "challenge"), "");
        ASSERT_EQ(Run(std::string("tap ") + kUpgradeButton + "\nwait 1\n"
                      "tap Canvas/ToolPanelView/Content/Board/ButtonGrid/ToolTypeButtonPot\nwait 1\n"
                      "tap Canvas/ToolPanelView/Content/Board/ScrollView/ElementGrid/ToolElement201\nwait 1\n"
                      "tap Canvas/BuyToolPanelView/Content/BuyButton\nwait 1\nback\nwait 1\n"),
                  "");
        ASSERT_TRUE(service->GetUserTool(201)->IsUnlocked());
        ZuvTest::MeetTheToolSteps(*service, *Root()->ViewManager);
    }
    void PlayToTheToolSteps() {
        PlayToTheLevelFourBoard();
        ASSERT_EQ(PlayTools("levelup", "levelup"), "");
        coinsAtToolSteps = service->UserData()->UserCoin();
    }
    std::string PlayTools(const std::string& first, const std::string& last) {
        return Run(ZuvTest::FirstPlayScript::Parts(first, last, ZuvTest::FirstPlayScript::kToolSteps));
    }
    // What a second connection reads once the tool steps are done: the second pan bought once, its spot keeping
    // the first, and no other tool bought.
    void ExpectTheToolStepsKept() {
        Engine::Application::Quit();
        EXPECT_EQ(Stored("SELECT is_unlocked || ':' || is_new FROM user_tool WHERE tool_id = 102"), "1:0");
        EXPECT_EQ(Stored("SELECT group_concat(tool_id) FROM user_tool WHERE is_unlocked = 1"), "101,102,201");
        EXPECT_EQ(Stored("SELECT group_concat(tool_type || '=' || tool_id) FROM user_tool_spot WHERE tool_id > 0"),
                  "Pan=101,Pot=201");
        EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), std::to_string(coinsAtToolSteps - 400));
        EXPECT_EQ(Stored("SELECT group_concat(tutorial_name || '=' || action_type) FROM user_tutorial WHERE tutorial_name IN "
                         "('ToolIntroDialog', 'ToolUpgradeButtonArrow', 'ToolTypeButtonArrow', 'ToolElementArrow', "
                         "'ToolConfirmBuyArrow', 'ToolFinishDialog')"),
                  "ToolIntroDialog=Finished,ToolUpgradeButtonArrow=Finished,ToolTypeButtonArrow=Finished,"
                  "ToolElementArrow=Finished,ToolConfirmBuyArrow=Finished,ToolFinishDialog=Finished");
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_tutorial WHERE action_type = 'Started'"), "0");
    }

    // Where the hand of the shown step points.
    static std::string HandTarget(const std::string& step) {
        const Engine::GameObject* hand = Engine::ScriptDriver::Resolve("Canvas/TutorialListView/" + step + "/TutorialHand");
        auto* follow = hand ? hand->GetComponent<ZUV::Views::TutorialHandTarget>() : nullptr;
        Engine::GameObject* target = follow ? follow->Target() : nullptr;
        return target ? target->Path() : "";
    }

    int startCoin = 0, startGem = 0, startBeef = 0, startStock = 0;
    int coinsAtToolSteps = 0;
};

TEST_F(FirstPlayTest, ANewPlayerCreatesTheChefAndIsLedFromTheFirstCookToTheChefChallenge) {
    ASSERT_EQ(Play("create", "challenge"), "");
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "tutorial screen not found"));
    ExpectThePlayKept();
}

// Later in the same play, at diner level 4: the pot owner is led to the first tool it can buy, buys it, and
// later meets the recipe information.
TEST_F(FirstPlayTest, AtDinerLevelFourThePotOwnerIsLedToBuyAnotherToolThenToTheRecipeInformation) {
    PlayToTheToolSteps();
    // The purchase's event goes out while the coins are still there: it precedes the spend.
    std::vector<std::string> buys;
    Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink([&](const std::string& name, const std::string* value) {
        if (name.rfind("buy_tool_", 0) == 0)
            buys.push_back(name + "=" + (value ? *value : "") + " with " + std::to_string(service->UserData()->UserCoin()));
    });
    ASSERT_EQ(PlayTools("toolintro", "toolintro"), "");
    EXPECT_EQ(HandTarget("ToolTypeButtonArrow"), "Canvas/ToolPanelView/Content/Board/ButtonGrid/ToolTypeButtonPan");
    ASSERT_EQ(PlayTools("tooltype", "tooltype"), "");
    EXPECT_EQ(HandTarget("ToolElementArrow"), "Canvas/ToolPanelView/Content/Board/ScrollView/ElementGrid/ToolElement102");
    // While the arrow points at the tool, the list holds still under it.
    EXPECT_FALSE(Root()->ViewManager->ToolPanelView->ToolScrollRect->enabled());
    ASSERT_EQ(PlayTools("toolelement", "toolfinish"), "");
    EXPECT_EQ(buys, std::vector<std::string>{"buy_tool_102=4 with " + std::to_string(coinsAtToolSteps)});
    EXPECT_FALSE(Root()->ViewManager->HUDView->UpgradeMenuContainer->activeSelf());

    service->EarnIngredient(102, 3);  // a rarer ingredient, as the shop gives
    ASSERT_EQ(PlayTools("recipeinfo", "recipeinfo"), "");
    EXPECT_TRUE(service->IsTutorialFinished("GachaRecipeInfoButtonArrow"));
    EXPECT_TRUE(service->IsTutorialFinished(service->GetUserTutorial("EventGuidePanel")->RequireTutorialName()))
        << "the event guide's turn has come";
    ExpectTheToolStepsKept();
}

// A quit in the moment between the level-4 board's confirm and the kitchen's return: the reward is kept, and
// the next start shows the tool steps that the return would have started.
TEST_F(FirstPlayTest, AQuitRightAfterTheLevelFourBoardStillLeadsToTheToolSteps) {
    PlayToTheLevelFourBoard();
    const int coins = service->UserData()->UserCoin(), gems = service->UserData()->UserGem();
    ASSERT_EQ(Run("wait 10\ntap Canvas/DinerLevelUpPanelView/Content/ConfirmButton\nwait 0.3\n"), "");
    ASSERT_EQ(service->GetUserTutorial("ToolIntroDialog")->ActionType(), "None") << "quit before the kitchen is back";
    QuitAndStartAgain();
    const Engine::GameObject* step = Engine::ScriptDriver::Resolve("Canvas/TutorialListView/ToolIntroDialog");
    EXPECT_TRUE(step && step->activeInHierarchy());
    EXPECT_FALSE(Root()->ViewManager->DinerLevelUpPanelView->IsShowing());
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 700) << "the level's reward, once";
    EXPECT_EQ(service->UserData()->UserGem(), gems + 10);
    coinsAtToolSteps = coins + 700;
    ASSERT_EQ(PlayTools("toolintro", "toolfinish"), "");
    ExpectTheToolStepsKept();
}

struct ToolResumeCase {
    const char* name;
    const char* quitAfter;   // the last part of the tool steps played before the quit
    const char* shownAgain;  // the step screen the new start shows
    const char* resumeFrom;  // the first part played after it
};

class FirstPlayToolResumeTest : public FirstPlayTest, public ::testing::WithParamInterface<ToolResumeCase> {};

// The tool chain starts again from its dialogue until the pot is bought; after that only its last dialogue is left.
TEST_P(FirstPlayToolResumeTest, AQuitInsideTheToolStepsResumesAtTheRightStep) {
    const ToolResumeCase& resume = GetParam();
    PlayToTheToolSteps();
    ASSERT_EQ(PlayTools("toolintro", resume.quitAfter), "");
    QuitAndStartAgain();
    const Engine::GameObject* step =
        Engine::ScriptDriver::Resolve(std::string("Canvas/TutorialListView/") + resume.shownAgain);
    EXPECT_TRUE(step && step->activeInHierarchy()) << resume.shownAgain;
    ASSERT_EQ(PlayTools(resume.resumeFrom, "toolfinish"), "");
    ExpectTheToolStepsKept();
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPlayToolResumeTest,
                         ::testing::Values(ToolResumeCase{"OnTheToolTab", "tooltype", "ToolIntroDialog", "toolintro"},
                                           ToolResumeCase{"AtTheConfirmation", "toolelement", "ToolIntroDialog", "toolintro"},
                                           ToolResumeCase{"AfterThePurchase", "toolbuy", "ToolFinishDialog", "toolfinish"}),
                         ::testing::PrintToStringParamName());

// The same play on a tablet, a short phone, the reference and a tall phone: the driver's taps fail on any button
// whose centre is off the screen or covered.
class FirstPlayShapeTest : public FirstPlayTest, public ::testing::WithParamInterface<ZuvTest::ScreenShape> {
protected:
    FirstPlayShapeTest() { Engine::Screen::SetSize(GetParam().width, GetParam().height); }
    void TearDown() override {
        FirstPlayTest::TearDown();
        Engine::Screen::SetSize(1080, 1920);
    }
};

TEST_P(FirstPlayShapeTest, EveryTappedObjectIsOnTheScreen) {
    ASSERT_EQ(Play("create", "challenge"), "");
    ExpectThePlayKept();
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstPlayShapeTest,
                         ::testing::ValuesIn(ZuvTest::kPortraitShapes), ::testing::PrintToStringParamName());

struct ResumeCase {
    const char* name;
    const char* quitAfter;  // the last part played before the quit
    const char* then;       // what is played of the next part before the quit
    bool killed;            // the new start is killed at once and started again
    const char* shownAgain;   // the step screen the new start shows
    const char* resumeWith;   // what the new start asks before the play goes on as it was
    const char* resumeFrom;   // the first part played after that
    const char* stockAfter;   // the shop's chain started again on an empty stock: what its game then found
};

// The restarted shop chain has no board to close: the dish that opened it is long collected.
constexpr const char* kPreShopAgain = "wait 5\ntap Canvas/TutorialListView/PreShopDialog/ContinueButton\nwait 1\n";

class FirstPlayResumeTest : public FirstPlayTest, public ::testing::WithParamInterface<ResumeCase> {};

// Interrupted chains restart from their first step; the play then goes on to the same end.
TEST_P(FirstPlayResumeTest, AQuitInTheMiddleResumesAtTheRightStep) {
    const ResumeCase& resume = GetParam();
    ASSERT_EQ(Play("create", resume.quitAfter), "");
    ASSERT_EQ(Run(resume.then), "");
    QuitAndStartAgain();
    // What the new start repaired was committed with its seeding: a kill keeps it.
    if (resume.killed) KillAndStartAgain();
    EXPECT_FALSE(Root()->ViewManager->CreatePlayerPanelView->IsShowing());
    const Engine::GameObject* step = Engine::ScriptDriver::Resolve(std::string("Canvas/TutorialListView/") + resume.shownAgain);
    EXPECT_TRUE(step && step->activeInHierarchy()) << resume.shownAgain;
    ASSERT_EQ(Run(resume.resumeWith), "");
    ASSERT_EQ(Play(resume.resumeFrom, "challenge"), "");
    ExpectThePlayKept(resume.stockAfter);
}

// The two moments between a step's finish and the next one's start: the chef just created, and
// the shop's last dialogue switching back to the kitchen.
constexpr const char* kEnterKitchen = "tap Canvas/CreatePlayerPanelView/Content/Step2Container/ConfirmPlayerButton\nwait 0.3\n";
constexpr const char* kLeaveShop = "tap Canvas/TutorialListView/FinishShopDialog/ContinueButton\nwait 0.3\n";
constexpr const char* kDialogueTyped = "wait 5\n";

INSTANTIATE_TEST_SUITE_P(Cases, FirstPlayResumeTest,
                         ::testing::ValuesIn(std::vector<ResumeCase>{
                             {"JustAfterTheChefIsCreated", "create", kEnterKitchen, false, "IntroDialog", "", "intro", nullptr},
                             {"JustAfterTheChefIsCreatedThenKilled", "create", kEnterKitchen, true, "IntroDialog", "", "intro", nullptr},
                             {"AtTheCookArrow", "intro", "", false, "BubbleCookArrow", "", "cook", nullptr},
                             {"BetweenTheTwoIngredients", "cook", "", false, "BubbleCookArrow", "", "cook", nullptr},
                             {"BetweenTheTwoIngredientsThenKilled", "cook", "", true, "BubbleCookArrow", "", "cook", nullptr},
                             {"BeforeTheCollect", "rush", "", false, "BubbleCollectArrow", "", "collect", nullptr},
                             {"InsideTheShop", "shopkeeper", "", false, "PreShopDialog", kPreShopAgain, "shop", "301=3"},
                             {"InsideTheShopThenKilled", "shopkeeper", "", true, "PreShopDialog", kPreShopAgain, "shop", "301=3"},
                             {"WhileTheShopSwitchesToTheKitchen", "gacha", kLeaveShop, false, "PreChallengeDialog", kDialogueTyped, "challenge", nullptr},
                             {"WhileTheShopSwitchesToTheKitchenThenKilled", "gacha", kLeaveShop, true, "PreChallengeDialog", kDialogueTyped, "challenge", nullptr},
                         }),
                         ::testing::PrintToStringParamName());

}  // namespace
