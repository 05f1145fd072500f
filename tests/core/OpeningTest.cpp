/*
 * Checks the splash scene in two parts: the layout computed from the camera's aspect, and the
 * timed run that fades the logos in and then loads the main scene.
 */
#include <gtest/gtest.h>

#include "core/views/Opening.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/StartupFixture.h"

namespace {

TEST(OpeningLayoutTest, SplashAndLogoFollowTheCamerasAspect) {
    const struct {
        float aspect, splashY, logoY;
    } cases[] = {{0.5f, 0, 374}, {0.5625f, 0, 374}, {0.6f, 0, 374}, {0.65f, 0, 320},
                 {0.7f, 0, 320}, {0.75f, -28, 300}, {1.0f, -28, 300}};
    for (const auto& c : cases) {
        const ZUV::Opening::Layout layout = ZUV::Opening::LayoutFor(c.aspect);
        EXPECT_EQ(layout.splashY, c.splashY) << c.aspect;
        EXPECT_EQ(layout.logoY, c.logoY) << c.aspect;
    }
}

class OpeningTest : public ZuvTest::StartupFixture {};

TEST_F(OpeningTest, FadesTheLogosInTheLanguageThenLoadsTheMainScene) {
    Engine::Preferences::Shared().SetString("language", "zhTW");
    Engine::SceneManager::LoadNow("Splash");
    auto* opening = Engine::GameObject::FindFirstActive<ZUV::Opening>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->TavlekLogo->color().a, 0);
    EXPECT_EQ(opening->Splash->alpha(), 0);
    Frame();
    EXPECT_EQ(opening->GameLogo->sprite().name, "splash_logo_zhtw");
    Engine::Application::RunFor(0.2);
    EXPECT_FLOAT_EQ(opening->TavlekLogo->color().a, 1);
    Engine::Application::RunFor(1.5);
    EXPECT_FLOAT_EQ(opening->Splash->alpha(), 1);
    // About 1.7 s in, the splash is fully visible but the main scene must not exist yet; it
    // appears within the next second.
    EXPECT_EQ(Root(), nullptr);
    Engine::Application::RunFor(1.0);
    EXPECT_NE(Root(), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "MainScene");
}

}  // namespace
