/*
 * Puts the main screen into its most crowded state and checks, menu by menu, that the labels stay
 * inside their boxes. The kitchen is opened once per language from a prepared save; the plain
 * screen is measured first, then each menu in turn. The same screen object serves the whole test,
 * so each menu is left before the next is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/business/Npc.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The main screen over the kitchen in the window, after the tutorial, in each language given.
class HUDWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    ZUV::Views::HUDView* OpenKitchen() {
        // The save is edited as part of the restart, so the game comes up with the tutorial
        // finished and these amounts. The language and the live offers are set afterwards, on the
        // running service.
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 5, "
                    "user_coin = 123456, user_gem = 789, user_cash = 42;");
        service->SetCurrentLanguage(GetParam());
        // A visitor, a running buff and both countdown offers, so that every badge is drawn.
        service->UserData()->SetCurrentNpc(service->GetNpc(2));
        service->UpdateBuff(1, 600);
        service->UpdateBuff(3, 4000);
        service->UserData()->SetWeekendPackRemainTime(90000);
        // Going through false first makes the next line a real change to true, whatever value the
        // save held.
        service->UserData()->SetWeekendPackInited(false);
        service->UserData()->SetWeekendPackInited(true);
        service->UserData()->SetHasDailyBonus(true);
        auto* hud = Root()->ViewManager->HUDView.Get();
        // The screen was up before the last of these settings, so its texts are refreshed and
        // given 30 frames before anyone measures them.
        hud->RefreshLanguage();
        Frames(30);
        return hud;
    }
    void ExpectTextsFit(ZUV::Views::HUDView* hud, const std::string& where) {
        for (Engine::UI::Text* text : hud->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << where << " " << text->gameObject()->name() << ": " << text->text();
            // A text of several lines passes the width check with 0 and is judged by its height
            // alone.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << where << " " << text->gameObject()->name() << ": " << text->text();
        }
    }
    void ShootMenu(ZUV::Views::HUDView* hud, const char* menu) {
        hud->ToggleMenu(menu, true);
        Frames(30);
        ExpectTextsFit(hud, menu);
        // For the language JP and the menu Cook the file is hud-JP-Cook.png, so no picture
        // overwrites another.
        Shoot(std::string("hud-") + GetParam() + "-" + menu + ".png");
    }
};

TEST_P(HUDWindowTest, EveryMenuDrawsItsBarsWithTheirTextsInside) {
    ZUV::Views::HUDView* hud = OpenKitchen();
    ExpectTextsFit(hud, "Kitchen");
    Shoot(std::string("hud-") + GetParam() + ".png");
    for (const char* menu : {"Upgrade", "Edit", "Cook"}) {
        ShootMenu(hud, menu);
        hud->ToggleMenu("Kitchen", true);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HUDWindowTest, ::testing::Values("EN", "JP"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
