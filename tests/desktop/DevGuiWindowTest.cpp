#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "devtools/gui/DevManager.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopPanelView.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The developer GUI of a debug build over the kitchen, in the window.
class DevGuiWindowTest : public ZuvTest::WindowGameFixture {
protected:
    Kit::DevManager* OpenKitchen() {
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 5;");
        Frames(30);
        pointerDowns = 0;
        subscription = Engine::InputQueue::Applied.Subscribe([this](const Engine::InputEvent& event) {
            if (event.kind == Engine::InputEvent::Kind::PointerDown) ++pointerDowns;
        });
        return Kit::DevManager::Instance();
    }
    // A click at a screen point (pixels from the lower left); the window is half the screen's size.
    void ClickAt(Engine::Vector2 screen) {
        window.backend.PushMouseClick(static_cast<int>(screen.x / 2), static_cast<int>((1920 - screen.y) / 2));
        Frames(3);
    }

    void TearDown() override {
        Engine::InputQueue::Applied.Unsubscribe(subscription);
        WindowGameFixture::TearDown();
    }

    int pointerDowns = 0;
    Engine::Event<const Engine::InputEvent&>::Id subscription = 0;
};

TEST_F(DevGuiWindowTest, ScrollLockShowsTheDockOverTheKitchenWhichStillTakesTapsBesideIt) {
    Kit::DevManager* host = OpenKitchen();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->visible);
    window.backend.PushKeyPress(SDLK_SCROLLLOCK);
    Frames(5);
    ASSERT_TRUE(host->visible);
    Shoot("devgui-log-viewer.png");

    // The log viewer covers the kitchen below the dock; hidden, it leaves the dock alone.
    for (const auto& task : host->WindowTasks()) task->SetVisible(false);
    Frames(5);
    Shoot("devgui-dock.png");

    ClickAt({540, 1900});
    EXPECT_EQ(pointerDowns, 0) << "the dock took the click";

    Engine::GameObject* shopButton = Engine::GameObject::Find("ShopButton");
    ASSERT_NE(shopButton, nullptr);
    const Engine::Rect shop = Engine::UI::RectTransform::Of(shopButton)->ScreenRect();
    ClickAt(shop.Center());
    EXPECT_EQ(pointerDowns, 1);
    for (int i = 0; i < 100 && !Root()->ViewManager->ShopPanelView->gameObject()->activeInHierarchy(); ++i) Frame();
    EXPECT_TRUE(Root()->ViewManager->ShopPanelView->gameObject()->activeInHierarchy()) << "the game took the tap";
}

TEST_F(DevGuiWindowTest, TheConsoleButtonShowsAndHidesTheGui) {
    Kit::DevManager* host = OpenKitchen();
    ASSERT_NE(host, nullptr);
    Shoot("devgui-button.png");
    // The button stands at the left edge, a little above the middle of the usable area.
    // At the host's own scale a phone's 1080 pixels hold the log viewer's tool bar uncut.
    EXPECT_EQ(host->deviceWidth(), 1350);
    const float gui = host->ResizeRatio.x;
    const float usableHeight = static_cast<float>(host->deviceHeight());
    const Engine::Vector2 button{(18 * gui) + gui, 1920 - (0.45f * usableHeight * gui + 18 * gui + gui)};
    ClickAt(button);
    EXPECT_TRUE(host->visible);
    EXPECT_EQ(pointerDowns, 0);
    ClickAt(button);
    EXPECT_FALSE(host->visible);
}

}  // namespace
