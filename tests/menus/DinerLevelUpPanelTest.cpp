/*
 * Checks the board shown after a level-up: its cells and pages, the rewards it pays, and the panel
 * that follows its confirm. A test marks a level-up as pending in the player's row, starts the
 * game and lets the board's timed sequence run before touching its buttons. Where the shipped
 * content does not fit a case, UseContent builds a changed copy, and it has to run before that
 * start. Results are read from the views and, after Commit or Quit, from the stored rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/views/GameOverlayView.h"
#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "kitchen/NpcIntroPanelView.h"
#include "kitchen/PetIntroPanelView.h"
#include "menus/DinerLevelMaxPanelView.h"
#include "menus/DinerLevelUpElementView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/RateUsPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

// Ends in a slash, as a prefix for the page buttons.
constexpr const char* kBoard = "Canvas/DinerLevelUpPanelView/Content/";
constexpr const char* kConfirm = "Canvas/DinerLevelUpPanelView/Content/ConfirmButton";
// The whole sequence with a full first page, and the overlay that follows the confirm.
constexpr const char* kSequence = "wait 10\n";
// Both scripts end in a line break, so another command can be joined on directly.
constexpr const char* kOverlay = "wait 3\n";

// Adds the pending level-up, a replaceable content folder and readers for the board's cells to the
// shared fixture.
class DinerLevelUpPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::DinerLevelUpPanelView& Board() { return *Views()->DinerLevelUpPanelView; }
    // A level-up of `level` waiting to be confirmed at the next start, with `sql` run after it.
    void StartAtLevelUp(int level, const std::string& sql = "") {
        // The level given is the one already reached: 5 gives "diner_level = 5,
        // show_diner_level_up = 1". Confirming the board sets the flag back to 0.
        Open("diner_level = " + std::to_string(level) + ", show_diner_level_up = 1", sql);
    }
    // The next start reads the built content changed by `sql`.
    void UseContent(const std::string& sql) {
        // Ends the running session before its asset folder is exchanged.
        Engine::Application::Quit();
        // Creates a new folder and drops the one from an earlier call, if there was one.
        content.emplace();
        // Links the assets instead of copying them, apart from the database, which is about to be
        // changed.
        for (const auto& entry : std::filesystem::directory_iterator(ZUV_ASSETS_DIR))
            if (entry.path().filename() != "app.gamedata")
                std::filesystem::create_symlink(entry.path(), content->Path() / entry.path().filename());
        // This must be a real copy: writing through a link would change the built database that
        // other tests read.
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", content->Path() / "app.gamedata");
        ZUV::Testing::WriteDatabase(content->Path() / "app.gamedata", sql);
        // Data and resources keep their folders separately, so both have to be pointed at the
        // copy.
        Engine::DataPaths::SetAssetsFolder(content->Path());
        Engine::Resources::SetAssetsDirectory(content->Path());
    }
    bool ConfirmShown() { return Board().ConfirmButton->gameObject()->activeSelf(); }
    bool Shown(const Engine::Ref<Engine::UI::Button>& button) { return button->gameObject()->activeSelf(); }
    // Counts active cells over the whole list, including those that belong to later pages.
    int ShownCells() {
        int shown = 0;
        for (const auto& cell : Board().ElementList()) shown += cell->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // What each cell says, in display order.
    std::vector<std::string> CellTexts() {
        // A reward cell reads "Coin 900", an unlock cell just its text, such as "Pan". Hidden
        // cells are listed too, so the result does not depend on the page.
        std::vector<std::string> texts;
        for (const auto& cell : Board().ElementList())
            texts.push_back(cell->RewardContainer->activeSelf()
                                ? cell->RewardTypeText->text() + " " + cell->RewardAmountText->text()
                                : cell->UnlockText->text());
        return texts;
    }

    // Empty until UseContent is called. The fixture holds it because the game goes on reading the
    // folder after that method returns.
    std::optional<ZUV::Testing::TempDir> content;
};

// The number of pages is the number of cells divided by six and rounded up: 7 cells need 2 pages,
// 13 need 3, and none need 0.
struct PageCase {
    const char* name;
    int cells;
    int pages;
};

class DinerLevelUpPageTest : public DinerLevelUpPanelTest, public ::testing::WithParamInterface<PageCase> {};

// Level 2 is made to bring only `cells` coin rewards.
TEST_P(DinerLevelUpPageTest, TheCellsFillPagesOfSixAndTheConfirmComesLast) {
    const PageCase& page = GetParam();
    // Clears the level's own rewards, and the loop below moves its unlocks to level 99, so no
    // cells remain but the ones inserted next.
    std::string sql = "DELETE FROM reward WHERE reward_group = 2;";
    for (const char* table : {"recipe", "tool", "ingredient", "customization"})
        sql += std::string("UPDATE ") + table + " SET unlock_diner_level = 99 WHERE unlock_diner_level = 2;";
    // Amounts run from 1 to the number of cells; with 0 cells nothing is inserted and the board
    // opens empty.
    for (int i = 1; i <= page.cells; ++i)
        sql += "INSERT INTO reward (reward_group, reward_type, reward_reference_id, reward_amount) VALUES (2, 'Coin', 0, " +
               std::to_string(i) + ");";
    UseContent(sql);
    StartAtLevelUp(2);
    ASSERT_TRUE(Board().IsShowing());
    EXPECT_EQ(static_cast<int>(Board().ElementList().size()), page.cells);
    EXPECT_EQ(Board().TotalPage(), page.pages);
    // Two seconds in, the sequence is still running: no confirm yet, and the overlay blocks input.
    // This holds for an empty board as well.
    ASSERT_EQ(Run("wait 2"), "");
    EXPECT_FALSE(ConfirmShown());
    EXPECT_TRUE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    ASSERT_EQ(Run(kSequence), "");
    EXPECT_TRUE(ConfirmShown());
    EXPECT_FALSE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    EXPECT_FALSE(Shown(Board().PrevButton));
    EXPECT_EQ(Shown(Board().NextButton), page.pages > 1);
    // The first page counts all cells, not six, because those of later pages stay active.
    EXPECT_EQ(ShownCells(), page.cells);
    // Page by page to the last, then back to the first.
    for (int p = 2; p <= page.pages; ++p) {
        ASSERT_EQ(Run(std::string("tap ") + kBoard + "ElementContainer/NextButton\nwait 0.5"), "");
        EXPECT_EQ(Board().CurrentPage(), p);
        // Turning a page hides just the cells of the pages before it. With 13 cells the counts are
        // 13, 7 and 1.
        EXPECT_EQ(ShownCells(), page.cells - 6 * (p - 1));
        EXPECT_TRUE(Shown(Board().PrevButton));
        EXPECT_EQ(Shown(Board().NextButton), p < page.pages);
    }
    // Walks back from the last page, so three pages take two taps, and one page or none takes no
    // tap.
    for (int p = page.pages - 1; p >= 1; --p)
        ASSERT_EQ(Run(std::string("tap ") + kBoard + "ElementContainer/PrevButton\nwait 0.5"), "");
    // Without a second page nothing was turned, so there is no return to check.
    if (page.pages > 1) {
        EXPECT_EQ(Board().CurrentPage(), 1);
        EXPECT_FALSE(Shown(Board().PrevButton));
        EXPECT_EQ(ShownCells(), page.cells);
    }
}

// The sizes lie around the page limit: a full page, one cell more, one cell on a third page, and
// no cell at all.
INSTANTIATE_TEST_SUITE_P(Cases, DinerLevelUpPageTest,
                         ::testing::Values(PageCase{"NoCell", 0, 0}, PageCase{"OnePage", 6, 1},
                                           PageCase{"OneMore", 7, 2}, PageCase{"ThreePages", 13, 3}),
                         ::testing::PrintToStringParamName());

// The shipped level 5: its rewards, then what it unlocks by kind; event recipes and default items get no cell.
TEST_F(DinerLevelUpPanelTest, TheCellsShowTheRewardsThenTheRecipesToolsIngredientsAndItemsOfTheLevel) {
    StartAtLevelUp(5);
    ASSERT_TRUE(Board().IsShowing());
    EXPECT_EQ(Board().DinerLevelText->text(), "5");
    EXPECT_EQ(Board().ChefTitleText->text(), "Sous Chef");
    // The number is counted from the content, so the test follows changes to the recipes. They
    // share a single cell, while the other unlocks are listed one by one.
    const std::string recipes =
        StoredContent("SELECT count(*) FROM recipe WHERE unlock_diner_level = 5 AND event_id = 0") + " new recipes";
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"Coin 900", "Rare 5", recipes, "Pan", "Oven", "Grill",
                                                     "Fridge", "Epic", "Common", "Rare", "Epic", "Outfits", "Outfits",
                                                     "Decorations"}));
    // Fourteen cells make pages of 6, 6 and 2.
    EXPECT_EQ(Board().TotalPage(), 3);
}

// The item rewards of the shipped levels 7 and 10: each cell shows the item's sprite and name, and no amount.
TEST_F(DinerLevelUpPanelTest, AnItemRewardShowsItsSpriteAndNameWithoutAmount) {
    // The expected names and sprites are copied into strings before the loop restarts the game, so
    // they do not depend on the session they came from.
    const struct {
        int level;
        std::string name;
        std::string sprite;
    } cases[] = {{7, service->GetOtherText("CustomizationName", 1002), Views()->GetCustomizationSprite(1002)->name},
                 {10, service->GetOtherText("ToolName", 102), service->GetTool(102)->Icon()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // An empty name could match a cell without text, so it is ruled out first.
        ASSERT_FALSE(c.name.empty());
        StartAtLevelUp(c.level);
        ASSERT_EQ(Run(kSequence), "");
        // Stays null when no reward cell carries the name; the assertion after the loop stops the
        // test before it is used.
        const ZUV::Views::DinerLevelUpElementView* item = nullptr;
        for (const auto& cell : Board().ElementList())
            if (cell->RewardContainer->activeSelf() && cell->RewardTypeText->text() == c.name) item = cell.Get();
        ASSERT_NE(item, nullptr) << "no reward cell named " << c.name;
        // An item uses the ingredient icon, and the currency icon is hidden.
        EXPECT_TRUE(item->IngredientIcon->gameObject()->activeSelf());
        EXPECT_FALSE(item->CurrencyIcon->gameObject()->activeSelf());
        EXPECT_EQ(item->IngredientIcon->sprite().name, c.sprite);
        EXPECT_EQ(item->RewardAmountText->text(), "");
    }
}

// Confirming pays the level once; a quit on the board brings the same board back at the next start.
TEST_F(DinerLevelUpPanelTest, ALevelUpLeftOnTheBoardReopensWithTheSameCellsAndPaysOnce) {
    // Energy starts at 0 so that the refill paid by the level-up can be seen at the end.
    Open("diner_level = 1, user_coin = 1000, user_gem = 10", "UPDATE user_shop_gacha SET energy = 0;");
    service->CompleteChefChallenge();
    // Saves the completed challenge, so that the level-up is still pending after the restart.
    Commit();
    RestartLoaded();
    OpenKitchen();
    ASSERT_TRUE(Board().IsShowing());
    const std::vector<std::string> cells = CellTexts();
    // Leaves in the middle of the sequence, before the confirm can be pressed, so nothing has been
    // paid yet.
    ASSERT_EQ(Run("wait 3"), "");
    RestartLoaded();
    OpenKitchen();
    ASSERT_TRUE(Board().IsShowing());
    EXPECT_EQ(CellTexts(), cells);
    ASSERT_EQ(Run(std::string(kSequence) + "tap " + kConfirm), "");
    // A second press while the overlay runs grants nothing more.
    Board().OnConfirmButtonClick();
    // The back key during the overlay must not disturb the payment or repeat it either.
    Views()->OnBackButtonClick();
    ASSERT_EQ(Run(kOverlay), "");
    // Read while the session is running, since the service is not used after Quit.
    const int maxEnergy = service->GetUserShopGachaByEventId(0)->MaxEnergy();
    Engine::Application::Quit();
    // The flag is cleared, the level is 2, and 300 coins and 5 gems were added. A second payment
    // would give 1600 and 20.
    EXPECT_EQ(Stored("SELECT show_diner_level_up || ':' || diner_level || ':' || user_coin || ':' || user_gem FROM user_data"),
              "0:2:1300:15");
    EXPECT_EQ(Stored("SELECT level_dish_count FROM user_stats"), "0");
    EXPECT_EQ(Stored("SELECT energy FROM user_shop_gacha WHERE shop_gacha_id = 1"), std::to_string(maxEnergy));
}

// The tool steps not met yet.
constexpr const char* kToolStepsAhead = "UPDATE user_tutorial SET action_type = 'None' WHERE tutorial_name LIKE 'Tool%';";

// What follows the confirm at one level, given the player's state and, where needed, changed
// content.
struct FollowUpCase {
    const char* name;
    int level;
    // Must not be null, because it is turned into a string; use "" for no change. The content
    // field may be null.
    const char* sql;         // the player's state beside the level-up
    const char* content;     // the content changed for the case, or nullptr
    const char* shown;       // the panel that follows the board, or nullptr for the kitchen
    const char* toolIntro;   // the state of "ToolIntroDialog" afterwards
};

class DinerLevelUpFollowUpTest : public DinerLevelUpPanelTest, public ::testing::WithParamInterface<FollowUpCase> {
protected:
    // A panel that cannot be found in the scene counts as not showing, so each name can be asked
    // for in any state.
    bool Showing(const char* panel) {
        const Engine::GameObject* object = Engine::ScriptDriver::Resolve(std::string("Canvas/") + panel);
        return object && object->activeSelf();
    }
};

TEST_P(DinerLevelUpFollowUpTest, TheConfirmHandsOverToTheIntroductionThePromptOrTheKitchen) {
    const FollowUpCase& follow = GetParam();
    // Runs before the start below, which is when the changed content is read.
    if (follow.content) UseContent(follow.content);
    StartAtLevelUp(follow.level, follow.sql);
    ASSERT_EQ(Run(std::string(kSequence) + "tap " + kConfirm + "\n" + kOverlay), "");
    EXPECT_FALSE(Board().IsShowing());
    // All three panels are checked, so an extra one fails as well as a missing one. The null test
    // comes first because a string cannot be built from a null pointer.
    for (const char* panel : {"NpcIntroPanelView", "PetIntroPanelView", "RateUsPanelView"})
        EXPECT_EQ(Showing(panel), follow.shown && std::string(follow.shown) == panel) << panel;
    Commit();
    EXPECT_EQ(Stored("SELECT action_type FROM user_tutorial WHERE tutorial_name = 'ToolIntroDialog'"), follow.toolIntro);
}

// Neighbouring cases differ in one condition. At level 4 the introduction starts just when the
// tool steps are still ahead. At level 5 a guest moved to that level comes before the pet. At
// level 10 the rating prompt depends on whether it was already used.
INSTANTIATE_TEST_SUITE_P(
    Cases, DinerLevelUpFollowUpTest,
    ::testing::Values(
        FollowUpCase{"GuestAtLevelTwo", 2, "", nullptr, "NpcIntroPanelView", "Finished"},
        FollowUpCase{"GuestAtLevelThree", 3, "", nullptr, "NpcIntroPanelView", "Finished"},
        FollowUpCase{"ToolIntroductionAtLevelFour", 4, kToolStepsAhead, nullptr, nullptr, "Started"},
        FollowUpCase{"ToolIntroductionOnceOnly", 4, "", nullptr, nullptr, "Finished"},
        FollowUpCase{"PetAtLevelFive", 5, "", nullptr, "PetIntroPanelView", "Finished"},
        FollowUpCase{"GuestBeforePet", 5, "", "UPDATE npc SET unlock_diner_level = 5 WHERE npc_id = 4;", "NpcIntroPanelView",
                     "Finished"},
        FollowUpCase{"KitchenAtLevelSix", 6, "", nullptr, nullptr, "Finished"},
        FollowUpCase{"RateUsAtLevelTen", 10, "UPDATE user_stats SET high_rating_button_clicked = 0;", nullptr, "RateUsPanelView",
                     "Finished"},
        FollowUpCase{"KitchenAtLevelTenOnceRated", 10, "UPDATE user_stats SET high_rating_button_clicked = 1;", nullptr, nullptr,
                     "Finished"}),
    ::testing::PrintToStringParamName());

// At the top level the chef button shows the notice instead of a challenge.
TEST_F(DinerLevelUpPanelTest, AtTheTopLevelTheChefButtonShowsTheNotice) {
    // Level 10 is the top, so the same button that leads to a chef challenge at lower levels opens
    // the notice, and its confirm closes it again.
    Open("diner_level = 10");
    ASSERT_EQ(Run("tap Canvas/HUDView/MainMenuTopContainer/ChefChallengeButton\nwait 1"), "");
    ASSERT_TRUE(Views()->DinerLevelMaxPanelView->IsShowing());
    ASSERT_EQ(Run("tap Canvas/DinerLevelMaxPanelView/Content/ConfirmButton\nwait 0.5"), "");
    EXPECT_FALSE(Views()->DinerLevelMaxPanelView->IsShowing());
}

}  // namespace
