/*
 * Starts the real game, lets it draw into a window and judges the result by the colours read back
 * from the window's pixels. A world point goes through the main camera to a screen point, a small
 * square around it becomes window pixels, and the set of colours found there is compared with the
 * expected ones. The camera and the views must exist by then, so frames are run before anything is
 * looked up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "kitchen/CookSpotView.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerView.h"
#include "platform/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/support/StartupFixture.h"

namespace {

// The real start-up chain drawn by the window backend (Xvfb in CI); skipped where there is no display.
class WindowStartupTest : public ZuvTest::StartupFixture {
protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // rely on an open window.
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
        // Screen y grows upwards and pixel rows grow downwards, so the top edge gives the first
        // row. A rectangle with y 100 and height 200 covers rows (1920 - 300) / 2 = 810 up to, but
        // not including, 910.
        for (int y = static_cast<int>((1920 - r.y - r.height) / 2); y < static_cast<int>((1920 - r.y) / 2); ++y)
            for (int x = static_cast<int>(r.x / 2); x < static_cast<int>((r.x + r.width) / 2); ++x) {
                // Parts outside the window are left out, so a rectangle wholly outside gives an
                // empty set.
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                // Packed as 0xRRGGBB to match the constants in the tests; the fourth byte is
                // ignored.
                colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            }
        return colours;
    }

    // The colours drawn around a world point, a few screen pixels each way.
    std::set<std::uint32_t> ColoursAt(Engine::Vector3 world) {
        const Engine::Vector2 p = Engine::Camera::Main()->WorldToScreenPoint(world).XY();
        return ColoursIn({p.x - 4, p.y - 4, 8, 8});
    }

    ZuvTest::TestWindow window;
};

TEST_F(WindowStartupTest, TheFirstStartShowsTheLoadingScreenInTheWindow) {
    StartGame();
    Frame();
    ZUV::Views::LoadingScreenView* screen = Root()->ViewManager->LoadingScreenView.Get();
    ASSERT_NE(screen, nullptr);
    const Engine::Rect textRect = Engine::UI::RectTransform::Of(screen->LoadingText->gameObject())->ScreenRect();
    // A flat background gives one colour, so a second one means glyphs were drawn.
    EXPECT_GT(ColoursIn(textRect).size(), 1u) << "the loading word drew nothing";
}

TEST_F(WindowStartupTest, TheLoadingScreenClosesOntoTheKitchen) {
    StartGame();
    // Root() can still be null in the first frames; the limit of 400 ends the wait if the loading
    // screen never closes.
    for (int i = 0; i < 400 && (!Root() || Root()->ViewManager->LoadingScreenView); ++i) Frame();
    ZUV::Views::MapView* map = Root()->ViewManager->MapView.Get();
    ASSERT_FALSE(Root()->ViewManager->LoadingScreenView) << "the loading screen stays";
    NamePlayer();
    Frame();
    constexpr std::uint32_t kLocked = 0x6B6B6B, kTable = 0xE57EAF, kFloor = 0xE5B77E;
    // The locked spots' sprites (their fill beside the pictogram), the counter beside them, and the chef
    // and the free spot's tool over the floor.
    for (int spot : {2, 3}) {
        // Spots are numbered from 1 and the list from 0, so spot 2 is entry 1.
        const auto* locked = map->CookSpotList[static_cast<std::size_t>(spot - 1)]->LockedSprite.Get();
        EXPECT_TRUE(ColoursAt(locked->transform()->position() + Engine::Vector3{0.7f, 0, 0}).contains(kLocked)) << spot;
    }
    // Equality is stricter than the check on the spots: the counter's colour must fill the whole
    // patch, with nothing else in it.
    EXPECT_EQ(ColoursAt(map->KitchenTable->transform()->position() + Engine::Vector3{-4.5f, 0, 0}),
              std::set<std::uint32_t>{kTable});
    const Engine::Vector3 chef = map->PlayerView()->transform()->position() + Engine::Vector3{0.5f, 0.3f, 0};
    const Engine::Vector3 tool = map->CookSpotList[0]->transform()->position() + Engine::Vector3{0.5f, 0.3f, 0};
    // These two are checked by what must be absent, so the test does not depend on the sprites'
    // own colours.
    for (const Engine::Vector3& where : {chef, tool}) {
        const auto colours = ColoursAt(where);
        EXPECT_FALSE(colours.contains(kFloor)) << "nothing drawn over the floor";
        EXPECT_FALSE(colours.contains(kTable));
    }
}

}  // namespace
