/*
 * Plays through the shop's panels in one test and, at each stage, checks that the labels fit and
 * keeps a picture. Set-up first finishes the tutorial steps, so the guided game does not
 * interfere. The first game is played until its steps run out and its result box opens, then
 * closed; the second is shot after a single click. Time is advanced between clicks so that each
 * stage is reached before it is measured.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopGachaTileView.h"
#include "shop/ShopMatchPanelView.h"
#include "shop/ShopMatchTileView.h"
#include "shop/ShopPanelView.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The shop and its two games in the window, with a player past the guided game.
class ShopWindowTest : public ZuvTest::WindowGameFixture {
protected:
    void SetUp() override {
        WindowGameFixture::SetUp();
        // A skip in the base set-up returns only from that function, and it comes before the
        // service is set up, so this must stop here too.
        if (IsSkipped()) return;
        for (const char* step : {"PreShopDialog", "ShopButtonArrow", "ShopKeeperDialog", "NormalGachaArrow", "PatternHintDialog",
                                 "PatternHintArrow", "AddStepDialog", "FinishShopDialog", "FinishDialog"})
            service->CheckFinishTutorial(step);
    }
    // Every shown label fits its box.
    void ExpectLabelsFit(Engine::GameObject* screen) {
        for (Engine::UI::Text* text : screen->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
            // Width is compared for single-line labels only. A label of two or more lines counts
            // as 0 wide and is judged by its height alone.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << text->gameObject()->name() << ": " << text->text();
        }
    }
    ZUV::Managers::ViewManager& Views() { return *Root()->ViewManager; }
};

TEST_F(ShopWindowTest, TheShopAndBothGamesMidPlayAreDrawnInsideTheirBoxes) {
    auto* shop = Views().ShopPanelView.Get();
    shop->Show(true);
    shop->Init();
    Engine::Application::RunFor(1);
    ExpectLabelsFit(shop->gameObject());
    Shoot("shop.png");

    auto* pattern = Views().ShopGachaPanelView.Get();
    pattern->Show(true);
    pattern->Init(service->GetUserShopGachaByEventId(0));
    Engine::Application::RunFor(5);
    for (int card : {0, 6, 12, 18}) {
        pattern->TileViewList()[static_cast<std::size_t>(card)]->OnItemButtonClick();
        Engine::Application::RunFor(0.5);
    }
    ExpectLabelsFit(pattern->gameObject());
    Shoot("shop-pattern.png");
    // Out of steps: the retry offer, declined, then the result box.
    for (int card = 0; card < 25 && pattern->Game()->RemainSteps() > 0; ++card) {
        // The loop counts cards, not steps, and starts again at 0, so it also clicks 0, 6, 12 and
        // 18 from above. The index is unchecked: the list must hold a tile for each card reached.
        pattern->TileViewList()[static_cast<std::size_t>(card)]->OnItemButtonClick();
        Engine::Application::RunFor(0.5);
    }
    Engine::Application::RunFor(3);
    // The retry offer is optional here, so its absence is no failure; the result box asserted
    // further down is required.
    if (pattern->RetryContainer.IsOpen()) {
        ExpectLabelsFit(pattern->gameObject());
        Shoot("shop-pattern-retry.png");
        // Declining leads on to the result box, which the next run gives time to open.
        pattern->OnCloseRetryButtonClick();
    }
    Engine::Application::RunFor(4);
    ASSERT_TRUE(pattern->ResultContainer.IsOpen());
    ExpectLabelsFit(pattern->gameObject());
    Shoot("shop-pattern-result.png");
    pattern->Close();

    auto* match = Views().ShopMatchPanelView.Get();
    service->UserData()->SetDinerLevel(5);
    match->Show(true);
    match->Init(service->GetUserShopGacha(2));
    Engine::Application::RunFor(4);
    // This game is not played to its end, and the panel stays open until the fixture is torn down.
    match->TileViewList()[0]->OnItemButtonClick();
    Engine::Application::RunFor(0.3);
    ExpectLabelsFit(match->gameObject());
    Shoot("shop-match.png");
}

}  // namespace
