#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/support/StartupFixture.h"

namespace {

// The real start-up chain drawn by the window backend (Xvfb in CI); skipped where there is no display.
class WindowStartupTest : public ZuvTest::StartupFixture {
protected:
    void SetUp() override {
        if (!ZuvTest::TestWindow::HasDisplay()) GTEST_SKIP() << "no display";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }

    // The colours drawn inside a screen rectangle; the window is half the screen's size.
    std::set<std::uint32_t> ColoursIn(const Engine::Rect& r) {
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(window.backend.ReadPixels(pixels, width, height));
        std::set<std::uint32_t> colours;
        for (int y = static_cast<int>((1920 - r.y - r.height) / 2); y < static_cast<int>((1920 - r.y) / 2); ++y)
            for (int x = static_cast<int>(r.x / 2); x < static_cast<int>((r.x + r.width) / 2); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            }
        return colours;
    }

    ZuvTest::TestWindow window;
};

TEST_F(WindowStartupTest, TheFirstStartShowsTheLoadingScreenInTheWindow) {
    StartGame();
    Frame();
    ZUV::Views::LoadingScreenView* screen = Root()->ViewManager->LoadingScreenView.Get();
    ASSERT_NE(screen, nullptr);
    const Engine::Rect textRect = Engine::UI::RectTransform::Of(screen->LoadingText->gameObject())->ScreenRect();
    EXPECT_GT(ColoursIn(textRect).size(), 1u) << "the loading word drew nothing";
}

}  // namespace
