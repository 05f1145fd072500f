/*
 * Builds small screens with ScreenBuilder and measures where their objects land on displays of
 * several portrait shapes. The positions given to the builder are design units from the centre of
 * a 1080 x 1920 canvas, y upwards, while the checks are in screen pixels, so expected distances
 * are multiplied by Scale(). Each test places objects, pins or fits them, then reads them back
 * through OnScreen, which refreshes the layout first. The screen size is static state shared with
 * other tests, so it is put back after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/views/ScreenBuilder.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScreenShapes.h"

namespace {

using ZuvTest::PrintTo;

// A screen laid out at the 1080 x 1920 reference, seen on screens of other shapes.
class ScreenBuilderAnchorTest : public ZuvTest::UIFixture, public ::testing::WithParamInterface<ZuvTest::ScreenShape> {
protected:
    // The screen member is built before this body runs, so the new size reaches a root that
    // already exists. The forced update lays that root out again before a test places anything.
    ScreenBuilderAnchorTest() {
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        UIFixture::TearDown();
    }

    static Engine::Rect OnScreen(const Engine::GameObject* object) {
        Engine::UI::Canvas::ForceUpdateCanvases();
        return Engine::UI::RectTransform::Of(object)->ScreenRect();
    }
    // Screen pixels per design unit: the canvas matches the width.
    static float Scale() { return static_cast<float>(Engine::Screen::width) / 1080; }
    static float Height() { return static_cast<float>(Engine::Screen::height); }
    // Half a pixel of slack on each side absorbs rounding, as in the EXPECT_NEAR checks.
    static bool Inside(const Engine::Rect& rect) {
        return rect.x >= -0.5f && rect.y >= -0.5f && rect.x + rect.width <= static_cast<float>(Engine::Screen::width) + 0.5f &&
               rect.y + rect.height <= Height() + 0.5f;
    }

    ScreenBuilder screen{"Screen", canvas};
};

TEST_P(ScreenBuilderAnchorTest, PinnedButtonsKeepTheirDistanceFromTheirEdge) {
    // The canvas reaches 960 units up and down from its centre, so 890 is 70 below the top and
    // -855 is 105 above the bottom. Those gaps must hold on taller and shorter screens.
    Engine::UI::Button* close = screen.Pin(screen.Button("CloseButton", screen.root(), "", {470, 890}), ScreenEdge::Top);
    Engine::GameObject* bar = screen.Pin(screen.Placed("BottomBar", screen.root(), {-300, -855}), ScreenEdge::Bottom);

    const Engine::Rect top = OnScreen(close->gameObject());
    EXPECT_NEAR(Height() - top.Center().y, 70 * Scale(), 0.5f);
    EXPECT_NEAR(top.Center().x, (540 + 470) * Scale(), 0.5f);
    EXPECT_NEAR(OnScreen(bar).Center().y, 105 * Scale(), 0.5f);
    EXPECT_EQ(Engine::UI::EventSystem::Pick(top.Center()), close->gameObject());
}

TEST_P(ScreenBuilderAnchorTest, APinnedGroupMovesWhatIsPlacedInIt) {
    Engine::GameObject* group = screen.Stretched("Group", screen.root());
    // The distances from the top are 960 - 800 = 160 and 960 - 600 = 360.
    screen.Placed("A", group, {0, 800});
    screen.Placed("B", group, {0, 600});
    screen.PinChildren(group, ScreenEdge::Top);
    EXPECT_NEAR(Height() - OnScreen(group->GetChild(0)).Center().y, 160 * Scale(), 0.5f);
    EXPECT_NEAR(Height() - OnScreen(group->GetChild(1)).Center().y, 360 * Scale(), 0.5f);
}

TEST_P(ScreenBuilderAnchorTest, AListTakesTheHeightThatIsLeft) {
    Engine::GameObject* list = screen.Placed("List", screen.root(), {0, 50});
    // Centred at 50 with height 1300, the list runs from 700 down to -600, which leaves 260 above
    // it and 360 below.
    Engine::UI::RectTransform::Of(list)->SetSizeDelta({900, 1300});
    screen.SpanHeight(list);
    const Engine::Rect rect = OnScreen(list);
    // 260 below the top and 360 above the bottom, as at the reference.
    EXPECT_NEAR(Height() - (rect.y + rect.height), 260 * Scale(), 0.5f);
    EXPECT_NEAR(rect.y, 360 * Scale(), 0.5f);
    EXPECT_NEAR(rect.width, 900 * Scale(), 0.5f);
}

TEST_P(ScreenBuilderAnchorTest, AFittedPanelKeepsItsBoardAndButtonsOnScreenAndStillCoversIt) {
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // On a 1536 x 2048 screen, for example, the scale is 1.42 and 1800 units would need 2560
    // pixels, so the board must shrink to 2048. At 1080 x 1920 it needs 1800 pixels and keeps its
    // size.
    screen.FitHeight(content, 1800);
    Engine::GameObject* board = screen.Cover("Board", content, {0, 0}, {1000, 1800}, {1, 1, 1, 1}, false);
    Engine::UI::Button* close = screen.Button("CloseButton", content, "", {450, 850});

    const Engine::Rect boardRect = OnScreen(board);
    EXPECT_TRUE(Inside(boardRect));
    // Shrunk only as much as the screen needs.
    EXPECT_NEAR(boardRect.height, std::min(1800 * Scale(), Height()), 0.5f);
    // The content itself must still fill the display although what it holds was shrunk.
    const Engine::Rect covered = OnScreen(content);
    EXPECT_NEAR(covered.width, static_cast<float>(Engine::Screen::width), 0.5f);
    EXPECT_NEAR(covered.height, Height(), 0.5f);
    EXPECT_TRUE(Inside(OnScreen(close->gameObject())));
    EXPECT_EQ(Engine::UI::EventSystem::Pick(OnScreen(close->gameObject()).Center()), close->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenBuilderAnchorTest,
                         ::testing::ValuesIn(ZuvTest::kPortraitShapes), ::testing::PrintToStringParamName());

}  // namespace
