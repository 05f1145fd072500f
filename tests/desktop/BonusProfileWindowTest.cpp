/*
 * Walks through the daily bonus, the booster tab and the profile in one session, checking and
 * photographing each screen in two languages. SetUp restarts the game on a save that makes the
 * daily bonus open by itself. The test then moves on by scripted taps, so each step relies on the
 * screen the previous one left open.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "menus/BoosterPanelView.h"
#include "menus/BuyBoosterPanelView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/ProfilePanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The daily bonus, the booster tab with its confirmation and the profile in the window, in languages of long
// words and of other scripts.
class BonusProfileWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowGameFixture::SetUp();
        // A return in the base's SetUp does not end this one, so a skipped test has to be stopped
        // here before it touches the game.
        if (IsSkipped()) return;
        // Kept for the next start, so that the calendar it opens reads the language too.
        service->SetLanguage(GetParam());
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 3, "
                    "user_gem = 120, user_magic_powder = 7, daily_bonus_last_collect_day = 2, "
                    "daily_bonus_cooldown_time = 0;");
        // Set again for the restarted game, after which the HUD, already built by then, has to be
        // told to redraw its labels.
        service->SetCurrentLanguage(GetParam());
        Root()->ViewManager->HUDView->RefreshLanguage();
    }
    void ShootFitting(Engine::GameObject* root, const std::string& what) {
        // Lets the screen run for 30 frames before measuring. The picture's name joins both parts,
        // as in "profile-FR.png".
        Frames(30);
        ExpectTextsFit(root, what);
        Shoot(what + "-" + GetParam() + ".png");
    }
};

TEST_P(BonusProfileWindowTest, TheThreeScreensKeepTheirTextsInside) {
    auto* views = Root()->ViewManager.Get();
    // Nothing in the test opens this panel; it must have come up during the restart.
    ASSERT_TRUE(views->DailyBonusPanelView->IsShowing());
    views->DailyBonusPanelView->RefreshLanguage();
    ASSERT_EQ(PlayScript("wait 1"), "");
    ShootFitting(views->DailyBonusPanelView->gameObject(), "daily-bonus");
    // The earnings panel that follows the bonus has to be confirmed before the HUD's upgrade menu
    // and its booster tab are tapped.
    ASSERT_EQ(PlayScript("wait 4\ntap Canvas/EarnPanelView/Content/ConfirmButton\nwait 1\n"
                   "tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/MainUpgradeButton\nwait 1\n"
                   "tap Canvas/HUDView/UpgradeMenuContainer/BoosterButton\nwait 0.5"),
              "");
    ShootFitting(views->BoosterPanelView->gameObject(), "booster-tab");
    ASSERT_EQ(PlayScript("tap Canvas/BoosterPanelView/Content/Board/ScrollView/ElementGrid/BoosterElement3/BuyButton\nwait 1"), "");
    ShootFitting(views->BuyBoosterPanelView->gameObject(), "booster-confirmation");
    // Closes the confirmation and then the upgrade menu, so neither lies over the profile opened
    // next.
    ASSERT_EQ(PlayScript("tap Canvas/BuyBoosterPanelView/Content/CloseButton\nwait 0.5\n"
                   "tap Canvas/HUDView/UpgradeMenuContainer/CloseUpgradeMenuButton\nwait 0.5"),
              "");
    views->ProfilePanelView->Show(true);
    views->ProfilePanelView->Init();
    ShootFitting(views->ProfilePanelView->gameObject(), "profile");
    // Opens the rename box inside the same panel, hence the second check of the same root.
    ASSERT_EQ(PlayScript("tap Canvas/ProfilePanelView/Content/Body/Board/OpenEditContainerButton\nwait 1"), "");
    ShootFitting(views->ProfilePanelView->gameObject(), "profile-rename");
}

INSTANTIATE_TEST_SUITE_P(Languages, BonusProfileWindowTest, ::testing::Values("FR", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
