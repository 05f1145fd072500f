#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteCaptions.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The kitchen in the window shows what things are by their pictograms; the sprites' names are a
// developer's switch, off for a player.
class SpriteCaptionsWindowTest : public ZuvTest::WindowGameFixture {
protected:
    void TearDown() override {
        Engine::SpriteCaptions::SetShown(false);
        WindowGameFixture::TearDown();
    }
    void OpenKitchen() {
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 5;");
        Frames(30);
    }
    // A whole draw each time: what is compared is the switch, not what a partial redraw keeps.
    std::vector<std::uint8_t> Pixels() {
        window.backend.InvalidateFrame();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(window.backend.ReadPixels(rgba, width, height));
        return rgba;
    }
    // How many window pixels inside the image stand out from its placeholder colour.
    int PixelsUnlikeTheFill(const std::vector<std::uint8_t>& rgba, const Engine::UI::Image& image) const {
        const Engine::Rect r = Engine::UI::RectTransform::Of(image.gameObject())->ScreenRect();
        const float sx = static_cast<float>(width) / static_cast<float>(Engine::Screen::width);
        const float sy = static_cast<float>(height) / static_cast<float>(Engine::Screen::height);
        const Engine::Color fill = image.sprite().color;
        int unlike = 0;
        for (int y = static_cast<int>((Engine::Screen::height - r.y - r.height) * sy) + 2;
             y < static_cast<int>((Engine::Screen::height - r.y) * sy) - 2; ++y)
            for (int x = static_cast<int>(r.x * sx) + 2; x < static_cast<int>((r.x + r.width) * sx) - 2; ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
                const int d = std::abs(p[0] - fill.r * 255) + std::abs(p[1] - fill.g * 255) + std::abs(p[2] - fill.b * 255);
                unlike += d > 60 ? 1 : 0;
            }
        return unlike;
    }
    int width = 0, height = 0;
};

TEST_F(SpriteCaptionsWindowTest, TheKitchenShowsPictogramsAndNoSpriteNamesUntilTheSwitchIsOn) {
    OpenKitchen();
    EXPECT_FALSE(Engine::SpriteCaptions::Shown());
    const std::vector<std::uint8_t> plain = Pixels();
    Shoot("kitchen-pictograms.png");
    Engine::SpriteCaptions::SetShown(true);
    EXPECT_NE(Pixels(), plain) << "the names would be drawn over the placeholders";
    Shoot("kitchen-sprite-names.png");
    Engine::SpriteCaptions::SetShown(false);
    EXPECT_EQ(Pixels(), plain);

    // The recipe book's button: its book covers much of the button, where its name took a corner.
    const Engine::UI::Image* button = nullptr;
    for (const auto* image : Root()->ViewManager->HUDView->gameObject()->GetComponentsInChildren<Engine::UI::Image>())
        if (image->sprite().name == "button_hud_recipe" && image->gameObject()->activeInHierarchy()) button = image;
    ASSERT_NE(button, nullptr);
    const Engine::Rect r = Engine::UI::RectTransform::Of(button->gameObject())->ScreenRect();
    const float area = r.width * r.height * static_cast<float>(width * height) /
                       static_cast<float>(Engine::Screen::width * Engine::Screen::height);
    EXPECT_GT(static_cast<float>(PixelsUnlikeTheFill(plain, *button)), 0.25f * area);
}

TEST_F(SpriteCaptionsWindowTest, TheInstalledSettingsCanShowTheNames) {
    UseSettings([](nlohmann::json& settings) { settings["placeholders"]["showNames"] = true; });
    OpenKitchen();
    EXPECT_TRUE(Engine::SpriteCaptions::Shown());
}

}  // namespace
