/*
 * Scripted taps open the outfit panel, the decoration panel and the purchase confirmation of each,
 * and every screen is checked for overflowing texts and buttons off the screen before its
 * screenshot. Each case brings its own language, screen size and window size, which the
 * constructor applies before the game is set up. The taps build on each other, so each script must
 * leave the screen that the next one starts from.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/Screen.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

// The first pair of sizes is the game's screen, the second the window it is drawn in. Each row
// keeps one scale on both axes: 1536/600 and 2048/800 are both 2.56, 1080/432 and 2520/1008 both
// 2.5. A new row should do the same, or the picture would be stretched.
struct ShotCase {
    const char* name;
    const char* language;
    int width;
    int height;
    int windowWidth;
    int windowHeight;
};

// Joins a panel's path to an item's name, so it needs the slash at both ends:
// "Canvas/DecorationPanelView" + kGrid + "Customization702".
constexpr const char* kGrid = "/Content/Board/ScrollView/ElementGrid/";

// The outfit panel, the decoration panel and their confirmations in the window, in languages of long words, at
// both ends of the portrait range.
class CustomizationWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<ShotCase> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the sizes are in place when the
    // base class sets up the window.
    CustomizationWindowTest() {
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        windowWidth = GetParam().windowWidth;
        windowHeight = GetParam().windowHeight;
    }
    void SetUp() override {
        WindowGameFixture::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the kitchen
        // would be started all the same.
        if (IsSkipped()) return;
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 4, "
                    "user_coin = 123456, user_gem = 7;");
        service->SetCurrentLanguage(GetParam().language);
        // The HUD was built before the language changed, so it is told to take up the new one.
        Root()->ViewManager->HUDView->RefreshLanguage();
    }
    void TearDown() override {
        WindowGameFixture::TearDown();
        // The screen size is static and outlives the fixture; later tests in the same process get
        // 1080 x 1920 back.
        Engine::Screen::SetSize(1080, 1920);
    }
    // Returns what the driver reported as errors, so callers compare with "" and a failed
    // assertion prints the reason.
    std::string Play(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "customization", errors);
        return errors.str();
    }
    // Every shown label of the screen fits its box and every button is on the screen; then the window is shot.
    void ShootFitting(const std::string& screen, const std::string& what) {
        // Gives the opened screen 30 frames to settle before anything is measured.
        Frames(30);
        Engine::GameObject* root = Engine::ScriptDriver::Resolve("Canvas/" + screen);
        ASSERT_NE(root, nullptr) << screen;
        ExpectTextsFit(root, what);
        ExpectButtonsInside(root, what);
        Shoot("customization-" + std::string(GetParam().name) + "-" + what + ".png");
    }
};

TEST_P(CustomizationWindowTest, BothPanelsAndTheirConfirmationKeepTheirTextsAndButtonsInside) {
    ASSERT_EQ(Play("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/EditButton\nwait 1\n"
                   "tap MapView/KitchenContainer/EditPlayer\nwait 1"),
              "");
    ShootFitting("PlayerCustomizationPanelView", "outfits");
    ASSERT_EQ(Play(std::string("tap Canvas/PlayerCustomizationPanelView") + kGrid + "Customization103\nwait 1"), "");
    ShootFitting("BuyCustomizationPanelView", "outfit-confirmation");
    // The confirmation lies over the outfit panel, and the panel over the kitchen, so they are
    // closed in that order before the decoration in the map is tapped.
    ASSERT_EQ(Play("tap Canvas/BuyCustomizationPanelView/Content/CloseButton\nwait 0.5\n"
                   "tap Canvas/PlayerCustomizationPanelView/Content/TopBar/CloseButton\nwait 1\n"
                   "tap MapView/KitchenContainer/KitchenDecoration2\nwait 1"),
              "");
    ShootFitting("DecorationPanelView", "decorations");
    ASSERT_EQ(Play(std::string("tap Canvas/DecorationPanelView") + kGrid + "Customization702\nwait 1"), "");
    ShootFitting("BuyCustomizationPanelView", "decoration-confirmation");
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomizationWindowTest,
                         ::testing::Values(ShotCase{"FrenchTablet3x4", "FR", 1536, 2048, 600, 800},
                                           ShotCase{"ThaiTall9x21", "TH", 1080, 2520, 432, 1008}),
                         ::testing::PrintToStringParamName());

}  // namespace
