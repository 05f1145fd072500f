/*
 * Runs the game's content checks on content that was deliberately broken in memory and compares
 * the warnings they log. A started game supplies the shipped content; a case changes rows in place
 * through the service, runs one check, and the captured log gives the findings in order. Most
 * checks are covered by one table whose test first proves that the unchanged content logs nothing.
 * The shop match boards, the translation report and the trigger event cheat have tests of their
 * own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/rules/UserServiceFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Services::UserService;
using ZuvTest::PrintTo;

// A started game whose content a case changes in memory before it runs one check.
class ContentCheckTest : public ZuvTest::UserServiceFixture {
public:
    using ZuvTest::UserServiceFixture::service;

    // Returns a reference to the game's own row, so a change through it is what the check sees. If
    // no row matches, it throws with the given word, and the test fails with, for example, "no
    // reward" rather than on a null row.
    template <class Rows, class Id>
    static auto& Row(const Rows& rows, Id id, const char* what) {
        for (const auto& row : rows)
            if (id(*row)) return *row;
        throw std::out_of_range(std::string("no ") + what);
    }
    ZUV::Business::Reward& Reward(int id) {
        return Row(service->RewardList(), [&](const auto& r) { return r.RewardId() == id; }, "reward");
    }
    ZUV::Business::Recipe& Recipe(int id) { return *service->GetRecipe(id); }

    // The warnings the check logs, in order.
    std::vector<std::string> Findings(const std::function<void(UserService&)>& check) {
        // Without this, warnings from an earlier check or from start-up would count as findings of
        // this one.
        log.Clear();
        check(*service);
        std::vector<std::string> lines;
        // Only warnings are findings; lines of other types are dropped.
        for (const auto& [type, text] : log.Lines())
            if (type == Engine::LogType::Warning) lines.push_back(text);
        return lines;
    }
};

// The change is applied between two runs of the same check, and the findings are what the second
// run must log, in order. An empty list means that the check must stay silent despite the change.
struct CheckCase {
    const char* name;
    std::function<void(ContentCheckTest&)> change;
    std::function<void(UserService&)> check;
    std::vector<std::string> findings;
};

std::vector<std::string> OvenGroupFindings() {
    // The oven's two rows that open by level 5 are each reported, at level 5 and at every level above.
    std::vector<std::string> lines;
    // Six levels with two rows each make twelve lines, and the two lines of a level are identical
    // because the message does not name the row.
    for (int level = 5; level <= 10; ++level)
        for (int row = 0; row < 2; ++row)
            lines.push_back("Level " + std::to_string(level) + " Tool Oven ingredient group 13 no normal recipe!");
    return lines;
}

class ContentCheckCaseTest : public ContentCheckTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ContentCheckCaseTest, TheCheckReportsExactlyItsLines) {
    const CheckCase& c = GetParam();
    // The shipped content passes: a case's lines come from its change alone.
    EXPECT_TRUE(Findings(c.check).empty()) << c.name;
    c.change(*this);
    // Comparing whole lists also catches extra, missing, repeated or reordered lines.
    EXPECT_EQ(Findings(c.check), c.findings);
}

// Event id 0 makes these everyday recipes, which leaves event 1 short of dishes. The case expects
// a line each for quests 1 and 2 and none for later quests.
void EventRecipesBecomeNormal(ContentCheckTest& t) {
    for (int id : {41, 42, 43}) t.Recipe(id).SetEventId(0);
}

// Each case starts from a new fixture, so changes do not carry over. The names end up in the test
// names and must stay unique and free of spaces.
const CheckCase kCheckCases[] = {
    {"EventDishTwoRarities",
     [](ContentCheckTest& t) {
         // Two changes work together: recipe 70 moves to an event and tool 303 opens only at level
         // 99, far above the levels 5 to 10 reported here. That leaves the oven's ingredient group
         // without an everyday recipe.
         t.Recipe(70).SetEventId(1);
         ContentCheckTest::Row(t.service->ToolDict().Values(), [](const auto& tool) { return tool.ToolId() == 303; }, "tool")
             .SetUnlockDinerLevel(99);
     },
     [](UserService& s) { s.CheckEventDish(); }, OvenGroupFindings()},
    {"EventDishEventIngredientGroupNeverReported",
     [](ContentCheckTest& t) {
         t.Recipe(70).SetEventId(1);
         // A group holding an event ingredient is not the everyday cook's business.
         for (const auto& ingredient : t.service->IngredientList())
             if (ingredient->IngredientType() == "Fruit" && ingredient->Rarity() == 1) ingredient->SetEventId(1);
     },
     [](UserService& s) { s.CheckEventDish(); }, {}},
    {"EventRecipePoolBelowRecipeAndTool",
     [](ContentCheckTest& t) { t.service->EventRecipePoolList().front()->SetUnlockDinerLevel(1); },
     [](UserService& s) { s.CheckEventRecipePool(); },
     {"EventRecipePool wrong UnlockDinerLevel: RecipeId 11 UnlockDinerLevel 1",
      "EventRecipePool wrong UnlockDinerLevel: RecipeId 11 UnlockDinerLevel 1, tool UnlockDinerLevel 2"}},
    {"EventQuestOnlyTheLowestQuest", EventRecipesBecomeNormal, [](UserService& s) { s.CheckEventQuest(); },
     {"EventQuestId 1 Slot 1 no EventDish found at level 5 for event 1",
      "EventQuestId 2 Slot 1 ToolType Oven no EventDish found at level 5 for event 1"}},
    {"EventQuestTagPoolAboveTheQuest",
     [](ContentCheckTest& t) { t.service->EventTagPoolList().back()->SetUnlockDinerLevel(7); },
     [](UserService& s) { s.CheckEventQuest(); },
     {"EventQuestId 5 Slot 1 Dairy & Eggs EventIngredientDish no recipe found",
      "EventQuestId 6 Slot 1 Dairy & Eggs EventIngredientDish  no recipe found",
      "EventQuestId 11 Slot 1 Dairy & Eggs EventIngredientDish no recipe found",
      "EventQuestId 12 Slot 1 Dairy & Eggs EventIngredientDish  no recipe found"}},
    {"EventQuestRegionWithoutTool",
     [](ContentCheckTest& t) {
         // One row without a tool type gives six lines, since slot 2 of quest 3 is reported for
         // three regions, and each region lacks first the type and then a matching recipe.
         ContentCheckTest::Row(t.service->EventChallengeRecipeList(), [](const auto& c) { return c.EventChallengeRecipeId() == 4; },
             "challenge")
             .SetToolType("");
     },
     [](UserService& s) { s.CheckEventQuest(); },
     {"EventQuestId 3 Slot 2 French EventRegionDish no ToolType",
      "EventQuestId 3 Slot 2 French EventRegionDish no recipe found",
      "EventQuestId 3 Slot 2 German EventRegionDish no ToolType",
      "EventQuestId 3 Slot 2 German EventRegionDish no recipe found",
      "EventQuestId 3 Slot 2 British EventRegionDish no ToolType",
      "EventQuestId 3 Slot 2 British EventRegionDish no recipe found"}},
    {"StarterPackFiveWithThreeItems",
     [](ContentCheckTest& t) {
         t.Reward(52).SetRewardGroup(44);  // five rewards
         t.Reward(801).SetRewardType("Buff");
         t.Reward(45).SetRewardType("Customization");  // three items
     },
     [](UserService& s) { s.CheckStarterPack(); }, {"Starter Pack 5 RewardGroup 44 wrong reward count"}},
    {"StarterPackSixRewards",
     [](ContentCheckTest& t) {
         // Moving one reward makes five in the group, as in the case above, so these two make six.
         // Both cases expect the same line, because the message does not give the count.
         t.Reward(52).SetRewardGroup(44);
         t.Reward(42).SetRewardGroup(44);
     },
     [](UserService& s) { s.CheckStarterPack(); }, {"Starter Pack 5 RewardGroup 44 wrong reward count"}},
    {"RewardsPointingAtNothing",
     [](ContentCheckTest& t) {
         // Three rows are changed but only two are reported: a reward of an unknown type such as
         // "Trophy" passes this check without a line.
         t.Reward(1).SetRewardAmount(0);
         t.Reward(44).SetRewardReferenceId(9999);
         t.Reward(2).SetRewardType("Trophy");
     },
     [](UserService& s) { s.CheckReward(); },
     {"RewardGroup 1 RewardType Coin wrong RewardAmount", "RewardGroup 44 RewardType Tool wrong RewardReferenceId"}},
    {"RecipeWithoutHintTime", [](ContentCheckTest& t) { t.Recipe(3).SetShowHintTime(0); },
     [](UserService& s) { s.CheckRecipe(); }, {"recipe 3 ShowHintTime empty"}},
    {"EventServeCoinBothFindingsInOrder",
     [](ContentCheckTest& t) {
         // Both faults sit on one item, which shows that the first finding does not end the check
         // and that the bonus is reported before the unlock.
         auto& item = *t.service->CustomizationDict().Values().front();
         item.SetBonusType("EventServeCoin");
         item.SetBonusReferenceId(0);
         item.SetUnlockEventId(3);
     },
     [](UserService& s) { s.CheckCustomization(); },
     {"Customization 101 wrong bonus reference id", "Customization 101 wrong unlock reference id"}},
    {"ChefChallengeToolAboveItsLevel",
     [](ContentCheckTest& t) {
         auto& row = *t.service->ChefChallengeRecipeList().front();
         row.SetChefChallengeType("Dish");
         row.SetToolType("Fridge");
         row.SetReferenceId(0);
     },
     [](UserService& s) { s.CheckChefChallenge(); },
     {"ChefChallengeRecipe DinerLevel 2 slot 1 wrong tool level"}},
};

// The suffix of each test name is what PrintTo writes for the case; the using declaration at the
// top of the namespace lets GoogleTest find that function for this type.
INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckCaseTest, ::testing::ValuesIn(kCheckCases),
                         ::testing::PrintToStringParamName());

class ShopMatchCheckTest : public ContentCheckTest {
public:
    // Hides the Reward of the base class: in these cases an id names a row of a shop match board.
    ZUV::Business::ShopMatchReward& Reward(int id) {
        return Row(service->ShopMatchRewardList(), [&](const auto& r) { return r.ShopMatchRewardId() == id; },
                   "match reward");
    }
};

struct MatchCase {
    const char* name;
    std::function<void(ShopMatchCheckTest&)> change;
    const char* warning;  // nothing: the content passes
};

TEST_F(ShopMatchCheckTest, EachFaultOfABoardIsWarnedAndTheShippedBoardsPass) {
    // The order matters, as the unchanged boards must be checked first. Board 1 has five rewards,
    // so giving rewards 1 and 2 types of their own brings it to five types, one over the limit.
    // Moving reward 5 to board 2 then leaves it with four rewards.
    const MatchCase cases[] = {
        {"Shipped", [](ShopMatchCheckTest&) {}, nullptr},
        {"RarityGoesDown", [](ShopMatchCheckTest& t) { t.Reward(7).SetRarity(3); },
         "ShopMatch 2 rarity not ascending order"},
        {"TypeGoesDown", [](ShopMatchCheckTest& t) { t.Reward(9).SetMatchRewardType("Ingredient1"); },
         "ShopMatch 2 MatchRewardType not ascending order"},
        {"FiveTypes",
         [](ShopMatchCheckTest& t) {
             t.Reward(2).SetMatchRewardType("MagicPowder");
             t.Reward(1).SetMatchRewardType("Ingredient4");
         },
         "ShopMatch 1 has more than 4 types of reward"},
        {"FourRewards", [](ShopMatchCheckTest& t) { t.Reward(5).SetShopMatchId(2); },
         "ShopMatch 1 does not have 5 rewards"},
    };
    // Each case keeps the changes of those before it.
    for (const MatchCase& c : cases) {
        c.change(*this);
        // Clears the warnings of the previous case. Earlier faults are still in the content and
        // warn again, so a case asks only whether its own line is among them.
        log.Clear();
        service->CheckShopMatchReward();
        if (c.warning)
            EXPECT_TRUE(log.Has(Engine::LogType::Warning, c.warning)) << c.name;
        else
            EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << c.name;
    }
}

// Binary mode keeps line ends as they were written. A file that cannot be opened reads as empty
// text.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ContentCheckTest, TheTranslationReportHoldsTheLastRunsFindings) {
    const std::filesystem::path report = data.Path() / "translation_error.txt";
    // The temporary stream closes at the end of this statement, so the old line is on disk before
    // the check runs and must be gone afterwards.
    std::ofstream(report) << "an older run\n";
    service->CheckTranslation(data.Path());
    EXPECT_EQ(ReadAll(report), "");

    auto& text = *service->RecipeTextList().front();
    // A finding names its row by the English text, which is why it is kept for the expected line.
    // The second row loses its English text, so its lines have two spaces where the name would be.
    const std::string english = text.TextEN();
    text.SetTextTH("");
    auto& other = *service->OtherTextList().front();
    other.SetTextEN("");
    other.SetTextKR("");
    const auto lines = Findings([&](UserService& s) { s.CheckTranslation(data.Path()); });
    const std::vector<std::string> expected{"RecipeText " + english + " TextTH empty", "OtherText  TextEN empty",
                                            "OtherText  TextKR empty"};
    EXPECT_EQ(lines, expected);
    // The report holds the same lines as the log, each ended by a newline.
    EXPECT_EQ(ReadAll(report), expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n");
}

TEST_F(ContentCheckTest, TheTriggerEventCheatWrapsFromTheLastRowToOne) {
    const auto& events = service->TriggerEventDict().Values();
    // The test needs a second row to step to, and a last row that is not also the first.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(service->CheatTriggerEventId(), 1);
    service->ToggleCheatTriggerEventId();
    EXPECT_EQ(service->CheatTriggerEventId(), events[1]->TriggerEventId());
    while (service->CheatTriggerEventId() != events.back()->TriggerEventId()) service->ToggleCheatTriggerEventId();
    // One step past the last row leads back to 1 rather than to an id with no row.
    service->ToggleCheatTriggerEventId();
    EXPECT_EQ(service->CheatTriggerEventId(), 1);
}

}  // namespace
