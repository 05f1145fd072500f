/*
 * Checks the player-skill tab of the upgrade menu: row order, buying a level, the top level,
 * locked skills, prices beyond the player's means and the back key. Each test first calls Open
 * with the player's level and currency, then OpenTab, and taps rows by paths built from the skill
 * id. A tap on a row opens the upgrade container, and the purchase is made from there. Results are
 * read from the views, from the reported stats and, after Commit, from the database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/NotEnoughGemPanelView.h"
#include "data/business/UserPlayerSkill.h"
#include "menus/PlayerSkillElementView.h"
#include "menus/PlayerSkillPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/menus/UpgradeMenuFixture.h"

namespace {

constexpr const char* kGrid = "Canvas/PlayerSkillPanelView/Content/Board/ScrollView/ElementGrid";
constexpr const char* kUpgrade = "Canvas/PlayerSkillPanelView/Content/UpgradeContainer/UpgradeContent/UpgradeButton";
constexpr const char* kSkillTab = "Canvas/HUDView/UpgradeMenuContainer/PlayerSkillButton";

std::string Row(int skillId) { return std::string(kGrid) + "/PlayerSkillElement" + std::to_string(skillId); }
// Keeps the order of the ids, as the tests compare it with the order of the grid's children.
std::vector<std::string> Rows(std::initializer_list<int> ids) {
    std::vector<std::string> names;
    for (int id : ids) names.push_back("PlayerSkillElement" + std::to_string(id));
    return names;
}

class PlayerSkillPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::PlayerSkillPanelView& Panel() { return *Views()->PlayerSkillPanelView; }
    // Finds the row by its path and returns the live component, so a reference held across a
    // purchase shows the updated texts.
    ZUV::Views::PlayerSkillElementView& Element(int skillId) {
        return *Engine::ScriptDriver::Resolve(Row(skillId))->GetComponent<ZUV::Views::PlayerSkillElementView>();
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on and is still marked
    // as failed.
    void OpenTab() { ASSERT_EQ(Run(std::string("tap ") + kUpgradeButton + "\nwait 1\ntap " + kSkillTab + "\nwait 0.5"), ""); }
    // Goes to the tool tab and back, because the rows are sorted when the tab opens and not while
    // it stays open.
    void ReopenTab() {
        ASSERT_EQ(Run("tap Canvas/HUDView/UpgradeMenuContainer/ToolButton\nwait 0.3\ntap " + std::string(kSkillTab) +
                      "\nwait 0.5"),
                  "");
    }
};

// Skills priced in gems follow the others, and skills still locked come last; a later opening sorts the rows
// again from where they stand.
TEST_F(PlayerSkillPanelTest, TheRowsSortByGemPriceAndLockAtEveryOpening) {
    Open("diner_level = 3");
    OpenTab();
    EXPECT_EQ(ShownChildren(kGrid), Rows({1, 4, 5, 6, 9, 10, 11, 12, 16, 3, 7, 8, 13, 14, 15, 17}));
    service->DinerLevelUp();
    service->DinerLevelUp();
    ReopenTab();
    // Skills 3, 7 and 8 are now unlocked but stay behind 9, where the first opening had put them,
    // instead of returning to id order. Skill 14 is still locked and so comes last, even after 15,
    // 16 and 17.
    EXPECT_EQ(ShownChildren(kGrid), Rows({1, 4, 5, 6, 9, 3, 7, 8, 10, 11, 12, 13, 15, 16, 17, 14}));
}

TEST_F(PlayerSkillPanelTest, AnUpgradeSpendsTheNextLevelsPriceOnceAndTheRowFollows) {
    Open("diner_level = 7, user_coin = 5000");
    OpenTab();
    auto& row = Element(4);
    EXPECT_EQ(row.PlayerSkillLevelText->text(), "Level 0");
    // At level 0 the row describes what the first level will give, so the text is the same before
    // and after that purchase.
    EXPECT_EQ(row.PlayerSkillDescriptionText->text(), "Pan dishes cook 5% faster.");
    EXPECT_EQ(row.UpgradeCurrencyAmountText->text(), "200");
    ASSERT_EQ(Run("tap " + Row(4) + "/PlayerSkillButton\nwait 0.5"), "");
    ASSERT_TRUE(Panel().UpgradeContainer->activeSelf());
    EXPECT_EQ(Panel().NextSkillLevelText->text(), "Level 1");
    EXPECT_EQ(Panel().UpgradeButtonBackground->sprite().name, "button_blue_2");
    ASSERT_EQ(Run(std::string("tap ") + kUpgrade + "\nwait 0.3"), "");
    // A second tap that still arrives finds the container closed and buys nothing more.
    Panel().OnUpgradeButtonClick();
    EXPECT_FALSE(Panel().UpgradeContainer->activeSelf());
    // One entry despite two clicks. It holds the skill id, the level bought and a value equal to
    // the diner level set above.
    EXPECT_EQ(stats, std::vector<std::string>{"buy_playerskill_4_1=7"});
    EXPECT_EQ(row.PlayerSkillLevelText->text(), "Level 1");
    EXPECT_EQ(row.PlayerSkillDescriptionText->text(), "Pan dishes cook 5% faster.");
    // The row moves on to the price of level 2, while the purchase itself cost the 200 shown
    // before.
    EXPECT_EQ(row.UpgradeCurrencyAmountText->text(), "800");
    Commit();
    EXPECT_EQ(Stored("SELECT level FROM user_player_skill WHERE player_skill_id = 4"), "1");
    // 5000 - 200 = 4800: the price was taken once, and it was the price of the level bought.
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "4800");
}

TEST_F(PlayerSkillPanelTest, AtTheTopLevelARowShowsNoPriceAndOpensNothing) {
    // Level 3 is the last one for this skill, and its row reads 15%, three times the 5% of level
    // 1.
    Open("diner_level = 7", "UPDATE user_player_skill SET level = 3 WHERE player_skill_id = 4;");
    OpenTab();
    auto& row = Element(4);
    EXPECT_EQ(row.PlayerSkillLevelText->text(), "Max level");
    EXPECT_FALSE(row.UpgradeContainer->activeSelf());
    EXPECT_EQ(row.PlayerSkillDescriptionText->text(), "Pan dishes cook 15% faster.");
    // The script must still succeed: the button can be tapped at the top level, but the tap opens
    // no container.
    ASSERT_EQ(Run("tap " + Row(4) + "/PlayerSkillButton\nwait 0.5"), "");
    EXPECT_FALSE(Panel().UpgradeContainer->activeSelf());
}

TEST_F(PlayerSkillPanelTest, ALockedSkillHasNoTapTargetAndNamesItsLevel) {
    Open("diner_level = 1");
    OpenTab();
    auto& row = Element(3);
    EXPECT_TRUE(row.LockedContainer->activeSelf());
    // The button is inactive rather than greyed out, so a locked row can never lead to the upgrade
    // container.
    EXPECT_FALSE(row.PlayerSkillButton->activeSelf());
    EXPECT_EQ(row.UnlockDinerLevelText->text(), "Reach level 4");
}

TEST_F(PlayerSkillPanelTest, AGemLevelBeyondTheGemsOffersGemsAndChangesNothing) {
    Open("diner_level = 7, user_gem = 5");
    OpenTab();
    // Scrolled down to the gem skills, which follow the others.
    auto* grid = Engine::UI::RectTransform::Of(Panel().ElementGrid.Get());
    // Only the vertical position changes, to 8 * 236 = 1888; x is kept as it was. Without the
    // scroll, the tap on row 10 would not reach it.
    grid->SetAnchoredPosition({grid->anchoredPosition().x, 8 * 236.0f});
    ASSERT_EQ(Run("tap " + Row(10) + "/PlayerSkillButton\nwait 0.5"), "");
    // A gem price keeps its purple button even with too few gems, since the click has to go
    // through to offer more.
    EXPECT_EQ(Panel().UpgradeButtonBackground->sprite().name, "button_purple_2");
    ASSERT_EQ(Run(std::string("tap ") + kUpgrade + "\nwait 0.3"), "");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    // The container stays open beneath the offer, so the player can return to the same upgrade.
    EXPECT_TRUE(Panel().UpgradeContainer->activeSelf());
    EXPECT_TRUE(stats.empty());
    Commit();
    EXPECT_EQ(Stored("SELECT level FROM user_player_skill WHERE player_skill_id = 10"), "0");
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "5");
}

TEST_F(PlayerSkillPanelTest, TheBackKeyClosesTheContainerFirstThenTheTab) {
    Open("diner_level = 7, user_coin = 0");
    OpenTab();
    ASSERT_EQ(Run("tap " + Row(4) + "/PlayerSkillButton\nwait 0.5"), "");
    // Too few coins disable the button and turn it grey, unlike too few gems, which leave it
    // usable. The container still opens so that the upgrade can be read.
    EXPECT_FALSE(Panel().UpgradeButton->interactable());
    EXPECT_EQ(Panel().UpgradeButtonBackground->sprite().name, "button_grey_2");
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    EXPECT_FALSE(Panel().UpgradeContainer->activeSelf());
    EXPECT_TRUE(Panel().IsShowing());
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    EXPECT_FALSE(Panel().IsShowing());
    // Closing the tab by the back key also has to bring back the kitchen's own buttons.
    EXPECT_TRUE(Views()->HUDView->KitchenMenuContainer->activeSelf());
}

}  // namespace
