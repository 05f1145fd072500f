/*
 * Opens the level-up board, the top-level notice, the rate-us prompt and the more-games panel one
 * after another, checks their labels and keeps a picture of each. The language and window size
 * come from the test's parameter and end up in the file names. A shared helper shows a panel,
 * initialises it, lets frames pass and measures it, but leaves it open, so the test can look at it
 * further and must close it itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "core/views/BasePanelView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "menus/DinerLevelMaxPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/MoreGamePanelView.h"
#include "menus/RateUsPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The level-up board at the end of its sequence, the top-level notice, the rate-us prompt's two faces and the
// more-games panel in the window, in each language given, on a tablet and a tall phone.
class LevelUpWindowTest : public ZuvTest::WindowGameFixture,
                          public ::testing::WithParamInterface<std::tuple<const char*, int, int>> {
protected:
    // The size is set in the constructor because googletest runs it before SetUp.
    LevelUpWindowTest() {
        windowWidth = std::get<1>(GetParam());
        windowHeight = std::get<2>(GetParam());
    }
    void Shoot(ZUV::Views::BasePanelView* panel, const std::function<void()>& init, const std::string& name, int frames) {
        panel->Show(true);
        init();
        Frames(frames);
        std::string file = name + "-" + std::get<0>(GetParam()) + "-" + std::to_string(windowWidth) + "x" +
                           std::to_string(windowHeight) + ".png";
        // With EN at 540 by 720, level-up-board becomes level-up-board-en-540x720.png. The
        // character goes in as unsigned because tolower is undefined for negative values.
        std::ranges::transform(file, file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ExpectTextsFit(panel->gameObject(), file);
        WindowGameFixture::Shoot(file);
    }
};

TEST_P(LevelUpWindowTest, TheBoardsAndPromptsFitTheWindow) {
    service->SetCurrentLanguage(std::get<0>(GetParam()));
    auto* views = Root()->ViewManager.Get();
    // Waits for the loading screen to go, for at most 200 frames, so that a stuck start cannot
    // hang the test.
    for (int i = 0; i < 200 && views->LoadingScreenView; ++i) Frame();
    // Level 5: rewards and unlocks of every kind, on two pages.
    service->UserData()->SetDinerLevel(5);
    service->UserData()->SetCurrentDinerLevel(service->GetDinerLevel(5));
    auto* board = views->DinerLevelUpPanelView.Get();
    // 600 frames, against 25 for the other panels, let the board play to its end, where the
    // confirm button shows.
    Shoot(board, [&] { board->Init(); }, "level-up-board", 600);
    EXPECT_TRUE(board->ConfirmButton->gameObject()->activeSelf());
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "no sound is installed")) << "the sequence's sounds are installed";
    board->Close();
    views->HideAnimatedBackground();
    Frames(2);
    auto* max = views->DinerLevelMaxPanelView.Get();
    Shoot(max, [&] { max->Init(); }, "level-max", 25);
    max->Close();
    auto* rateUs = views->RateUsPanelView.Get();
    Shoot(rateUs, [&] { rateUs->Init(); }, "rate-us", 25);
    rateUs->OnLowRatingButtonClick();
    // The empty init keeps the state that the low rating has just produced, which is the prompt's
    // second face.
    Shoot(rateUs, [] {}, "rate-us-mail", 5);
    rateUs->Close();
    auto* moreGames = views->MoreGamePanelView.Get();
    Shoot(moreGames, [&] { moreGames->Init(); }, "more-games", 25);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelUpWindowTest,
                         ::testing::Values(std::make_tuple("EN", 540, 720), std::make_tuple("TH", 540, 1260),
                                           std::make_tuple("FR", 540, 960)),
                         [](const auto& info) {
                             // The height joins the language because test names may hold only
                             // letters and digits here: EN720, TH1260, FR960.
                             return std::string(std::get<0>(info.param)) + std::to_string(std::get<2>(info.param));
                         });

}  // namespace
