/*
 * Opens the achievement panel on a prepared save and measures its visible texts against their
 * boxes, once per language. The save is set up first, then the language, and only then is the
 * panel shown and filled, so its labels are built in the language under test. Each run ends with a
 * screenshot named after the language.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "menus/AchievementPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The achievement list in the window, in each language given: a collectable row, a complete one
// and rows in progress.
class AchievementWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(AchievementWindowTest, TheListsLabelsFitTheirBoxes) {
    RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; "
                "UPDATE user_achievement SET amount = 20 WHERE achievement_type = 'CookDish'; "
                "UPDATE user_achievement SET level = 3, amount = 200 WHERE achievement_type = 'ShinyDish'; "
                "UPDATE user_achievement SET amount = 120 WHERE achievement_type = 'SpendMagicPowder';");
    service->SetCurrentLanguage(GetParam());
    Root()->ViewManager->HUDView->ToggleMenu("None", true);
    auto* panel = Root()->ViewManager->AchievementPanelView.Get();
    panel->Show(true);
    panel->Init();
    Frames(30);
    int checked = 0;
    for (Engine::UI::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        // Empty and hidden texts draw nothing, so their sizes say nothing about the layout.
        if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
        const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
        EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
        // Width is checked for single lines only; a wrapped text passes 0 here and is judged by
        // its height above.
        EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
            << text->gameObject()->name() << ": " << text->text();
        ++checked;
    }
    // Keeps the test from passing on an empty panel: at least 11 texts must have been measured.
    EXPECT_GT(checked, 10);
    Shoot(std::string("achievements-") + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementWindowTest, ::testing::Values("EN", "KR", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
