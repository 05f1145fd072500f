/*
 * Opens the option menu of a running kitchen, presses buttons in its cheat grid and checks what
 * reaches the user database, the labels and the services. A test first reopens the game on a save
 * changed by SQL, then presses, lets frames pass and commits, because the checks read the database
 * through a second connection. Most buttons are invoked directly; the level-up test goes through
 * scripted taps and swipes as a player would. The table cases share one test body, while behaviour
 * that needs several steps has its own test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/services/ApplicationDetails.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/ViewManager.h"
#include "data/business/UserEventSeat.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/OptionPanelView.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/DebugBuild.h"

namespace {

using ZUV::Views::OptionPanelView;

const std::string kOptionButton = "Canvas/HUDView/MainMenuTopContainer/OptionButton";
// Ends in a slash so that a button's name can be appended directly.
const std::string kGrid = "Canvas/OptionPanelView/Content/ScrollView/MainGrid/CheatGrid/";

class CheatGridFixture : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        ZUV_SKIP_WITHOUT_CHEATS();
        KitchenFixture::SetUp();
    }
    // Looked up at each call and not kept, because a reset starts the main scene again and a
    // stored pointer would belong to the old one.
    OptionPanelView* Menu() { return Views()->OptionPanelView.Get(); }
    // The SQL runs before the game opens, so the game loads the changed save. It is appended to
    // another statement and must be complete statements itself. A failed assertion in here leaves
    // only this helper; the calling test goes on.
    void OpenMenu(const std::string& sql) {
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; " + sql);
        ASSERT_EQ(Run("tap " + kOptionButton + "\nwait 1\n"), "");
        ASSERT_TRUE(Menu()->IsShowing());
    }
    // Calls the click handler without a touch, so it also works on buttons that are scrolled out
    // of view, and it does not prove that a player could reach them.
    static void Press(const std::string& button) {
        Engine::GameObject* object = Engine::ScriptDriver::Resolve(kGrid + button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    }

public:
    // What the cases read.
    std::string Read(const std::string& sql) { return Stored(sql); }
    // The content's ids that `sql` selects, as a list for IN (...).
    std::string ContentIds(const std::string& sql) {
        // The comma goes before each id except the first, so rows 3, 7 and 9 give "3,7,9". The
        // content lives in a file of its own, so its ids are fetched here and pasted into a query
        // on the save.
        std::string ids;
        for (const auto& row : ZUV::Testing::ReadBack(data.Path() / "app.gamedata", sql))
            ids += (ids.empty() ? "" : ",") + row.at(0);
        return ids;
    }
    // What the game has written by now, through a second connection.
    std::string Committed(const std::string& sql) {
        // The second connection sees only committed rows; without this step it could still show
        // the state before the change.
        Commit();
        return Stored(sql);
    }
};

// A cheat button pressed `presses` times on a player prepared by `setup`: what the user database holds
// afterwards, and whether the statistics carry the cheat mark.
struct CheatCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* button;
    int presses;
    // Runs before the menu opens, as full SQL statements ending in a semicolon.
    std::string setup;
    // Called after the commit, so a plain Read is enough inside it.
    std::function<std::string(CheatGridFixture&)> read;
    std::string expected;
    // Compared as text with the stored flag. The invite and event pack cases expect "0": those
    // buttons leave no mark.
    const char* usedCheat;
};

// The parameter is added in a subclass so that the tests without a table can use the fixture
// itself.
class CheatGridTest : public CheatGridFixture, public ::testing::WithParamInterface<CheatCase> {};

TEST_P(CheatGridTest, TheButtonChangesTheSaveAndMarksTheCheat) {
    const CheatCase& c = GetParam();
    OpenMenu(c.setup);
    ASSERT_TRUE(Menu()->CheatGrid->activeSelf()) << "a debug build with EnableCheat";
    for (int i = 0; i < c.presses; ++i) Press(c.button);
    // Gives work that a press put off to a later frame the chance to finish before the save is
    // committed.
    Frames(5);
    Commit();
    EXPECT_EQ(c.read(*this), c.expected);
    EXPECT_EQ(Read("SELECT used_cheat FROM user_stats"), c.usedCheat);
}

const auto kCurrencies = [](CheatGridFixture& t) {
    return t.Read("SELECT user_coin || ',' || user_gem || ',' || user_cash || ',' || user_magic_powder FROM user_data");
};
// The invite tiers' states in their order, then the accepted-invite count.
const auto kInvites = [](CheatGridFixture& t) {
    // The inner query sorts the tiers before they are joined, so the first number belongs to the
    // tier with the fewest invites. "2,1,1|5" means the first tier is in state 2, the others in
    // state 1, and five invites are accepted.
    return t.Read("SELECT group_concat(invite_state) FROM (SELECT invite_state FROM user_fb_invite_reward "
                  "ORDER BY invite_count)") +
           "|" + t.Read("SELECT fb_invite_accept_count FROM user_stats");
};

// Expected values follow from the setup. Earning coins takes 100 to 50100. The invite button takes
// a count of 1 to 5 but leaves 7 alone, and it moves tiers from state 0 to 1 while a tier already
// in state 2 keeps it. The event pack button leaves a remaining time of 0 as it is.
INSTANTIATE_TEST_SUITE_P(
    Handlers, CheatGridTest,
    ::testing::Values(
        CheatCase{"EarnCoin", "EarnCoinButton", 1, "UPDATE user_data SET user_coin = 100;",
                  [](CheatGridFixture& t) { return t.Read("SELECT user_coin FROM user_data"); }, "50100", "1"},
        CheatCase{"ResetCurrency", "ResetCurrencyButton", 1,
                  "UPDATE user_data SET user_coin = 100, user_gem = 5, user_cash = 3, user_magic_powder = 2;", kCurrencies,
                  "0,0,0,0", "1"},
        CheatCase{"AddIngredientAtOrBelowTheLevel", "AddIngredientButton", 1,
                  "UPDATE user_data SET diner_level = 2; UPDATE user_ingredient SET quantity = 3;",
                  [](CheatGridFixture& t) {
                      // Splits the ingredients at the diner level set up for the case. Both sides
                      // start at 3, and DISTINCT folds equal quantities into one number, so "4|3"
                      // proves that all unlocked ones gained one and no other changed. A missed
                      // row would add a second number to its side.
                      const std::string open = t.ContentIds("SELECT ingredient_id FROM ingredient WHERE unlock_diner_level <= 2");
                      return t.Read("SELECT group_concat(DISTINCT quantity) FROM user_ingredient WHERE ingredient_id IN (" +
                                         open + ")") +
                             "|" +
                             t.Read("SELECT group_concat(DISTINCT quantity) FROM user_ingredient WHERE ingredient_id NOT IN (" +
                                      open + ")");
                  },
                  "4|3", "1"},
        CheatCase{"ForceLevelFive", "ForceNextDinerLevelButton", 1,
                  "UPDATE user_data SET diner_level = 4; "
                  "UPDATE user_customization SET is_unlocked = 0 WHERE customization_id = 1701; "
                  "UPDATE user_recipe SET is_unlocked = 0, rating = 0;",
                  [](CheatGridFixture& t) {
                      // Everyday recipes open by level 5; those tied to an event are kept out,
                      // because the button must not unlock them.
                      const std::string normal =
                          t.ContentIds("SELECT recipe_id FROM recipe WHERE unlock_diner_level <= 5 AND event_id = 0");
                      // The last two numbers count exceptions and must be 0: everyday recipes that
                      // are still locked or not rated 1, and other recipes that were unlocked. The
                      // level goes from 4 to 5 with the level-up flag at 0, so no board is due.
                      return t.Read("SELECT diner_level || ',' || show_diner_level_up FROM user_data") + "|" +
                             t.Read("SELECT is_unlocked FROM user_customization WHERE customization_id = 1701") + "|" +
                             t.Read("SELECT count(*) FROM user_recipe WHERE recipe_id IN (" + normal +
                                      ") AND (is_unlocked = 0 OR rating <> 1)") +
                             "|" + t.Read("SELECT count(*) FROM user_recipe WHERE recipe_id NOT IN (" + normal +
                                            ") AND is_unlocked = 1");
                  },
                  "5,0|1|0|0", "1"},
        CheatCase{"AllRatingsTwice", "AllRecipeRatingUpButton", 2,
                  "UPDATE user_data SET diner_level = 1; UPDATE user_recipe SET rating = 0, is_unlocked = 0 WHERE recipe_id = 1; "
                  "UPDATE user_recipe SET rating = 5, is_unlocked = 1 WHERE recipe_id = 2;",
                  [](CheatGridFixture& t) {
                      // Two presses take recipe 1 from rating 0 to 2 and unlock it, while recipe 2
                      // stays at 5, the top rating. Sorting by id fixes the order of the two
                      // entries.
                      return t.Read("SELECT group_concat(state) FROM (SELECT rating || ':' || is_unlocked AS state "
                                         "FROM user_recipe WHERE recipe_id IN (1, 2) ORDER BY recipe_id)");
                  },
                  "2:1,5:1", "1"},
        CheatCase{"FiveMoreInvitesRaiseTheCountAndOpenTheTiers", "AddFBInviteCountButton", 1,
                  "UPDATE user_fb_invite_reward SET invite_state = CASE invite_count WHEN 1 THEN 2 ELSE 0 END; "
                  "UPDATE user_stats SET fb_invite_accept_count = 1;",
                  kInvites, "2,1,1|5", "0"},
        CheatCase{"FiveMoreInvitesNeverLowerTheCount", "AddFBInviteCountButton", 1,
                  "UPDATE user_fb_invite_reward SET invite_state = 0; UPDATE user_stats SET fb_invite_accept_count = 7;",
                  kInvites, "1,1,1|7", "0"},
        CheatCase{"EventPackTimeWithoutAnEventPack", "EventPackTimeButton", 1, "UPDATE user_data SET event_pack_remain_time = 0;",
                  [](CheatGridFixture& t) { return t.Read("SELECT event_pack_remain_time FROM user_data"); }, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheatGridFixture, TheSwitchLabelsShowTheirStateOnlyOnceUsed) {
    OpenMenu("");
    EXPECT_EQ(Menu()->CheatSkipVideoText->text(), "Skip Video") << "what the menu was built with";
    // Unlike Skip Video, this label shows its state from the moment the menu opens.
    EXPECT_EQ(Menu()->CheatForceShinyText->text(), "Force Shiny: off");
    EXPECT_EQ(Menu()->CurrentLevelText->text(), "Diner Level +1(No Panel)\r\nNow: Lv 1");
    Press("CheatSkipVideoButton");
    Press("CheatForceShinyButton");
    Press("ToggleTriggerEventIdButton");
    EXPECT_EQ(Menu()->CheatSkipVideoText->text(), "Skip Video: on");
    EXPECT_EQ(Menu()->CheatForceShinyText->text(), "Force Shiny: on");
    EXPECT_TRUE(service->CheatForceShiny());
    // The expected id comes from the service, so the test does not depend on which event the
    // toggle reaches.
    EXPECT_EQ(Menu()->ToggleTriggerEventIdText->text(),
              "Toggle Trigger Event Current: " + std::to_string(service->CheatTriggerEventId()));
}

TEST_F(CheatGridFixture, TheNextLevelButtonShowsTheLevelUpBoard) {
    OpenMenu("");
    // The grid lies below the menu's buttons: the player scrolls down to it.
    const std::string tap = "tap " + kGrid + "NextDinerLevelButton\nwait 0.5\n";
    const std::string swipe = "press Canvas/OptionPanelView/Content/ScrollView\ndrag 0 500 0.3\nrelease\nwait 1\n";
    // The tap is tried first and a swipe follows only when it fails, so the loop works wherever
    // the button starts. If the button is never reached, the menu stays open and the next check
    // fails.
    for (int swipes = 0; swipes < 6 && Run(tap) != ""; ++swipes) ASSERT_EQ(Run(swipe), "");
    EXPECT_FALSE(Menu()->IsShowing());
    ASSERT_TRUE(Views()->DinerLevelUpPanelView->IsShowing());
    // The level and the flag are stored together while the board is still open. Compare the forced
    // level in the table, which leaves the flag at 0.
    EXPECT_EQ(Committed("SELECT diner_level || ',' || show_diner_level_up FROM user_data"), "2,1")
        << "a start before the confirm shows the board again";
    // The long wait lets the board get as far as its confirm button before the tap.
    ASSERT_EQ(Run("wait 10\ntap Canvas/DinerLevelUpPanelView/Content/ConfirmButton\nwait 3\n"), "");
    EXPECT_FALSE(Views()->DinerLevelUpPanelView->IsShowing());
    EXPECT_EQ(Committed("SELECT show_diner_level_up FROM user_data"), "0");
}

TEST_F(CheatGridFixture, TheResetNeedsTwoTapsInOneOpening) {
    OpenMenu("UPDATE user_data SET user_coin = 12345;");
    Press("ResetButton");
    EXPECT_EQ(Menu()->ResetText->text(), "Tap again to Reset!");
    // Leaving with the back key and opening the menu again must undo the first tap, or a single
    // later tap would wipe the save.
    ASSERT_EQ(Run("back\nwait 1\ntap " + kOptionButton + "\nwait 1\n"), "");
    EXPECT_EQ(Menu()->ResetText->text(), "Reset Game!") << "a new opening disarms it";
    Press("ResetButton");
    Frames(5);
    // The odd coin amount marks the old save: as long as it is found, nothing was reset.
    EXPECT_EQ(Committed("SELECT user_coin FROM user_data"), "12345") << "one tap of this opening resets nothing";
    Press("ResetButton");
    // The main scene starts again on the shipped save: a player still to be created.
    for (int i = 0; i < 600 && !(ZuvTest::KitchenShown() && Views()->CreatePlayerPanelView->IsShowing()); ++i) Frame();
    ASSERT_TRUE(Views()->CreatePlayerPanelView->IsShowing());
    // Looks for traces of the old save, a named player or the marked coins, and must find none.
    EXPECT_EQ(Stored("SELECT count(*) FROM user_data WHERE name <> '' OR user_coin = 12345"), "0");
}

TEST_F(CheatGridFixture, TheInviteResetForgetsEveryInviteSentAndAccepted) {
    // Stored before the menu is opened, so the reopened game starts with two accepted invites.
    Engine::Preferences::Shared().SetString("fbRequestKey", "r1_f1,r1_f2");
    Engine::Preferences::Shared().SetString("fbAcceptedKey", "f1,f2");
    OpenMenu("");
    const auto facebook = Tavlek::SC::Resolve<ZUV::Services::ZUVFacebookService>();
    ASSERT_EQ(facebook->AcceptedInviteCount(), 2);
    Press("ResetFBInviteButton");
    EXPECT_EQ(facebook->AcceptedInviteCount(), 0);
    // A missing key would give the fallback "?", so the reset must keep the keys and clear their
    // values.
    EXPECT_EQ(Engine::Preferences::Shared().GetString("fbRequestKey", "?"), "");
    EXPECT_EQ(Engine::Preferences::Shared().GetString("fbAcceptedKey", "?"), "");
    EXPECT_EQ(Committed("SELECT used_cheat FROM user_stats"), "0");
}

TEST_F(CheatGridFixture, WithoutTheCheatFlagTheGridIsHidden) {
    UseSettings([](nlohmann::json& settings) { settings["skins"]["E0_ZUV"]["EnableCheat"] = false; });
    // The build's details are read once per process; the next start reads the changed settings.
    Tavlek::ApplicationDetails::ClearPresets();
    OpenMenu("");
    EXPECT_FALSE(Menu()->CheatGrid->activeInHierarchy());
    EXPECT_EQ(Menu()->ResetText->text(), "Reset Game!");
    EXPECT_FALSE(service->CheatSkipVideo());
    // The cached details now have the cheats switched off and would outlive this test; clearing
    // them makes the next test read its own settings.
    Tavlek::ApplicationDetails::ClearPresets();
}

}  // namespace

namespace {

TEST_F(CheatGridFixture, TheFastSeatCooldownCutsOnlyLongerRests) {
    OpenMenu("");
    const auto& seats = service->UserEventSeatList();
    ASSERT_GE(seats.size(), 2u);
    // Puts the first two seats at rest with the given remaining times.
    const auto rest = [&](std::int32_t first, std::int32_t second) {
        seats[0]->SetActionType("Cooldown");
        seats[0]->SetRemainTime(first);
        seats[1]->SetActionType("Cooldown");
        seats[1]->SetRemainTime(second);
    };
    rest(10, 2);
    Press("CheatEventSeatCooldownButton");
    EXPECT_EQ(Menu()->CheatEventSeatCooldownText->text(), "Event Seat Fast Cooldown: on");
    // The switch cuts a rest to 3 and never lengthens one: 10 becomes 3, while 2 stays 2.
    EXPECT_EQ(seats[0]->RemainTime(), 3);
    EXPECT_EQ(seats[1]->RemainTime(), 2);
    // The first seat is set back to 10, because at 3 a wrong cut on switching off would not show.
    rest(10, 2);
    Press("CheatEventSeatCooldownButton");
    EXPECT_EQ(Menu()->CheatEventSeatCooldownText->text(), "Event Seat Fast Cooldown: off");
    EXPECT_EQ(seats[0]->RemainTime(), 10) << "switching off changes no seat";
}

}  // namespace
