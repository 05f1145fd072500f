/*
 * Opens the cook panel for the first cook spot, selects two ingredients and checks that every
 * label fits its box, once per language. The language, the finished tutorial steps and the stock
 * are all set before the panel opens, so it is built from them. The screenshot is taken last, from
 * the same state that was measured.
 */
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
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The open cook panel in the window, in each language given.
class GachaRecipeWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(GachaRecipeWindowTest, EveryLabelOfTheOpenPanelFitsItsBox) {
    const std::string language = GetParam();
    service->SetCurrentLanguage(language);
    // Marks these two steps as done beforehand, so the tutorial does not step in when the panel
    // opens.
    for (const char* step : {"StartCookArrow", "MagicPowderDialog"}) service->CheckFinishTutorial(step);
    // Stocks four ingredients besides the two selected below, 101 and 301, which keep the amount
    // they start with.
    for (int id : {102, 201, 202, 401}) service->GetUserIngredient(id)->SetQuantity(3);
    auto* panel = Root()->ViewManager->GachaRecipePanelView.Get();
    panel->Show(true);
    panel->Init(service->GetUserCookSpot(1));
    Frames(2);
    // The taps themselves are driven headless; the window only shows the result.
    for (int id : {101, 301}) panel->SelectIngredient(service->GetUserIngredient(id));
    // Lets the panel finish reacting to the selection before its labels are measured.
    Frames(25);

    for (Engine::UI::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->text().empty()) continue;
        const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
        EXPECT_LE(text->preferredHeight(), box.height) << language << " " << text->gameObject()->name() << ": " << text->text();
        // Only single lines are held to the box's width; wrapped text counts as 0 here and is
        // covered by the height check.
        EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
            << language << " " << text->gameObject()->name() << ": " << text->text();
    }
    std::string name = "cook-" + language + ".png";
    // "cook-FR.png" becomes "cook-fr.png". The unsigned parameter matters because std::tolower
    // must not be given a negative character.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Shoot(name);
}

INSTANTIATE_TEST_SUITE_P(Languages, GachaRecipeWindowTest, ::testing::Values("FR", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
