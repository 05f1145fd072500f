#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "core/views/ViewManager.h"
#include "data/business/UserIngredient.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopPanelView.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

struct WindowShape {
    const char* name;
    int width;
    int height;
};

// The width and height a PNG file's header gives.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto big = [&](int at) {
        return static_cast<int>(std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
                                std::uint32_t{header[at + 2]} << 8 | header[at + 3]);
    };
    return {big(16), big(20)};
}

// The kitchen, the cook panel and the shop at both ends of the portrait range, after the tutorial, in a window
// the game sizes itself as it does when started.
class ScreenShapeWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<WindowShape> {
protected:
    ScreenShapeWindowTest() {
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        windowWidth = 0;
        windowHeight = 0;
    }
    void TearDown() override {
        WindowGameFixture::TearDown();
        Engine::Screen::SetSize(1080, 1920);
    }

    // A screenshot holds the screen at its own resolution, whatever the window's size.
    void ShootAs(const std::string& what) {
        const std::string name = "shape-" + std::string(GetParam().name) + "-" + what + ".png";
        Shoot(name);
        EXPECT_EQ(PngSize(ScreenshotFolder() / name), std::make_pair(GetParam().width, GetParam().height));
    }
};

// The window opens in the screen's shape, as large as the desktop's work area holds.
TEST_P(ScreenShapeWindowTest, TheWindowTakesTheScreensShapeAsLargeAsTheWorkAreaHolds) {
    SDL_Rect area{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0) << SDL_GetError();
    int width = 0, height = 0;
    SDL_GetWindowSize(window.backend.Window(), &width, &height);
    EXPECT_LE(width, area.w);
    EXPECT_LE(height, area.h);
    EXPECT_TRUE(std::abs(width - area.w) <= 1 || std::abs(height - area.h) <= 1) << width << "x" << height;
    EXPECT_NEAR(static_cast<double>(width) / height, static_cast<double>(GetParam().width) / GetParam().height, 0.005);
}

TEST_P(ScreenShapeWindowTest, TheKitchenTheCookPanelAndTheShopKeepEveryButtonInside) {
    RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 5;");
    ZUV::Managers::ViewManager& views = *Root()->ViewManager;
    Frames(30);
    ExpectButtonsInside(views.HUDView->gameObject(), GetParam().name);
    ShootAs("kitchen");

    for (int id : {101, 301}) service->GetUserIngredient(id)->SetQuantity(3);
    auto* cook = views.GachaRecipePanelView.Get();
    cook->Show(true);
    cook->Init(service->GetUserCookSpot(1));
    Frames(2);
    // Two ingredients bring up the cook button and slide in the magic powder box.
    for (int id : {101, 301}) cook->SelectIngredient(service->GetUserIngredient(id));
    Frames(25);
    ExpectButtonsInside(cook->gameObject(), GetParam().name);
    ShootAs("cook");
    cook->Close();
    Frames(25);

    auto* shop = views.ShopPanelView.Get();
    shop->Show(true);
    shop->Init();
    Frames(50);
    ExpectButtonsInside(shop->gameObject(), GetParam().name);
    ShootAs("shop");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeWindowTest,
                         ::testing::Values(WindowShape{"Tablet3x4", 1536, 2048}, WindowShape{"Tall9x21", 1080, 2520}),
                         ::testing::PrintToStringParamName());

}  // namespace
