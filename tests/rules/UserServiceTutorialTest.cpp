/*
 * Checks how the tutorial's steps start, finish and chain, and how a start repairs a tutorial that
 * was left halfway. Each step has an action type of None, Started or Finished and may require an
 * earlier step. The repair tests write a broken state by SQL, start the game again and look at the
 * steps it settled on, both in memory and in the file. Finished steps also send a numbered event,
 * which the fixture collects by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/TrackEventService.h"
#include "tests/support/NamedCase.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZuvTest::PrintTo;

class UserServiceTutorialTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        // Only the names are kept; the value of an event is ignored here.
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
            [this](const std::string& name, const std::string*) { events.push_back(name); });
    }
    std::string Action(const std::string& step) { return service->GetUserTutorial(step)->ActionType(); }
    // Starts again on the stored steps set by the statement.
    void RestartCommitted(const std::string& sql) {
        // The repair happens during the start and in memory, so the commit is needed before Stored
        // can see its result in the file.
        RestartWith(sql);
        Commit();
    }

    std::vector<std::string> events;
};

TEST_F(UserServiceTutorialTest, AFreshStartMakesTheChainOfSteps) {
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_tutorial WHERE action_type = 'None' AND recorded = 0"), "31");
    EXPECT_EQ(service->GetUserTutorial("IntroDialog")->RequireTutorialName(), "");
    // Each step names the one before it, and the first has none. The chain is what decides which
    // step a start may go back to.
    EXPECT_EQ(service->GetUserTutorial("IntroDialog2")->RequireTutorialName(), "IntroDialog");
    EXPECT_EQ(service->GetUserTutorial("EventGuidePanel")->RequireTutorialName(), "GachaRecipeInfoButtonArrow");
    EXPECT_TRUE(service->HasTutorialActivated());
}

TEST_F(UserServiceTutorialTest, StepsStartAfterTheirRequiredStepAndFinishOnce) {
    // Refused, because the step it requires is not finished.
    EXPECT_FALSE(service->CheckStartTutorial("BubbleCookArrow"));
    EXPECT_TRUE(service->CheckStartTutorial("IntroDialog"));
    // False means that nothing was started by this call; the step itself stays started, as the
    // next line shows.
    EXPECT_FALSE(service->CheckStartTutorial("IntroDialog"));
    EXPECT_TRUE(service->IsTutorialStarted("IntroDialog"));
    service->CheckFinishTutorial("IntroDialog");
    EXPECT_TRUE(service->IsTutorialFinished("IntroDialog"));
    // The event name is made of the step's number in three digits and its name, so the first step
    // gives tutorial_001_IntroDialog.
    EXPECT_EQ(events, std::vector<std::string>{"tutorial_001_IntroDialog"});
    service->CheckFinishTutorial("IntroDialog");
    EXPECT_EQ(events.size(), 1u);

    service->CheckFinishTutorial("IntroDialog2");  // never started: finished and recorded all the same
    EXPECT_EQ(events.back(), "tutorial_002_IntroDialog2");
    // Finishing a step starts the one that follows it, without a call to CheckStartTutorial. It
    // goes one step only: the arrow after that stays unstarted.
    EXPECT_TRUE(service->IsTutorialStarted("BubbleCookArrow"));
    EXPECT_FALSE(service->IsTutorialStarted("SelectIngredient1Arrow"));
    Commit();
    // Joins the action type and the recorded flag, so "Finished1" means finished with its event
    // recorded.
    EXPECT_EQ(Stored("SELECT action_type || recorded FROM user_tutorial WHERE tutorial_name = 'IntroDialog2'"),
              "Finished1");
}

TEST_F(UserServiceTutorialTest, WithEveryStepFinishedTheTutorialLetsGo) {
    for (const auto& row : service->UserTutorialDict().Values()) row->SetActionType("Finished");
    EXPECT_FALSE(service->HasTutorialActivated());
    // A single started step is enough to make the tutorial active again, even with all the others
    // finished.
    service->GetUserTutorial("ToolIntroDialog")->SetActionType("Started");
    EXPECT_TRUE(service->HasTutorialActivated());
}

TEST_F(UserServiceTutorialTest, AnInterruptedCookingRestartsFromItsFirstArrow) {
    // Describes a player who left while StartCookArrow was showing. The ingredients in hand at
    // that moment are not part of the stored steps, so the part begins again. The tool steps are
    // set to finished to show that a later, completed part is left alone.
    RestartCommitted("UPDATE user_tutorial SET action_type = 'Finished' WHERE tutorial_name IN ('IntroDialog', "
                "'IntroDialog2', 'BubbleCookArrow', 'SelectIngredient1Arrow');"
                "UPDATE user_tutorial SET action_type = 'Started' WHERE tutorial_name = 'StartCookArrow';"
                "UPDATE user_tutorial SET action_type = 'Started' WHERE tutorial_name = 'MagicPowderDialog';"
                "UPDATE user_tutorial SET action_type = 'Finished' WHERE tutorial_name IN ('ToolIntroDialog', "
                "'ToolUpgradeButtonArrow', 'ToolTypeButtonArrow', 'ToolElementArrow', 'ToolConfirmBuyArrow')");
    EXPECT_EQ(Action("BubbleCookArrow"), "Started");
    // Later steps of the cooking part return to None even if they were finished, as
    // SelectIngredient1Arrow was; otherwise the chain would have a gap behind the restarted arrow.
    for (const char* step : {"SelectIngredient1Arrow", "SelectIngredient2Arrow", "StartCookArrow", "MagicPowderDialog",
                             "AddMagicPowderArrow", "PreShopDialog"})
        EXPECT_EQ(Action(step), "None") << step;
    EXPECT_EQ(Action("IntroDialog2"), "Finished");
    EXPECT_EQ(Action("ToolConfirmBuyArrow"), "Finished");
    EXPECT_EQ(Stored("SELECT action_type FROM user_tutorial WHERE tutorial_name = 'StartCookArrow'"), "None");
}

TEST_F(UserServiceTutorialTest, ALeftShopPartStartsAgainWithAnEmptyStockAndAFullGacha) {
    // The cooking part is complete and the shop part is not, while some steps of the later parts
    // are marked finished. The stock of 7 and the energy of 1 stand for what was left over from
    // the first attempt.
    RestartCommitted("UPDATE user_tutorial SET action_type = 'Finished' WHERE user_tutorial_id <= 9;"
                "UPDATE user_ingredient SET quantity = 7 WHERE ingredient_id IN (101, 102);"
                "UPDATE user_shop_gacha SET energy = 1, energy_refresh_remain_time = 17 WHERE shop_gacha_id = 1;"
                "UPDATE user_tutorial SET action_type = 'Finished' WHERE tutorial_name IN ('PreChallengeDialog', "
                "'ChallengeButtonArrow', 'ToolIntroDialog', 'GachaRecipeInfoDialog');");
    EXPECT_EQ(Action("BubbleCollectArrow"), "Finished");
    EXPECT_EQ(Action("PreShopDialog"), "Started");
    // Each part goes back to its opening dialog: PreChallengeDialog and ToolIntroDialog go from
    // finished to started, and the steps behind them to None.
    EXPECT_EQ(Action("PreChallengeDialog"), "Started");
    EXPECT_EQ(Action("ChallengeButtonArrow"), "None");
    EXPECT_EQ(Action("ToolIntroDialog"), "Started");
    EXPECT_EQ(Action("GachaRecipeInfoDialog"), "None");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(service->UserIngredientList().empty());
    for (const auto& ingredient : service->UserIngredientList()) EXPECT_EQ(ingredient->Quantity(), 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_ingredient WHERE quantity <> 0"), "0");
    const auto& gacha = *service->GetUserShopGachaByEventId(0);
    // The energy is full again and the refresh time is back at 600, in place of the 1 and 17
    // written above.
    EXPECT_EQ(gacha.Energy(), gacha.MaxEnergy());
    EXPECT_EQ(gacha.EnergyRefreshRemainTime(), 600);
}

// The tool steps' states, in chain order.
constexpr const char* kToolSteps =
    "SELECT group_concat(action_type) FROM (SELECT action_type FROM user_tutorial WHERE user_tutorial_id BETWEEN 23 "
    "AND 28 ORDER BY user_tutorial_id)";
// The tool steps when the start leaves them alone, and when it finishes all six of them.
constexpr const char* kNone6 = "None,None,None,None,None,None";
constexpr const char* kFinished6 = "Finished,Finished,Finished,Finished,Finished,Finished";

struct ToolRepairCase {
    // Becomes part of the test's name through PrintTo, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* sql;        // after the steps up to the magic powder were finished
    const char* toolSteps;  // the six tool steps after the start
};

// Inherits the tutorial fixture's restart and event sink, and adds the case as a parameter.
class UserServiceToolRepairTest : public UserServiceTutorialTest, public ::testing::WithParamInterface<ToolRepairCase> {};

// A start finds the level-4 board confirmed without its tool steps, or the steps cut halfway: they start again,
// unless no tool can be bought, which finishes them.
TEST_P(UserServiceToolRepairTest, TheStartStartsOrSkipsTheToolSteps) {
    // The case's own statements run after the common ones and can override them: every case begins
    // with 1000 coins, and "NothingToBuy" then sets them to 0.
    RestartCommitted(std::string("UPDATE user_tutorial SET action_type = 'Finished' WHERE user_tutorial_id <= 22;"
                                 "UPDATE user_data SET user_coin = 1000, user_gem = 0, user_cash = 0;") +
                     GetParam().sql);
    EXPECT_EQ(Stored(kToolSteps), GetParam().toolSteps);
}

// At level 4 with show_diner_level_up at 0 the first tool step starts; with the flag at 1, or at
// level 3, all six stay None. In the halfway cases steps 23 to 25 are finished and 26 is started.
// With 1000 coins the start goes back to 23 and clears the rest to None; with 0 coins it finishes
// all six, since the player could not complete the purchase the steps ask for.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserServiceToolRepairTest,
    ::testing::Values(
        ToolRepairCase{"BoardConfirmedAtLevelFour", "UPDATE user_data SET diner_level = 4, show_diner_level_up = 0;",
                       "Started,None,None,None,None,None"},
        ToolRepairCase{"BoardStillToConfirm", "UPDATE user_data SET diner_level = 4, show_diner_level_up = 1;", kNone6},
        ToolRepairCase{"BelowLevelFour", "UPDATE user_data SET diner_level = 3, show_diner_level_up = 0;", kNone6},
        ToolRepairCase{"NothingToBuy", "UPDATE user_data SET diner_level = 6, user_coin = 0;", kFinished6},
        ToolRepairCase{"CutHalfwayWithTheCoinsSpentSince",
                       "UPDATE user_data SET diner_level = 4, user_coin = 0;"
                       "UPDATE user_tutorial SET action_type = 'Finished' WHERE user_tutorial_id BETWEEN 23 AND 25;"
                       "UPDATE user_tutorial SET action_type = 'Started' WHERE user_tutorial_id = 26;",
                       kFinished6},
        // The magic powder's arrow left undone at level 3: past it the cook panel never starts it again.
        ToolRepairCase{"MagicPowderCutPastItsLevel",
                       "UPDATE user_data SET diner_level = 4;"
                       "UPDATE user_tutorial SET action_type = 'Started' WHERE tutorial_name = 'AddMagicPowderArrow';",
                       "Started,None,None,None,None,None"},
        ToolRepairCase{"CutHalfway",
                       "UPDATE user_data SET diner_level = 4;"
                       "UPDATE user_tutorial SET action_type = 'Finished' WHERE user_tutorial_id BETWEEN 23 AND 25;"
                       "UPDATE user_tutorial SET action_type = 'Started' WHERE user_tutorial_id = 26;",
                       "Started,None,None,None,None,None"}),
    ::testing::PrintToStringParamName());

}  // namespace
