/*
 * Drives the mailbox through script taps and checks its layout twice, once with four rows and once
 * with none. The constructor prepares the backend replies, settings and screen size, since the
 * fixture's start-up runs after it and has to find them in place. The test then stores a refund,
 * opens the mailbox, waits for the loading text to go and hands the panel to the shared layout
 * check. For the second pass it empties both sources of rows, the refund list and the mail client,
 * and opens the panel again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/views/LoadingTextView.h"
#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "online/MailService.h"
#include "online/ServerMailPanelView.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestBackend.h"

namespace {

using ZuvTest::PrintTo;

constexpr const char* kMailButton = "Canvas/OptionPanelView/Content/ScrollView/MainGrid/MenuButtons/ServeMailButton";
// The script ends on the tap without a wait, because how long the mails take to load is not known
// here; the test waits on the loading text itself.
const std::string kOpenMailbox =
    std::string("tap Canvas/HUDView/MainMenuTopContainer/OptionButton\nwait 1\ntap ") + kMailButton + "\n";
// The adjacent raw strings join into one JSON text with three mails; adding or removing one
// changes the row count the test expects.
constexpr const char* kMails =
    R"({"error_code":0,"data":[{"mail_id":1,"title":"Welcome gift","message":"Thank you for cooking with us! Here is a little something to start your diner.","reward_detail":[{"type":"gem","value":50}]},)"
    R"({"mail_id":2,"title":"Kitchen boost","message":"Dishes cook in half the time.","reward_detail":[{"type":"buff_3","value":7200}]},)"
    R"({"mail_id":3,"title":"A new pan","message":"For the chef.","reward_detail":[{"type":"tool","value":103}]}]})";

struct MailboxShot {
    // Goes into the screenshot's file name, so two cases sharing a name would overwrite each
    // other's pictures in a kept folder.
    const char* name;
    const char* language;
    int width;  // the virtual screen
    int height;
    int windowWidth;
    int windowHeight;
};

// The mailbox in the window, reached from the option button with the mails of the test backend, full and empty: every label inside its box, the close button and the
// count on the screen, the rows between the count and the bottom edge.
class ServerMailWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<MailboxShot> {
protected:
    ServerMailWindowTest() {
        // The member initialisers have already run when this body starts, so the backend exists
        // and can give its URLs to the settings.
        backend.SetReply("mail_get.json", kMails);
        UseSettings([this](nlohmann::json& settings) {
            settings["backend"]["mailGetUrl"] = backend.MailGetUrl();
            settings["backend"]["mailRemoveUrl"] = backend.MailRemoveUrl();
        });
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        windowWidth = GetParam().windowWidth;
        windowHeight = GetParam().windowHeight;
    }
    void TearDown() override {
        WindowGameFixture::TearDown();
        // The screen size is static and outlives the fixture, so it is put back for the tests that
        // follow, after the game is torn down.
        Engine::Screen::SetSize(1080, 1920);
    }
    static Engine::Rect OnScreen(const Engine::GameObject* object) {
        return Engine::UI::RectTransform::Of(object)->ScreenRect();
    }
    void ExpectOnScreen(const Engine::GameObject* object) {
        const Engine::Rect rect = OnScreen(object);
        const auto width = static_cast<float>(Engine::Screen::width), height = static_cast<float>(Engine::Screen::height);
        // One unit of slack on each side absorbs rounding: on a 1080 wide screen a right edge at
        // 1081 passes and one at 1082 fails.
        EXPECT_TRUE(rect.x >= -1 && rect.y >= -1 && rect.x + rect.width <= width + 1 && rect.y + rect.height <= height + 1)
            << object->Path();
    }
    void Check(ZUV::Views::ServerMailPanelView& panel, const std::string& what) {
        Frames(30);
        ExpectTextsFit(panel.gameObject(), what);
        ExpectOnScreen(Engine::GameObject::Find("Canvas/ServerMailPanelView/Content/TopBar/CloseButton"));
        ExpectOnScreen(panel.MailCountText->gameObject());
        // The list starts below the count.
        const Engine::Rect count = OnScreen(panel.MailCountText->gameObject());
        const Engine::Rect list = OnScreen(panel.ScrollView->gameObject());
        // Screen y grows upwards, so the list's top edge is y plus height and the count's bottom
        // edge is its y. With the count at y 1500, the list may reach up to 1501.
        EXPECT_LE(list.y + list.height, count.y + 1);
        EXPECT_GE(list.y, -1);
        Shoot(std::string("mailbox-") + GetParam().name + "-" + what + ".png");
    }

    // Declared before the backend, which takes this folder's path when it is constructed; swapping
    // the two would read a member not yet built.
    ZUV::Testing::TempDir replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

TEST_P(ServerMailWindowTest, TheMailboxWithRowsAndEmpty) {
    RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished';");
    service->SetCurrentLanguage(GetParam().language);
    service->AddToUserRefund("Tool", 102);
    auto& panel = *Root()->ViewManager->ServerMailPanelView;
    ASSERT_EQ(PlayScript(kOpenMailbox), "");
    // The mails arrive in real time, so each turn sleeps a millisecond as well as running a frame.
    // The limit of 1000 turns only ends the wait; the checks below decide the result.
    for (int i = 0; i < 1000 && Root()->ViewManager->LoadingTextView->IsShowing(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    Check(panel, "rows");
    EXPECT_EQ(panel.List().size(), 4u) << "the refund and the three mails of the backend";

    ASSERT_EQ(PlayScript("tap Canvas/ServerMailPanelView/Content/TopBar/CloseButton\nwait 0.5\n"), "");
    service->ApplyUserRefund(*service->GetUserRefundList().front());
    auto& client = Tavlek::MailService::MailService::Instance();
    // Plain auto makes this a separate object rather than a reference, so the loop does not walk
    // the client's own list while removing from it.
    const auto mails = client.MailInfoList();
    for (const auto& mail : mails) client.RemoveMailInLocal(mail->MailId);
    // Only the mailbox button is tapped this time: closing the mailbox left the option panel open
    // beneath it.
    ASSERT_EQ(PlayScript("tap " + std::string(kMailButton) + "\n"), "");
    Check(panel, "empty");
    EXPECT_TRUE(panel.NoMailText->gameObject()->activeInHierarchy());
}

// Each window has the proportions of its virtual screen, for example 432 by 1008 is 0.4 times 1080
// by 2520.
INSTANTIATE_TEST_SUITE_P(Shots, ServerMailWindowTest,
                         ::testing::Values(MailboxShot{"EN", "EN", 1080, 1920, 540, 960},
                                           MailboxShot{"JP", "JP", 1080, 1920, 540, 960},
                                           MailboxShot{"TabletTH", "TH", 1536, 2048, 600, 800},
                                           MailboxShot{"TallFR", "FR", 1080, 2520, 432, 1008}),
                         ::testing::PrintToStringParamName());

}  // namespace
