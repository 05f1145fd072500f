#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/views/ViewManager.h"
#include "data/business/MagicPowderEffect.h"
#include "data/business/UserRecipe.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

// A dish revealed in the window backend (Xvfb in CI); skipped where there is no display.
// ZUV_SCREENSHOT_DIR keeps the screenshots there.
class GachaRecipeResultWindowTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        if (!ZuvTest::TestWindow::HasDisplay()) GTEST_SKIP() << "no display";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        UserServiceFixture::SetUp();
        WaitForServerTime();
    }

    std::filesystem::path ScreenshotFolder() const {
        const char* kept = std::getenv("ZUV_SCREENSHOT_DIR");
        return kept ? std::filesystem::path(kept) : data.Path();
    }
    void Shoot(const std::string& name) {
        const std::filesystem::path shot = ScreenshotFolder() / name;
        ASSERT_TRUE(window.backend.Screenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    }

    ZuvTest::TestWindow window;
};

TEST_F(GachaRecipeResultWindowTest, ARevealAndItsEndFitTheirBoxes) {
    ZUV::Services::GachaRecipeData dish;
    dish.UserRecipe = service->GetUserRecipe(1);
    dish.UserRecipe->SetIsUnlocked(true);
    dish.UserRecipe->SetRating(2);
    service->UpdateRecipeRating(*dish.UserRecipe);
    dish.FromRating = 1;
    dish.ToRating = 2;
    dish.FromNumerator = 6;
    dish.FromDenominator = 10;
    dish.ToNumerator = 6;
    dish.ToDenominator = 20;
    dish.FromFV = 6;
    dish.ToFV = 16;
    dish.IsShiny = true;
    dish.MagicPowderEffect = std::make_shared<ZUV::Business::MagicPowderEffect>();
    dish.MagicPowderEffect->SetEffectType("FVBuff");
    dish.MagicPowderEffect->SetAmount(0.5f);
    dish.MagicPowderEffect->SetIcon("icon_magicpowder");
    auto* panel = Root()->ViewManager->GachaRecipeResultPanelView.Get();
    panel->Show(true);
    panel->Init({dish, dish});
    Engine::Application::RunFor(9.2);
    Shoot("result-1.png");
    panel->OnSkipAnimationButtonClick();
    Engine::Application::RunFor(0.5);
    ASSERT_TRUE(panel->ServeButton->activeSelf());

    for (Engine::UI::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->text().empty()) continue;
        const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
        EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
        EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
            << text->gameObject()->name() << ": " << text->text();
    }
    Shoot("result-2.png");
}

}  // namespace
