/*
 * Walks through the three places that lead to the social network, namely the settings, the options
 * menu and the news, by tapping as a player would. After each step the tests check which panels
 * are showing and which one lies on top, since the connect and invite panels open over some panels
 * and replace others. The scripted network answers over several frames, so a login is waited for
 * before its result is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/LoadingTextView.h"
#include "data/business/UserData.h"
#include "menus/OptionPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/online/SocialStartupFixture.h"

namespace {

const std::string kOptionButton = "Canvas/HUDView/MainMenuTopContainer/OptionButton";
const std::string kMenuButtons = "Canvas/OptionPanelView/Content/ScrollView/MainGrid/MenuButtons/";
const std::string kSettingConnect =
    "Canvas/SettingPanelView/Content/ScrollView/MainGrid/FacebookConnectButtonRow/FacebookConnectButton";
const std::string kNewsBoard = "Canvas/WhatsNewPanelView/Content/ScrollView/MainGrid/WhatsNewRect/";

// The options menu, the settings and the news of a player past the tutorial, with the scripted
// social network, all reached by taps from the main screen.
class SocialOptionsTest : public ZuvTest::SocialStartupFixture {
protected:
    void SetUp() override {
        // The base start-up has to come first; the restart then loads a save file changed by the
        // SQL, and the taps may begin only once the game is ready again.
        SocialStartupFixture::SetUp();
        // The starter pack has had its automatic showing: closing the news offers nothing.
        RestartWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_starter_pack SET auto_popup_shown = 1;");
        WaitForGame();
    }
    // Starts at the main screen, so the options menu must still be closed. With the menu already
    // open, the tests tap its buttons directly.
    std::string Open(const std::string& menuButton) {
        return Run("tap " + kOptionButton + "\nwait 1\ntap " + kMenuButtons + menuButton + "\nwait 0.5\n");
    }
    // The last panel in the list is the one in front. At least one panel has to be showing, as
    // back() on an empty list is undefined.
    ZUV::Views::BasePanelView* Topmost() { return Views()->DisplayPanelList().back().Get(); }
    std::string ConnectText() { return Views()->SettingPanelView->FacebookConnectText->text(); }
    std::string Text(const char* key) { return service->GetUIText(key); }
    float NewsHeight() {
        return Engine::UI::RectTransform::Of(Views()->WhatsNewPanelView->WhatsNewRect.Get())->sizeDelta().y;
    }
    // Waits for the success part of the connect panel and returns false if it does not appear in
    // time, so callers assert on it.
    bool Connected() {
        return Until([] { return Views()->FBConnectPanelView->ConnectSuccessContainer->activeSelf(); });
    }
};

TEST_F(SocialOptionsTest, TheSettingsConnectOverThemselvesAndLogOut) {
    ASSERT_EQ(Open("SettingButton"), "");
    // Read before anything is tapped: the line has to be right on opening, not only after a
    // change.
    EXPECT_EQ(ConnectText(), Text("FacebookNotConnectedText"));

    ASSERT_EQ(Run("tap " + kSettingConnect + "\nframes 2\n"), "");
    ASSERT_TRUE(Views()->FBConnectPanelView->IsShowing());
    EXPECT_EQ(Topmost(), Views()->FBConnectPanelView.Get()) << "the connect panel lies over the settings";
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectContainer/ConnectButton"), "");
    ASSERT_TRUE(Connected());
    EXPECT_EQ(ConnectText(), Text("FacebookConnectedText")) << "the panel's callback refreshes the line";
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2\n"), "");
    EXPECT_FALSE(Views()->FBConnectPanelView->IsShowing());
    // Closing the connect panel uncovers the settings, which stayed open beneath it.
    EXPECT_EQ(Topmost(), Views()->SettingPanelView.Get());

    // The login before this has written to the log as well; after clearing, the two lines checked
    // below can only come from the log-out.
    log.Clear();
    // The same button now logs out, because the player is connected.
    ASSERT_EQ(Run("tap " + kSettingConnect + "\nframes 2\n"), "");
    EXPECT_FALSE(Views()->LoadingTextView->IsShowing());
    EXPECT_FALSE(Facebook()->IsLoggedIn());
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "IsFBHadLogined: False"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "IsLoggedIn: False"));
    EXPECT_EQ(ConnectText(), Text("FacebookNotConnectedText"));
    EXPECT_FALSE(Views()->FBConnectPanelView->IsShowing()) << "a log-out opens no panel";
}

TEST_F(SocialOptionsTest, TheInviteButtonOpensTheRewardsOverTheMenuUnderItsNotice) {
    service->UserData()->SetHasFBReward(true);
    ASSERT_EQ(Run("tap " + kOptionButton + "\nwait 1\n"), "");
    EXPECT_TRUE(Views()->OptionPanelView->FBRewardNotice->activeSelf());
    // Changed while the menu is open and checked with no frame in between, so the notice has to
    // react to the change itself and not to a later refresh.
    service->UserData()->SetHasFBReward(false);
    EXPECT_FALSE(Views()->OptionPanelView->FBRewardNotice->activeSelf()) << "the notice follows the flag at once";

    ASSERT_EQ(Run("tap " + kMenuButtons + "FBInviteButton\nwait 0.5\n"), "");
    ASSERT_TRUE(Views()->FBInviteRewardPanelView->IsShowing());
    EXPECT_EQ(Topmost(), Views()->FBInviteRewardPanelView.Get());
    EXPECT_TRUE(Views()->OptionPanelView->IsShowing()) << "the menu stays beneath";
    // One step back closes just the panel in front and leads to the menu, not to the main screen.
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(Views()->FBInviteRewardPanelView->IsShowing());
    EXPECT_EQ(Topmost(), Views()->OptionPanelView.Get());
}

TEST_F(SocialOptionsTest, TheNewsOffersTheConnectOnlyWhileLoggedOutAndHandsOverToTheSocialPanels) {
    ASSERT_EQ(Open("WhatsNewButton"), "");
    ASSERT_TRUE(Views()->WhatsNewPanelView->FacebookConnectButton->activeSelf());
    // The height with the connect row. Once connected it is 549, so the board shrinks by 767 - 549
    // = 218 instead of leaving a gap.
    EXPECT_EQ(NewsHeight(), 767);
    ASSERT_EQ(Run("tap " + kNewsBoard + "FacebookConnectRow/FacebookConnectButton\nwait 0.5\n"), "");
    EXPECT_TRUE(Views()->FBConnectPanelView->IsShowing());
    EXPECT_FALSE(Views()->WhatsNewPanelView->IsShowing()) << "the news closes behind the connect panel";
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectContainer/ConnectButton"), "");
    ASSERT_TRUE(Connected());
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nwait 0.5\n"), "");

    // The options menu has stayed open behind the panels, so its button is tapped directly; Open
    // would first tap the option button on the main screen.
    ASSERT_EQ(Run("tap " + kMenuButtons + "WhatsNewButton\nwait 0.5\n"), "");
    EXPECT_FALSE(Views()->WhatsNewPanelView->FacebookConnectButton->activeSelf()) << "connected";
    EXPECT_EQ(NewsHeight(), 549);
    ASSERT_EQ(Run("tap " + kNewsBoard + "ButtonRow/FacebookInviteButton\nwait 0.5\n"), "");
    EXPECT_TRUE(Views()->FBInviteRewardPanelView->IsShowing());
    // As with the connect panel, the news gives way to the invite panel instead of staying beneath
    // it.
    EXPECT_FALSE(Views()->WhatsNewPanelView->IsShowing());
    EXPECT_EQ(Topmost(), Views()->FBInviteRewardPanelView.Get());
}

}  // namespace
