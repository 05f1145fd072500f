/*
 * Draws the event board in a real window and follows one quest from the guide to the reward track,
 * with a screenshot at each stage. SetUp opens the window before the board fixture starts the
 * game, and skips the test without a display. Script runs return their errors as text, so an empty
 * result means the step went through. The board and the track are also measured, so no text may
 * outgrow its box.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserEventSeat.h"
#include "events/EventPanelView.h"
#include "events/EventRewardPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/events/EventBoardFixture.h"

namespace {

// The event board drawn by the window backend (Xvfb in CI); skipped where there is no display.
// ZUV_SCREENSHOT_DIR keeps the screenshots there.
class EventWindowTest : public ZuvTest::EventBoardFixture {
protected:
    void SetUp() override {
        if (!ZuvTest::TestWindow::HasDisplay()) GTEST_SKIP() << "no display";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        EventBoardFixture::SetUp();
    }
    void Shoot(const std::string& name) {
        const char* kept = std::getenv("ZUV_SCREENSHOT_DIR");
        // Without the variable the picture goes to the test's own data folder. The size check
        // below catches a file that was written but holds next to nothing.
        const std::filesystem::path shot = (kept ? std::filesystem::path(kept) : data.Path()) / name;
        ASSERT_TRUE(window.backend.Screenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    }
    // Every shown text of the panel inside its box.
    static void ExpectTextsFit(const Engine::GameObject* panel) {
        for (Engine::UI::Text* text : panel->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
            // Width counts only for a text on one line. A wrapped one is given 0, which passes,
            // and is judged by its height alone.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << text->gameObject()->name() << ": " << text->text();
        }
    }

    ZuvTest::TestWindow window;
};

TEST_F(EventWindowTest, TheBoardAQuestCompletingAndTheRewardTrackFitTheirBoxes) {
    // Kept as a reference so that the board's current seat can later be compared by address: it
    // must be this very object, not an equal one.
    auto& seat = *service->GetUserEventSeat(1);
    // Done before the board opens; the test needs the quest ready to hand in, which the active
    // CompleteButton confirms further down.
    service->AssignEventChallengeRecipe(*service->GetUserEventChallengeRecipe(1, 1), *service->GetUserRecipe(1), true);
    OpenBoard();
    ASSERT_EQ(Run("wait 1.5"), "");
    Shoot("event-guide.png");
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "EventGuideContainer/EventGuideContent/CloseEventGuideButton"), "");
    ASSERT_EQ(Board()->CurrentEventSeat().get(), &seat);
    ASSERT_TRUE(Board()->CompleteButton->gameObject()->activeSelf());
    ExpectTextsFit(Board()->gameObject());
    Shoot("event-board.png");

    // The first picture is taken 4.5 seconds after the tap, during the completion. Another 2.5
    // seconds, 7 in all, bring the reward track.
    ASSERT_EQ(Run("tap " + std::string(kBoard) + "CompleteButton\nwait 4.5"), "");
    Shoot("event-quest-completing.png");
    ASSERT_EQ(Run("wait 2.5"), "");
    ASSERT_TRUE(Track()->IsShowing());
    ExpectTextsFit(Track()->gameObject());
    Shoot("event-reward-track.png");
}

}  // namespace
