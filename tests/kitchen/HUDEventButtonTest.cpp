/*
 * Taps the game's event button against a local test backend and checks what the player gets for
 * each kind of answer. A test first fixes the event reply, or an address that fails, then starts
 * the game, taps with no event known to be running, and reads the alert text or the user data once
 * the wait is over. Event times in the replies are offsets from one fixed server time. The last
 * test needs no game and checks the date text alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/dialogs/AlertPanelView.h"
#include "core/services/SC.h"
#include "core/views/GameOverlayView.h"
#include "core/views/LoadingTextView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/TestBackend.h"
#include "tests/support/ZoneGuard.h"

namespace {

constexpr std::int64_t kServerNow = 1785000000;  // 2026-07-25 17:20 UTC
constexpr std::int64_t kDay = 86400;

// `events` is pasted between the brackets as it stands, so an empty string gives a well-formed
// reply with an empty list.
std::string EventList(const std::string& events) {
    return R"({"error_code":0,"data":{"server_time":)" + std::to_string(kServerNow) + R"(,"event_list":[)" + events +
           "]}}";
}
std::string Event(std::int64_t startBuy, std::int64_t end) {
    return R"({"event_id":1,"start_time":)" + std::to_string(startBuy) + R"(,"start_buy_time":)" +
           std::to_string(startBuy) + R"(,"end_time":)" + std::to_string(end) + R"(,"iap":1,"version":""})";
}

// The event button against the test backend, from a start on the kitchen whose event reply each test
// chooses.
class HUDEventButtonTest : public ZuvTest::KitchenFixture {
protected:
    HUDEventButtonTest() {
        // Each test works on its own copy of the replies, so choosing another event reply leaves
        // the shared ones in the source tree as they are.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ZUV_SOURCE_DIR) / "tests/support/replies"))
            std::filesystem::copy_file(entry.path(), replies.Path() / entry.path().filename());
        UseBackend(backend.BaseUrl());
    }
    // The base URL is static state of the client and would otherwise outlive the test.
    ~HUDEventButtonTest() override { Engine::HttpClient::SetBaseUrl(""); }
    // Replaces the base set-up with nothing, because the reply or address must be in place before
    // the game starts; each test starts the game itself.
    void SetUp() override {}

    // Frames, with a little real time for the sockets, until `done`.
    void FramesUntil(const std::function<bool()>& done) {
        // Gives up after 3000 rounds, at least three seconds. `done` is asked before each frame
        // and once more at the end, so it must bear repeated calls.
        for (int i = 0; i < 3000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE(done());
    }
    void Start(const std::string& eventReply) {
        backend.SetReply("event.json", eventReply);
        StartGame();
        WaitForLoading();
        FramesUntil([this] { return backend.Requests().size() >= 2 && !Views()->LoadingScreenView; });
        Frames(5);
    }
    // The button with the event not known to be running, until the request is answered.
    void TapWithoutARunningEvent() {
        service->UserData()->SetServerEventId(0);
        Views()->HUDView->OnEventButtonClick();
        // Checked before any frame runs, so the click itself has to put up the waiting text.
        EXPECT_TRUE(Views()->LoadingTextView->IsShowing()) << "the wait is covered";
        FramesUntil([&] { return !Views()->LoadingTextView->IsShowing(); });
    }
    std::string Alert() {
        auto* alert = Views()->AlertPanelView.Get();
        return alert->IsShowing() ? alert->AlertText->text() : "";
    }

    // Declared before `backend`, which takes its path while being constructed and is destroyed
    // first.
    ZUV::Testing::TempDir replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

TEST_F(HUDEventButtonTest, APlayableEventIsTakenInAndOpensBehindABlackOut) {
    Start(EventList(Event(kServerNow - kDay, kServerNow + 7 * kDay)));
    TapWithoutARunningEvent();
    EXPECT_EQ(service->UserData()->ServerEventId(), 1);
    EXPECT_TRUE(service->HasServerEventInfo());
    EXPECT_EQ(Alert(), "");
    Frames(5);
    EXPECT_GT(Views()->GameOverlayView->FadeOutOverlay->alpha(), 0) << "the black-out runs";
}

TEST_F(HUDEventButtonTest, WithoutAnEventThePlayerIsTold) {
    Start(EventList(""));
    TapWithoutARunningEvent();
    EXPECT_EQ(Alert(), "No event right now. Come back soon!");
}

// A failed request answers the list of the last good one; only without any is the player offline.
TEST_F(HUDEventButtonTest, AFailedRequestWithoutAnEarlierListSaysOffline) {
    UseBackend("http://127.0.0.1:9");  // nothing listens there
    StartGame();
    WaitForLoading();
    // `Start` cannot be used here: it also waits for two requests to reach the test backend, and
    // these go elsewhere.
    FramesUntil([this] { return !Views()->LoadingScreenView; });
    TapWithoutARunningEvent();
    EXPECT_EQ(Alert(), "Connect to the internet to join the event.");
}

TEST_F(HUDEventButtonTest, AFutureEventShowsItsDatesInTheLocalZone) {
    ZUV::Testing::ZoneGuard zone("Pacific/Kiritimati");  // UTC+14: a day ahead of UTC in the afternoon
    Start(EventList(Event(kServerNow + 3 * kDay, kServerNow + 10 * kDay)));
    // The start is 28 July 17:20 UTC, which is 29 July 07:20 at UTC+14; the end moves from 4 to 5
    // August likewise. Dates taken in UTC would fail.
    TapWithoutARunningEvent();
    EXPECT_EQ(Alert(), "From 29/7 to 5/8");
}

TEST(HUDDateStringTest, TheDayAndMonthHaveNoLeadingZeros) {
    ZUV::Testing::ZoneGuard zone("America/New_York");
    // New York is five hours behind UTC in winter, so this is 23:00 on 31 December and the next
    // one 19:00 on 1 March.
    EXPECT_EQ(ZUV::Views::HUDView::GetDateString(1767240000), "31/12");  // 2026-01-01 04:00 UTC
    EXPECT_EQ(ZUV::Views::HUDView::GetDateString(1772409600), "1/3");    // 2026-03-02 00:00 UTC
}

}  // namespace
