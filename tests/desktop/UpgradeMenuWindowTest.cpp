/*
 * Taps through the upgrade menu and the storage as one long session, measuring and shooting each
 * stage. Set-up restarts the game on a prepared save, then switches the language. Every script is
 * asserted to finish without errors, because each one starts from the panels the previous one left
 * open. The stages therefore cannot be reordered or removed without adjusting the taps and backs
 * around them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "menus/IngredientPanelView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/ToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The upgrade menu's tabs, their confirmations and the storage in the window, in languages of long words.
class UpgradeMenuWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowGameFixture::SetUp();
        // Without a display the base set-up skips and returns before the game is started, so
        // nothing below could run.
        if (IsSkipped()) return;
        // The stock given to ingredient 901 matters at the end of the test, which taps the remove
        // button of its element. An UPDATE changes only rows that already exist.
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 5, "
                    "user_coin = 123456, user_gem = 7, user_cash = 1; "
                    "UPDATE user_ingredient SET quantity = 7 WHERE ingredient_id IN (101, 202, 901);");
        service->SetCurrentLanguage(GetParam());
        // The HUD was built during the restart, before the language changed, so it is refreshed by
        // hand.
        Root()->ViewManager->HUDView->RefreshLanguage();
    }
    std::string Play(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "upgrade menu", errors);
        return errors.str();
    }
    // Every shown label under `root` fits its box; then the window is shot as `what`.
    void ShootFitting(const std::string& path, const std::string& what) {
        // Frames run before the path is resolved, so a panel still opening has time to settle.
        Frames(30);
        const Engine::GameObject* root = Engine::ScriptDriver::Resolve(path);
        // An assertion in a helper leaves only the helper: the test goes on to its next script
        // after an unknown path.
        ASSERT_NE(root, nullptr) << path;
        for (const Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << what << " " << text->gameObject()->name() << ": " << text->text();
            // Only a single-line label is held to the box's width; one that wraps is held to the
            // height above.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << what << " " << text->gameObject()->name() << ": " << text->text();
        }
        // The stage and the language make the name, for example tool-tab-FR.png.
        Shoot(what + "-" + GetParam() + ".png");
    }
};

TEST_P(UpgradeMenuWindowTest, TheTabsAndTheStorageKeepTheirTextsInside) {
    const std::string tools = "Canvas/ToolPanelView/Content/Board/";
    ASSERT_EQ(Play("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/MainUpgradeButton\nwait 1\n"
                   "tap " + tools + "ButtonGrid/ToolTypeButtonOven\nwait 0.5"),
              "");
    ShootFitting("Canvas/ToolPanelView", "tool-tab");
    // Tapping the tool's element opens the confirmation as a panel of its own, so a different path
    // is measured next.
    ASSERT_EQ(Play("tap " + tools + "ScrollView/ElementGrid/ToolElement302\nwait 1"), "");
    ShootFitting("Canvas/BuyToolPanelView", "tool-confirmation");
    // The confirmation is closed first, so that it no longer covers the menu when the skill tab is
    // tapped.
    ASSERT_EQ(Play("tap Canvas/BuyToolPanelView/Content/CloseButton\nwait 0.5\n"
                   "tap Canvas/HUDView/UpgradeMenuContainer/PlayerSkillButton\nwait 0.5"),
              "");
    ShootFitting("Canvas/PlayerSkillPanelView", "skill-tab");
    // The upgrade box belongs to the skill panel itself, so the same path is measured again, now
    // with more labels showing.
    ASSERT_EQ(Play("tap Canvas/PlayerSkillPanelView/Content/Board/ScrollView/ElementGrid/PlayerSkillElement4/"
                   "PlayerSkillButton\nwait 1"),
              "");
    ShootFitting("Canvas/PlayerSkillPanelView", "skill-upgrade");
    // Two backs are needed: the first leaves the upgrade box and the second the menu, which brings
    // back the kitchen's ingredient button.
    ASSERT_EQ(Play("back\nwait 0.3\nback\nwait 0.5\n"
                   "tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/IngredientButton\nwait 1"),
              "");
    ShootFitting("Canvas/IngredientPanelView", "storage");
    ASSERT_EQ(Play("tap Canvas/IngredientPanelView/Content/Board/OpenUpgradeContainerButton\nwait 1"), "");
    ShootFitting("Canvas/IngredientPanelView", "storage-upgrade");
    // One back is enough here, as the remove button sits in the storage panel that has to stay
    // open.
    ASSERT_EQ(Play("back\nwait 0.3\ntap Canvas/IngredientPanelView/Content/Board/ScrollView/ElementGrid/"
                   "IngredientElement901/RemoveButton\nwait 1"),
              "");
    ShootFitting("Canvas/IngredientPanelView", "storage-removal");
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeMenuWindowTest, ::testing::Values("FR", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
