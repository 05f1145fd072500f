/*
 * Sets up a view manager with a quit dialog, an overlay, a loading screen and one plain panel,
 * then presses Back and checks what changed. The parameterised test shows the panel, dialog,
 * transition and loading screen as its case asks, and one press must act on the first rule that
 * holds. A separate test presses twice, to follow the quit dialog from opening to closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/views/BasePanelView.h"
#include "core/views/GameOverlayView.h"
#include "core/views/LoadingScreenView.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/views/ViewManager.h"
#include "app/ViewPrefabs.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "rules/UserService.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Managers::ViewManager;
using ZUV::Views::BasePanelView;
using ZuvTest::PrintTo;

struct BackCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool loadingScreen;
    bool quitDialogOpen;
    bool transitionRunning;
    int panelShows;  // how often the topmost panel was shown
    bool quitDialogAfter;
    int panelEntriesAfter;
};

class BackButtonTest : public ZuvTest::UIFixture, public ::testing::WithParamInterface<BackCase> {
protected:
    BackButtonTest() {
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        ZUV::RegisterViewPrefabs();
        // No game state: no tutorial is active, whatever an earlier test in this process left.
        Tavlek::SC::RegisterSingleton<ZUV::Services::UserService>(nullptr);
        manager = Engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        Tavlek::RegisterSceneService(manager);
        manager->QuitGamePanelView = ZUV::PlaceScreen<ZUV::Views::QuitGamePanelView>(canvas);
        manager->GameOverlayView = ZUV::PlaceScreen<ZUV::Views::GameOverlayView>(canvas);
        manager->GameOverlayView->Init();
        manager->LoadingScreenView = ZUV::PlaceScreen<ZUV::Views::LoadingScreenView>(canvas);
        Engine::GameObject* object = Engine::UI::CreateUIObject("Panel", canvas);
        object->SetActive(false);
        panel = object->AddComponent<BasePanelView>();
    }

    // Counts entries rather than testing for presence, since a panel shown twice is listed twice.
    int PanelEntries() const {
        const auto& list = manager->DisplayPanelList();
        return static_cast<int>(std::count(list.begin(), list.end(), panel));
    }

    ViewManager* manager;
    BasePanelView* panel;
};

TEST_P(BackButtonTest, FirstRuleThatHoldsActs) {
    const BackCase& c = GetParam();
    for (int i = 0; i < c.panelShows; ++i) panel->Show(false);
    if (c.quitDialogOpen) manager->QuitGamePanelView->Show(false);
    if (c.transitionRunning) manager->GameOverlayView->ShowBlackOutOverlay({});
    // Placing the loading screen in the fixture does not hold Back; this call is what makes the
    // first rule apply.
    if (c.loadingScreen) manager->InitLoadingScreen();

    manager->OnBackButtonClick();

    EXPECT_EQ(manager->QuitGamePanelView->IsShowing(), c.quitDialogAfter);
    EXPECT_EQ(PanelEntries(), c.panelEntriesAfter);
    // The panel still shows if it was shown at all and lost no entry. Shown twice, it goes from
    // two entries to one: 1 differs from 2, so it must be hidden although an entry remains.
    EXPECT_EQ(panel->IsShowing(), c.panelShows > 0 && c.panelEntriesAfter == c.panelShows);
    // The transition is never interrupted.
    EXPECT_EQ(manager->GameOverlayView->TransitionOverlay->activeSelf(), c.transitionRunning);
}

// Cases with two conditions set fix the order of the rules: loading screen, quit dialog,
// transition, topmost panel, and last the opening of the quit dialog. A running transition keeps
// the panel open and brings up the dialog instead.
INSTANTIATE_TEST_SUITE_P(
    Cascade, BackButtonTest,
    ::testing::Values(BackCase{"LoadingScreenShowing", true, false, false, 1, false, 1},
                      BackCase{"LoadingScreenBeforeQuitDialog", true, true, false, 0, true, 0},
                      BackCase{"QuitDialogOpenClosesIt", false, true, false, 1, false, 1},
                      BackCase{"QuitDialogBeforeTransition", false, true, true, 0, false, 0},
                      BackCase{"TransitionOpensQuitDialog", false, false, true, 1, true, 1},
                      BackCase{"TopmostPanelCloses", false, false, false, 1, false, 0},
                      BackCase{"PanelShownTwiceStaysOnTop", false, false, false, 2, false, 1},
                      BackCase{"NothingDisplayedOpensQuitDialog", false, false, false, 0, true, 0}),
    ::testing::PrintToStringParamName());

// TEST_F runs this once without a parameter, so GetParam must not be called here.
TEST_F(BackButtonTest, SecondBackClosesTheQuitDialogItOpened) {
    // The loading screen removes itself at the end of start-up; gone, it holds nothing back.
    manager->InitLoadingScreen();
    Engine::DestroyImmediate(manager->LoadingScreenView->gameObject());
    manager->OnBackButtonClick();
    ASSERT_TRUE(manager->QuitGamePanelView->IsShowing());
    // The quit dialog takes a place in the panel list itself, which is why the list is empty again
    // once the second press has closed it.
    EXPECT_EQ(manager->DisplayPanelList().size(), 1u);
    manager->OnBackButtonClick();
    EXPECT_FALSE(manager->QuitGamePanelView->IsShowing());
    EXPECT_FALSE(manager->HasDisplayPanel());
}

}  // namespace
