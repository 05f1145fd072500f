#include <gtest/gtest.h>

#include <string>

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
    // A window of the same shape that the virtual screen holds.
    int windowWidth;
    int windowHeight;
};

// The kitchen, the cook panel and the shop at both ends of the portrait range, after the tutorial.
class ScreenShapeWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<WindowShape> {
protected:
    ScreenShapeWindowTest() {
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        windowWidth = GetParam().windowWidth;
        windowHeight = GetParam().windowHeight;
    }
    void TearDown() override {
        WindowGameFixture::TearDown();
        Engine::Screen::SetSize(1080, 1920);
    }

    void ShootAs(const std::string& what) { Shoot("shape-" + std::string(GetParam().name) + "-" + what + ".png"); }
};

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
                         ::testing::Values(WindowShape{"Tablet3x4", 1536, 2048, 600, 800},
                                           WindowShape{"Tall9x21", 1080, 2520, 432, 1008}),
                         ::testing::PrintToStringParamName());

}  // namespace
