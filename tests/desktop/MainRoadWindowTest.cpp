#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/MainRoadPlayer.h"

namespace {

// The road to diner level 3 on the headless road's clock and stream; the game the player starts again
// after it is drawn in the window.
class MainRoadWindowTest : public ZuvTest::WindowGameFixture {
protected:
    MainRoadWindowTest() {
        newPlayer = true;
        windowFromRestart = true;
        Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(7));
        Engine::WallClock::Follow(&Engine::Application::Clock(), Engine::WallClock::FromLocal({2027, 3, 1, 9, 0, 0}));
    }
    // The calendar goes on from where the road left it, on the new engine's clock.
    void OnRelaunch() override {
        Engine::WallClock::Follow(&Engine::Application::Clock(), resumeAt);
        WindowGameFixture::OnRelaunch();
    }
    void TearDown() override {
        WindowGameFixture::TearDown();
        Engine::WallClock::UseSystemTime();
        Engine::Random::ResetSource();
    }

    std::int64_t resumeAt = 0;
};

TEST_F(MainRoadWindowTest, TheRoadEndsInTheKitchenAtLevelThree) {
    ZuvTest::MainRoadPlayer player(service);
    ASSERT_TRUE(player.PlayFirstPlay());
    ASSERT_TRUE(player.PlayToLevelThree());

    resumeAt = Engine::WallClock::NowUnix();
    RestartLoaded();
    auto* views = Root()->ViewManager.Get();
    for (int i = 0; i < 300 && views->LoadingScreenView; ++i) Frame();
    // The start's news board hands over to the starter pack's offer; both closed, the kitchen.
    ASSERT_EQ(PlayScript("wait 3\ntap Canvas/WhatsNewPanelView/Content/TopBar/CloseButton\nwait 2\n"
                         "expect Canvas/StarterPackPanelView active\nback\nwait 2"),
              "");
    Frames(50);
    ExpectButtonsInside(views->HUDView->gameObject(), "the kitchen at level 3");
    ExpectTextsFit(views->HUDView->gameObject(), "the kitchen at level 3");
    Shoot("main-road-level-3.png");
}

}  // namespace
