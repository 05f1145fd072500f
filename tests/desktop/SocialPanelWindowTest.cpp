/*
 * Walks the social panels in two ways: the first test opens them directly and calls their button
 * handlers, the second reaches them by script taps from the options and the settings. Both run on
 * a scripted SDK and a fake transport, which the constructor installs before the game starts. A
 * test must also point the scene's service at the scripted address before it connects, since the
 * canned save answers only there. Each stage goes through one helper that lets the panel settle,
 * checks its labels and takes the picture.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>

#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "menus/OptionPanelView.h"
#include "menus/SettingPanelView.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "online/FBRestorePanelView.h"
#include "online/FBSaveElementView.h"
#include "online/FBSavePanelView.h"
#include "online/FacebookService.h"
#include "platform/Application.h"
#include "platform/ScriptDriver.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/ScriptedSocialSdk.h"

namespace {

using Shape = std::tuple<const char*, int, int>;

// The connect, save, restore and invite panels in the window, in a language and on a screen shape.
class SocialPanelWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<Shape> {
protected:
    SocialPanelWindowTest() {
        windowWidth = std::get<1>(GetParam());
        windowHeight = std::get<2>(GetParam());
        // Both fakes come from member initialisers, so they exist here although they are declared
        // at the end of the class.
        Engine::ISocialNetworkSdk::Use(sdk);
        Engine::HttpClient::SetTransport(wire);
        // The address is the link set in UseScriptedBackend followed by the fbGetSave call, so the
        // two must change together. The inner data is itself JSON held in a string, hence the
        // escaped quotes.
        wire->Script("https://backend.test/fbFunction/fbGetSave",
                     Engine::FakeHttpTransport::Answer::Respond(
                         200, R"({"data":{"data":"{\"coin\":12500,\"gem\":1,\"diner_level\":6,\"version\":\"1.0.0\"}","last_update":1767000000}})"));
    }
    void TearDown() override {
        // The game goes first, while the fakes are still installed; only then are the static SDK
        // and transport cleared for later tests.
        WindowGameFixture::TearDown();
        Engine::HttpClient::SetTransport(nullptr);
        Engine::ISocialNetworkSdk::Use(nullptr);
    }
    ZUV::Managers::ViewManager* Views() { return Root()->ViewManager.Get(); }
    // The backend save of the scripted wire, for the scene running now.
    static void UseScriptedBackend() {
        // The link is written to a component of the current scene, so a restart loses it and the
        // second test calls this after restarting. The object must already exist, as the lookup is
        // not checked.
        Engine::GameObject::Find("FacebookService")->GetComponent<Tavlek::SocialPlatformService::FacebookService>()->FBApiLink =
            "https://backend.test/fbFunction";
    }
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        // Errors are gathered as text, so comparing the result with an empty string prints what
        // went wrong when a step fails.
        driver.RunText(script, "window", errors);
        return errors.str();
    }
    void Check(Engine::GameObject* panel, const std::string& view) {
        Engine::Application::RunFor(1);
        ExpectTextsFit(panel, view);
        // The stage and the language make the name, for example social-connect-FR.png.
        Shoot("social-" + view + "-" + std::get<0>(GetParam()) + ".png");
    }

    std::shared_ptr<ZuvTest::ScriptedSocialSdk> sdk = std::make_shared<ZuvTest::ScriptedSocialSdk>();
    std::shared_ptr<Engine::FakeHttpTransport> wire = std::make_shared<Engine::FakeHttpTransport>();
};

TEST_P(SocialPanelWindowTest, ConnectSaveRestoreAndInvitePanelsKeepTheirLabelsInTheirBoxes) {
    service->SetLanguage(std::get<0>(GetParam()));
    UseScriptedBackend();
    auto* connect = Views()->FBConnectPanelView.Get();
    connect->Show(true);
    connect->Init(nullptr);
    Check(connect->gameObject(), "connect");
    connect->OnConnectButtonClick();
    // Connecting may take several frames. The loop stops as soon as the connect box is hidden or
    // after 50 frames, and the assertion below tells success from running out.
    for (int i = 0; i < 50 && connect->ConnectContainer->activeSelf(); ++i) Frame();
    ASSERT_TRUE(connect->ConnectSuccessContainer->activeSelf());
    Check(connect->gameObject(), "connected");

    connect->OnConfirmButtonClick();
    auto* save = Views()->FBSavePanelView.Get();
    ASSERT_TRUE(save->IsShowing());
    Check(save->gameObject(), "save");
    // The first save element opens the restore panel on top of the save panel, so the two are
    // closed in reverse order.
    save->Elements().at(0)->OnElementButtonClick();
    Check(Views()->FBRestorePanelView->gameObject(), "restore");
    Views()->FBRestorePanelView->Close();
    save->Close();

    service->UpdateFBInviteAcceptCount(3);
    service->CheckUpdateFBInviteReward(3);
    auto* invite = Views()->FBInviteRewardPanelView.Get();
    invite->Show(true);
    invite->Init();
    Check(invite->gameObject(), "invite");
}

TEST_P(SocialPanelWindowTest, TheOptionsAndTheSettingsOpenTheSocialPanelsOverThemselves) {
    RestartWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_starter_pack SET auto_popup_shown = 1;");
    WaitForServerTime();
    // Waits for the loading screen to be gone, for at most 200 frames, before the player is named
    // and anything is tapped.
    for (int i = 0; i < 200 && Views()->LoadingScreenView; ++i) Frame();
    NamePlayer();
    UseScriptedBackend();
    service->SetLanguage(std::get<0>(GetParam()));
    // The views were built by the restart, before the language was set, so they are told to take
    // their texts again.
    Views()->RefreshLanguage();
    service->UserData()->SetHasFBReward(true);
    const std::string menu = "Canvas/OptionPanelView/Content/ScrollView/MainGrid/MenuButtons/";
    const std::string connect = "Canvas/FBConnectPanelView/Content/";
    ASSERT_EQ(Run("tap Canvas/HUDView/MainMenuTopContainer/OptionButton\nwait 1\n"), "");
    Check(Views()->OptionPanelView->gameObject(), "options");
    ASSERT_EQ(Run("tap " + menu + "FBInviteButton\nwait 1\n"), "");
    Check(Views()->FBInviteRewardPanelView->gameObject(), "invite-over-options");
    // Back closes the invite panel, which uncovers the options menu whose setting button is tapped
    // next.
    ASSERT_EQ(Run("back\nwait 0.5\ntap " + menu + "SettingButton\nwait 1\n"), "");
    Check(Views()->SettingPanelView->gameObject(), "settings");
    ASSERT_EQ(Run("tap Canvas/SettingPanelView/Content/ScrollView/MainGrid/FacebookConnectButtonRow/"
                  "FacebookConnectButton\nwait 1\n"),
              "");
    Check(Views()->FBConnectPanelView->gameObject(), "connect-over-settings");
    // Confirming opens the save panel, as in the first test, so the back here closes that one and
    // leaves the settings showing.
    ASSERT_EQ(Run("tap " + connect + "ConnectContainer/ConnectButton\nwait 1\ntap " + connect +
                  "ConnectSuccessContainer/ConfirmButton\nwait 1\nback\nwait 0.5\n"),
              "");
    ASSERT_FALSE(Views()->FBSavePanelView->IsShowing());
    Check(Views()->SettingPanelView->gameObject(), "settings-connected");
}

// The tuple's first item names each case, because a test name may hold only letters, digits and
// underscores. The shapes are 3:4 and 9:21.
INSTANTIATE_TEST_SUITE_P(Languages, SocialPanelWindowTest,
                         ::testing::Values(Shape{"FR", 540, 720}, Shape{"JP", 540, 1260}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

}  // namespace
