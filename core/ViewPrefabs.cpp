/*
 * Hands the resource system a builder for each view, keyed by the view's own resource path. Both
 * values come from the view class: kResourcePath names the entry and the static Build function
 * makes the object. Only the functions are passed here, so running this code builds no view
 * itself. Panels, the smaller elements and rows, and the kitchen views all go through the same
 * RegisterPrefab call, while the tutorial step screens are added by a function of their own at the
 * end.
 */
#include "core/ViewPrefabs.h"

#include "core/dialogs/AlertPanelView.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/GameOverlayView.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/LoadingTextView.h"
#include "core/dialogs/NotEnoughGemElementView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "shop/NoAdsPanelView.h"
#include "core/views/OldServeTransitionOverlayView.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "kitchen/CookSpotPopoverView.h"
#include "kitchen/CookSpotView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerView.h"
#include "kitchen/GachaRecipeIngredientElementView.h"
#include "kitchen/GachaRecipeIngredientRowView.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "kitchen/GachaRecipeToolElementView.h"
#include "kitchen/SelectToolElementView.h"
#include "kitchen/SelectToolPanelView.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "kitchen/tutorial/TutorialStepScreens.h"
#include "platform/resources/Resources.h"

namespace ZUV {

// Keeps no record of having run, so a second call would pass every pair to RegisterPrefab again. A
// new view needs its header included above and one line here, with a kResourcePath and a Build in
// its class.
void RegisterViewPrefabs() {
    using Engine::Resources;
    // Both arguments of a line must name the same class. The path of one view paired with the
    // builder of another would put the wrong screen under that path.
    Resources::RegisterPrefab(Views::LoadingScreenView::kResourcePath, Views::LoadingScreenView::Build);
    Resources::RegisterPrefab(Views::LoadingTextView::kResourcePath, Views::LoadingTextView::Build);
    Resources::RegisterPrefab(Views::AnimatedBackgroundView::kResourcePath, Views::AnimatedBackgroundView::Build);
    Resources::RegisterPrefab(Views::GameOverlayView::kResourcePath, Views::GameOverlayView::Build);
    Resources::RegisterPrefab(Views::AlertPanelView::kResourcePath, Views::AlertPanelView::Build);
    Resources::RegisterPrefab(Views::YesNoAlertPanelView::kResourcePath, Views::YesNoAlertPanelView::Build);
    Resources::RegisterPrefab(Views::InfoPanelView::kResourcePath, Views::InfoPanelView::Build);
    Resources::RegisterPrefab(Views::QuitGamePanelView::kResourcePath, Views::QuitGamePanelView::Build);
    Resources::RegisterPrefab(Views::NotEnoughGemPanelView::kResourcePath, Views::NotEnoughGemPanelView::Build);
    // The element has a path and builder separate from those of its panel, so registering the
    // panel alone does not cover it.
    Resources::RegisterPrefab(Views::NotEnoughGemElementView::kResourcePath, Views::NotEnoughGemElementView::Build);
    Resources::RegisterPrefab(Views::NoAdsPanelView::kResourcePath, Views::NoAdsPanelView::Build);
    Resources::RegisterPrefab(Views::OldServeTransitionOverlayView::kResourcePath,
                              Views::OldServeTransitionOverlayView::Build);
    Resources::RegisterPrefab(Views::MapView::kResourcePath, Views::MapView::Build);
    Resources::RegisterPrefab(Views::CookSpotView::kResourcePath, Views::CookSpotView::Build);
    Resources::RegisterPrefab(Views::PlayerView::kResourcePath, Views::PlayerView::Build);
    Resources::RegisterPrefab(Views::HUDView::kResourcePath, Views::HUDView::Build);
    Resources::RegisterPrefab(Views::CookSpotPopoverView::kResourcePath, Views::CookSpotPopoverView::Build);
    Resources::RegisterPrefab(Views::GachaRecipePanelView::kResourcePath, Views::GachaRecipePanelView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeResultPanelView::kResourcePath, Views::GachaRecipeResultPanelView::Build);
    // The row, the ingredient element and the tool element are three entries of their own, each
    // under its own path.
    Resources::RegisterPrefab(Views::GachaRecipeIngredientRowView::kResourcePath, Views::GachaRecipeIngredientRowView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeIngredientElementView::kResourcePath, Views::GachaRecipeIngredientElementView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeToolElementView::kResourcePath, Views::GachaRecipeToolElementView::Build);
    Resources::RegisterPrefab(Views::SelectToolPanelView::kResourcePath, Views::SelectToolPanelView::Build);
    Resources::RegisterPrefab(Views::SelectToolElementView::kResourcePath, Views::SelectToolElementView::Build);
    Resources::RegisterPrefab(Views::CreatePlayerPanelView::kResourcePath, Views::CreatePlayerPanelView::Build);
    Resources::RegisterPrefab(Views::TutorialListView::kResourcePath, Views::TutorialListView::Build);
    // The step screens are not listed one by one here; this call stands for them, while the list
    // view above is registered like the other views.
    Views::RegisterTutorialStepScreens();
}

}  // namespace ZUV
