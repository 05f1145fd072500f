#include "core/ViewPrefabs.h"

#include "core/AlertPanelView.h"
#include "core/AnimatedBackgroundView.h"
#include "core/GameOverlayView.h"
#include "core/InfoPanelView.h"
#include "core/LoadingScreenView.h"
#include "core/LoadingTextView.h"
#include "core/NotEnoughGemElementView.h"
#include "core/NotEnoughGemPanelView.h"
#include "core/OldServeTransitionOverlayView.h"
#include "core/QuitGamePanelView.h"
#include "core/YesNoAlertPanelView.h"
#include "platform/resources/Resources.h"

namespace ZUV {

void RegisterViewPrefabs() {
    using Engine::Resources;
    Resources::RegisterPrefab(Views::LoadingScreenView::kResourcePath, Views::LoadingScreenView::Build);
    Resources::RegisterPrefab(Views::LoadingTextView::kResourcePath, Views::LoadingTextView::Build);
    Resources::RegisterPrefab(Views::AnimatedBackgroundView::kResourcePath, Views::AnimatedBackgroundView::Build);
    Resources::RegisterPrefab(Views::GameOverlayView::kResourcePath, Views::GameOverlayView::Build);
    Resources::RegisterPrefab(Views::AlertPanelView::kResourcePath, Views::AlertPanelView::Build);
    Resources::RegisterPrefab(Views::YesNoAlertPanelView::kResourcePath, Views::YesNoAlertPanelView::Build);
    Resources::RegisterPrefab(Views::InfoPanelView::kResourcePath, Views::InfoPanelView::Build);
    Resources::RegisterPrefab(Views::QuitGamePanelView::kResourcePath, Views::QuitGamePanelView::Build);
    Resources::RegisterPrefab(Views::NotEnoughGemPanelView::kResourcePath, Views::NotEnoughGemPanelView::Build);
    Resources::RegisterPrefab(Views::NotEnoughGemElementView::kResourcePath, Views::NotEnoughGemElementView::Build);
    Resources::RegisterPrefab(Views::OldServeTransitionOverlayView::kResourcePath,
                              Views::OldServeTransitionOverlayView::Build);
}

}  // namespace ZUV
