#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/views/ViewManager.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "online/FBRestorePanelView.h"
#include "online/FBSaveElementView.h"
#include "online/FBSavePanelView.h"
#include "online/FacebookService.h"
#include "platform/Application.h"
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
        Engine::ISocialNetworkSdk::Use(sdk);
        Engine::HttpClient::SetTransport(wire);
        wire->Script("https://backend.test/fbFunction/fbGetSave",
                     Engine::FakeHttpTransport::Answer::Respond(
                         200, R"({"data":{"data":"{\"coin\":12500,\"gem\":1,\"diner_level\":6,\"version\":\"1.0.0\"}","last_update":1767000000}})"));
    }
    void TearDown() override {
        WindowGameFixture::TearDown();
        Engine::HttpClient::SetTransport(nullptr);
        Engine::ISocialNetworkSdk::Use(nullptr);
    }
    ZUV::Managers::ViewManager* Views() { return Root()->ViewManager.Get(); }
    void Check(Engine::GameObject* panel, const std::string& view) {
        Engine::Application::RunFor(1);
        ExpectTextsFit(panel, view);
        Shoot("social-" + view + "-" + std::get<0>(GetParam()) + ".png");
    }

    std::shared_ptr<ZuvTest::ScriptedSocialSdk> sdk = std::make_shared<ZuvTest::ScriptedSocialSdk>();
    std::shared_ptr<Engine::FakeHttpTransport> wire = std::make_shared<Engine::FakeHttpTransport>();
};

TEST_P(SocialPanelWindowTest, ConnectSaveRestoreAndInvitePanelsKeepTheirLabelsInTheirBoxes) {
    service->SetLanguage(std::get<0>(GetParam()));
    Engine::GameObject::Find("FacebookService")->GetComponent<Tavlek::SocialPlatformService::FacebookService>()->FBApiLink =
        "https://backend.test/fbFunction";
    auto* connect = Views()->FBConnectPanelView.Get();
    connect->Show(true);
    connect->Init(nullptr);
    Check(connect->gameObject(), "connect");
    connect->OnConnectButtonClick();
    for (int i = 0; i < 50 && connect->ConnectContainer->activeSelf(); ++i) Frame();
    ASSERT_TRUE(connect->ConnectSuccessContainer->activeSelf());
    Check(connect->gameObject(), "connected");

    connect->OnConfirmButtonClick();
    auto* save = Views()->FBSavePanelView.Get();
    ASSERT_TRUE(save->IsShowing());
    Check(save->gameObject(), "save");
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

INSTANTIATE_TEST_SUITE_P(Languages, SocialPanelWindowTest,
                         ::testing::Values(Shape{"FR", 540, 720}, Shape{"JP", 540, 1260}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

}  // namespace
