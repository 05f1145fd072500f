/*
 * Draws the tracking prompt at several screen shapes and checks that its texts fit their boxes and
 * its buttons stay on the screen. The fixture's constructor applies the shape before the game
 * starts, the test stores the language before it shows the panel, and TearDown puts the shared
 * screen size back for later tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/CommonString.h"
#include "core/views/ViewManager.h"
#include "online/AppTrackingPanelView.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

struct PromptShape {
    const char* name;
    const char* language;
    int width;
    int height;
    int windowWidth;
    int windowHeight;
};

// The tracking pre-prompt in the window, in its longest languages, at both ends of the portrait range.
class AppTrackingPanelWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<PromptShape> {
protected:
    // Done in the constructor because GoogleTest runs it before SetUp, so the base fixture starts
    // with these sizes already set.
    AppTrackingPanelWindowTest() {
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        windowWidth = GetParam().windowWidth;
        windowHeight = GetParam().windowHeight;
    }
    void TearDown() override {
        // The base goes first, so the game is taken down at the size it ran with.
        WindowGameFixture::TearDown();
        Engine::Screen::SetSize(1080, 1920);
    }
};

TEST_P(AppTrackingPanelWindowTest, ThePrePromptsTextsAndButtonsStayInsideTheirBoxes) {
    Engine::Preferences::Shared().SetString(CommonString::Language, GetParam().language);
    auto* panel = Root()->ViewManager->AppTrackingPanelView.Get();
    panel->Show(true);
    // The player's answer plays no part here, so the callback ignores it.
    panel->Init([](bool) {});
    Engine::Application::RunFor(1);
    ExpectTextsFit(panel->gameObject(), GetParam().name);
    const float width = static_cast<float>(Engine::Screen::width), height = static_cast<float>(Engine::Screen::height);
    for (const Engine::UI::Selectable* button : panel->gameObject()->GetComponentsInChildren<Engine::UI::Selectable>()) {
        const Engine::Rect rect = Engine::UI::RectTransform::Of(button->gameObject())->ScreenRect();
        // All four edges count: on the 1536 wide tablet, a button at x 1400 with width 200 ends at
        // 1600 and fails.
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= width && rect.y + rect.height <= height)
            << button->gameObject()->name();
    }
    Shoot("app-tracking-" + std::string(GetParam().name) + ".png");
}

// Each window keeps its screen's proportions at a smaller scale: 1536 by 2048 and 540 by 720 are
// both 3 to 4.
INSTANTIATE_TEST_SUITE_P(Shapes, AppTrackingPanelWindowTest,
                         ::testing::Values(PromptShape{"FrenchTablet", "FR", 1536, 2048, 540, 720},
                                           PromptShape{"JapaneseTallPhone", "JP", 1080, 2520, 412, 960},
                                           PromptShape{"KoreanPhone", "KR", 1080, 1920, 540, 960},
                                           PromptShape{"EnglishTallPhone", "EN", 1080, 2520, 412, 960}),
                         ::testing::PrintToStringParamName());

}  // namespace
