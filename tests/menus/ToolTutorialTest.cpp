#include <gtest/gtest.h>

#include <string>

#include "data/business/UserData.h"
#include "data/business/UserTutorial.h"
#include "kitchen/tutorial/TutorialHandTarget.h"
#include "platform/GameObject.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

constexpr const char* kSteps = "Canvas/TutorialListView/";
// The tool steps' states, in chain order.
constexpr const char* kToolSteps =
    "SELECT group_concat(action_type) FROM (SELECT action_type FROM user_tutorial WHERE user_tutorial_id BETWEEN 23 "
    "AND 28 ORDER BY user_tutorial_id)";

struct LeadCase {
    const char* name;
    const char* sql;       // the tools owned and the balances beside the level-4 board (it pays 700 coins, 10 gems)
    int tool;              // the tool the steps lead to, 0 for none
    const char* currency;  // its price's column in user_data
    int price;
};

class ToolTutorialTest : public ZuvTest::UpgradeMenuFixture, public ::testing::WithParamInterface<LeadCase> {
protected:
    // The level-4 board waiting, with the steps from the tools on ahead and a rarer ingredient in stock.
    void OpenTheBoard(const std::string& sql) {
        Open("diner_level = 4, show_diner_level_up = 1, user_coin = 0, user_gem = 0, user_cash = 0",
             "UPDATE user_tutorial SET action_type = 'None' WHERE user_tutorial_id >= 23;"
             "UPDATE user_ingredient SET quantity = 3 WHERE ingredient_id = 102;" + sql);
    }
    // Taps what the hand of the shown step points at; false when it points at nothing.
    bool TapTheHand(const std::string& step) {
        Engine::GameObject* hand = Engine::ScriptDriver::Resolve(kSteps + step + "/TutorialHand");
        auto* follow = hand ? hand->GetComponent<ZUV::Views::TutorialHandTarget>() : nullptr;
        Engine::GameObject* target = follow ? follow->Target() : nullptr;
        if (!target) return false;
        tapped = target->name();
        return Run("tap " + target->Path() + "\nwait 1") == "";
    }
    std::string Continue(const std::string& step) { return Run("wait 4\ntap " + std::string(kSteps) + step + "/ContinueButton\nwait 1"); }

    std::string tapped;
};

// The steps lead to the first tool of the menu the player can buy, whatever it owns, and the purchase charges its
// price once; with nothing to buy they are done at once. Either way the recipe information follows.
TEST_P(ToolTutorialTest, TheToolStepsLeadToABuyableToolAndTheChainGoesOn) {
    const LeadCase& lead = GetParam();
    OpenTheBoard(lead.sql);
    ASSERT_EQ(Run("wait 10\ntap Canvas/DinerLevelUpPanelView/Content/ConfirmButton\nwait 3"), "");
    Commit();
    const std::string balances = Stored("SELECT user_coin || ':' || user_gem FROM user_data");
    const int owned = std::stoi(Stored("SELECT COUNT(*) FROM user_tool WHERE is_unlocked = 1"));
    if (lead.tool) {
        ASSERT_EQ(Continue("ToolIntroDialog"), "");
        ASSERT_EQ(Run(std::string("tap ") + kUpgradeButton + "\nwait 1"), "");
        ASSERT_TRUE(TapTheHand("ToolTypeButtonArrow"));
        ASSERT_TRUE(TapTheHand("ToolElementArrow"));
        EXPECT_EQ(tapped, "ToolElement" + std::to_string(lead.tool));
        ASSERT_EQ(Run("tap Canvas/BuyToolPanelView/Content/BuyButton\nwait 1"), "");
        ASSERT_EQ(Continue("ToolFinishDialog"), "");
    } else {
        EXPECT_EQ(Engine::ScriptDriver::Resolve(std::string(kSteps) + "ToolIntroDialog"), nullptr);
    }
    Commit();
    EXPECT_EQ(Stored(kToolSteps), "Finished,Finished,Finished,Finished,Finished,Finished");
    EXPECT_EQ(std::stoi(Stored("SELECT COUNT(*) FROM user_tool WHERE is_unlocked = 1")), owned + (lead.tool ? 1 : 0));
    if (lead.tool) {
        EXPECT_EQ(Stored("SELECT is_unlocked FROM user_tool WHERE tool_id = " + std::to_string(lead.tool)), "1");
        const int coins = std::stoi(balances.substr(0, balances.find(':')));
        const int gems = std::stoi(balances.substr(balances.find(':') + 1));
        const bool inCoins = std::string(lead.currency) == "user_coin";
        EXPECT_EQ(Stored("SELECT user_coin || ':' || user_gem FROM user_data"),
                  std::to_string(coins - (inCoins ? lead.price : 0)) + ":" + std::to_string(gems - (inCoins ? 0 : lead.price)));
    } else {
        EXPECT_EQ(Stored("SELECT user_coin || ':' || user_gem FROM user_data"), balances);
    }

    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 1.5"), "");
    ASSERT_EQ(Continue("GachaRecipeInfoDialog"), "");
    ASSERT_TRUE(TapTheHand("GachaRecipeInfoButtonArrow"));
    EXPECT_EQ(tapped, "DishInfoButton");
    EXPECT_TRUE(service->IsTutorialFinished("GachaRecipeInfoButtonArrow"));
    EXPECT_TRUE(service->IsTutorialFinished(service->GetUserTutorial("EventGuidePanel")->RequireTutorialName()))
        << "the event guide's turn has come";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolTutorialTest,
    ::testing::Values(
        LeadCase{"ThePotOwnerToTheSecondPan", "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 201;", 102,
                 "user_coin", 400},
        LeadCase{"ThePanOwnerToThePot", "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 102;", 201, "user_coin",
                 200},
        // The second pot is too dear and the first oven owned: the second oven, for gems.
        LeadCase{"PastWhatItCannotPay",
                 "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id IN (102, 201, 301);"
                 "UPDATE user_data SET user_gem = 30;",
                 302, "user_gem", 40},
        LeadCase{"EveryBuyableToolOwned", "UPDATE user_tool SET is_unlocked = 1;", 0, "", 0}),
    ::testing::PrintToStringParamName());

}  // namespace
