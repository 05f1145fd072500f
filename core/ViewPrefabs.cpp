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
#include "shop/ShopBuyElementView.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopGachaPatternView.h"
#include "shop/ShopGachaProgressView.h"
#include "shop/ShopGachaResultView.h"
#include "shop/ShopGachaTileView.h"
#include "shop/ShopMatchItemElementView.h"
#include "shop/ShopMatchPanelView.h"
#include "shop/ShopMatchTileView.h"
#include "shop/ShopPanelView.h"
#include "shop/ShopSlotPanelView.h"
#include "core/views/OldServeTransitionOverlayView.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "kitchen/CookSpotPopoverView.h"
#include "kitchen/CookSpotView.h"
#include "kitchen/HUDBuffElementView.h"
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
#include "platform/resources/Resources.h"

namespace ZUV {

namespace {

void RegisterShopPrefabs() {
    using Engine::Resources;
    Resources::RegisterPrefab(Views::ShopPanelView::kResourcePath, Views::ShopPanelView::Build);
    Resources::RegisterPrefab(Views::ShopBuyElementView::kResourcePath, Views::ShopBuyElementView::Build);
    Resources::RegisterPrefab(Views::ShopSlotPanelView::kResourcePath, Views::ShopSlotPanelView::Build);
    Resources::RegisterPrefab(Views::ShopGachaPanelView::kResourcePath, Views::ShopGachaPanelView::Build);
    Resources::RegisterPrefab(Views::ShopGachaTileView::kResourcePath, Views::ShopGachaTileView::Build);
    Resources::RegisterPrefab(Views::ShopGachaPatternView::kResourcePath, Views::ShopGachaPatternView::Build);
    Resources::RegisterPrefab(Views::ShopGachaProgressView::kResourcePath, Views::ShopGachaProgressView::Build);
    Resources::RegisterPrefab(Views::ShopGachaResultView::kResourcePath, Views::ShopGachaResultView::Build);
    Resources::RegisterPrefab(Views::ShopMatchPanelView::kResourcePath, Views::ShopMatchPanelView::Build);
    Resources::RegisterPrefab(Views::ShopMatchTileView::kResourcePath, Views::ShopMatchTileView::Build);
    Resources::RegisterPrefab(Views::ShopMatchItemElementView::kResourcePath, Views::ShopMatchItemElementView::Build);
}

}  // namespace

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
    Resources::RegisterPrefab(Views::NoAdsPanelView::kResourcePath, Views::NoAdsPanelView::Build);
    Resources::RegisterPrefab(Views::OldServeTransitionOverlayView::kResourcePath,
                              Views::OldServeTransitionOverlayView::Build);
    Resources::RegisterPrefab(Views::MapView::kResourcePath, Views::MapView::Build);
    Resources::RegisterPrefab(Views::CookSpotView::kResourcePath, Views::CookSpotView::Build);
    Resources::RegisterPrefab(Views::PlayerView::kResourcePath, Views::PlayerView::Build);
    Resources::RegisterPrefab(Views::HUDView::kResourcePath, Views::HUDView::Build);
    Resources::RegisterPrefab(Views::HUDBuffElementView::kResourcePath, Views::HUDBuffElementView::Build);
    Resources::RegisterPrefab(Views::CookSpotPopoverView::kResourcePath, Views::CookSpotPopoverView::Build);
    Resources::RegisterPrefab(Views::GachaRecipePanelView::kResourcePath, Views::GachaRecipePanelView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeResultPanelView::kResourcePath, Views::GachaRecipeResultPanelView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeIngredientRowView::kResourcePath, Views::GachaRecipeIngredientRowView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeIngredientElementView::kResourcePath, Views::GachaRecipeIngredientElementView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeToolElementView::kResourcePath, Views::GachaRecipeToolElementView::Build);
    Resources::RegisterPrefab(Views::SelectToolPanelView::kResourcePath, Views::SelectToolPanelView::Build);
    Resources::RegisterPrefab(Views::SelectToolElementView::kResourcePath, Views::SelectToolElementView::Build);
    RegisterShopPrefabs();
}

}  // namespace ZUV
