#pragma once
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/rules/UserServiceFixture.h"

namespace ZuvTest {

// The real start-up drawn by the window backend (Xvfb in CI); skipped where there is no display.
// ZUV_SCREENSHOT_DIR keeps the screenshots there.
class WindowGameFixture : public UserServiceFixture {
protected:
    void SetUp() override {
        if (!TestWindow::HasDisplay()) GTEST_SKIP() << "no display";
        if (!windowFromRestart) OpenWindow();
        UserServiceFixture::SetUp();
        WaitForServerTime();
        if (!newPlayer) NamePlayer();
    }

    // A second start on `sql`, as RestartWith, up to the kitchen, with the start's news read.
    void RestartToKitchen(const std::string& sql) {
        RestartWith(sql);
        WaitForServerTime();
        for (int i = 0; i < 200 && Root()->ViewManager->LoadingScreenView; ++i) Frame();
        NamePlayer();
    }
    // The new engine of a restart has none of the window's frame hooks.
    void OnRelaunch() override {
        if (window.backend.Window()) window.backend.Attach();
        else OpenWindow();
    }
    void OpenWindow() {
        std::string error;
        ASSERT_TRUE(window.Open(error, windowWidth, windowHeight)) << error;
    }

    static bool InList(const Engine::GameObject* object) {
        for (const Engine::GameObject* o = object->parent(); o; o = o->parent())
            if (const auto* mask = o->GetComponent<Engine::UI::Mask>(); mask && mask->clips()) return true;
        return false;
    }
    std::filesystem::path ScreenshotFolder() const {
        const char* kept = std::getenv("ZUV_SCREENSHOT_DIR");
        return kept ? std::filesystem::path(kept) : data.Path();
    }
    // Every shown label under `root` holds its text inside its box.
    static void ExpectTextsFit(Engine::GameObject* root, const std::string& what) {
        for (Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << what << " " << text->gameObject()->name() << ": " << text->text();
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << what << " " << text->gameObject()->name() << ": " << text->text();
        }
    }
    // Every shown button under `root` lies inside the screen; a list's cells may scroll out of it.
    static void ExpectButtonsInside(const Engine::GameObject* root, const std::string& what) {
        const float width = static_cast<float>(Engine::Screen::width), height = static_cast<float>(Engine::Screen::height);
        for (const Engine::UI::Selectable* button : root->GetComponentsInChildren<Engine::UI::Selectable>()) {
            const Engine::GameObject* object = button->gameObject();
            if (InList(object)) continue;
            const Engine::Rect rect = Engine::UI::RectTransform::Of(object)->ScreenRect();
            EXPECT_TRUE(rect.x >= -1 && rect.y >= -1 && rect.x + rect.width <= width + 1 && rect.y + rect.height <= height + 1)
                << what << " " << object->Path() << " at " << rect.x << "," << rect.y << " " << rect.width << "x"
                << rect.height;
        }
    }
    // Runs script lines as a session would; what failed, empty when all held.
    static std::string PlayScript(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "window", errors);
        return errors.str();
    }
    // The picture is read back from the file: the window's or the game screen's size, and more than one colour.
    void Shoot(const std::string& name) {
        const std::filesystem::path shot = ScreenshotFolder() / name;
        ASSERT_TRUE(window.backend.Screenshot(shot));
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << image.message;
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
        const auto size = std::make_pair(static_cast<int>(image.width), static_cast<int>(image.height));
        EXPECT_TRUE(size == std::make_pair(windowWidth, windowHeight) ||
                    size == std::make_pair(Engine::Screen::width, Engine::Screen::height))
            << name << ": " << size.first << "x" << size.second;
        EXPECT_NE(std::ranges::count(pixels, pixels.front()), static_cast<std::ptrdiff_t>(pixels.size())) << name << " is one colour";
    }

    TestWindow window;
    // A test of the first play sets it in its constructor, to meet the player creation.
    bool newPlayer = false;
    // A test of a long play sets it in its constructor: the play runs headless, and the window opens with the
    // game's next start.
    bool windowFromRestart = false;
    // The window's size; a test of another screen shape sets them in its constructor.
    int windowWidth = 540;
    int windowHeight = 960;
};

}  // namespace ZuvTest
