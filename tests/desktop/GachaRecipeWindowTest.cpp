#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/views/ViewManager.h"
#include "data/business/UserIngredient.h"
#include "kitchen/GachaRecipePanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

// The open cook panel drawn by the window backend (Xvfb in CI); skipped where there is no display.
// ZUV_SCREENSHOT_DIR keeps the screenshots there.
class GachaRecipeWindowTest : public ZuvTest::UserServiceFixture, public ::testing::WithParamInterface<const char*> {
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

    ZuvTest::TestWindow window;
};

TEST_P(GachaRecipeWindowTest, EveryLabelOfTheOpenPanelFitsItsBox) {
    const std::string language = GetParam();
    service->SetCurrentLanguage(language);
    for (const char* step : {"StartCookArrow", "MagicPowderDialog"}) service->CheckFinishTutorial(step);
    for (int id : {102, 201, 202, 401}) service->GetUserIngredient(id)->SetQuantity(3);
    auto* panel = Root()->ViewManager->GachaRecipePanelView.Get();
    panel->Show(true);
    panel->Init(service->GetUserCookSpot(1));
    Frames(2);
    // The taps themselves are driven headless; the window only shows the result.
    for (int id : {101, 301}) panel->SelectIngredient(service->GetUserIngredient(id));
    Frames(25);

    for (Engine::UI::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->text().empty()) continue;
        const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
        EXPECT_LE(text->preferredHeight(), box.height) << language << " " << text->gameObject()->name() << ": " << text->text();
        EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
            << language << " " << text->gameObject()->name() << ": " << text->text();
    }
    std::string name = "cook-" + language + ".png";
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::filesystem::path shot = ScreenshotFolder() / name;
    ASSERT_TRUE(window.backend.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Languages, GachaRecipeWindowTest, ::testing::Values("FR", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
