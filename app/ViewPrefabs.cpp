/*
 * Hands Engine::Resources the builders of the app's views, pairing each view class's kResourcePath
 * with a static function of that class. RegisterViewPrefabs is the entry point for callers; it
 * works through its own list and on the way calls four file-local helpers for the shop, the
 * upgrade menu, the customization screens and the recipe book. PlaceScreen in the header later
 * passes the same kResourcePath to Resources::Instantiate, so registration has to come before the
 * first screen is placed. No call hands a result to the next; what they share is Resources itself.
 */
#include "app/ViewPrefabs.h"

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
#include "shop/EventPackElementView.h"
#include "shop/EventPackPanelView.h"
#include "shop/PassIAPElementView.h"
#include "shop/PassIAPPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/StoreProductBundleElementView.h"
#include "shop/StoreProductElementView.h"
#include "shop/StoreProductPanelView.h"
#include "shop/WeekendPackElementView.h"
#include "shop/WeekendPackPanelView.h"
#include "kitchen/OldServeTransitionOverlayView.h"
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
#include "events/FoodQuizPanelView.h"
#include "events/FoodQuizResultPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "events/TriggerEventResultPanelView.h"
#include "kitchen/NpcIntroPanelView.h"
#include "kitchen/PetIntroPanelView.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengeElementView.h"
#include "events/ChefChallengePanelView.h"
#include "events/ChefChallengeRecipeDetailPanelView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "menus/AchievementElementView.h"
#include "menus/AchievementPanelView.h"
#include "menus/BoosterElementView.h"
#include "menus/BoosterPanelView.h"
#include "menus/BuyBoosterPanelView.h"
#include "menus/BuyCustomizationPanelView.h"
#include "menus/BuyToolPanelView.h"
#include "menus/DailyBonusElementView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/DecorationElementView.h"
#include "menus/DecorationPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/IngredientElementView.h"
#include "menus/OptionPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "menus/IngredientFullPanelView.h"
#include "menus/DinerLevelMaxPanelView.h"
#include "menus/DinerLevelUpElementView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/MoreGamePanelView.h"
#include "menus/RateUsPanelView.h"
#include "menus/IngredientPanelView.h"
#include "menus/PlayerCustomizationElementView.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "menus/PlayerSkillElementView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/ProfilePanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "menus/RecipeDetailPanelView.h"
#include "menus/RecipeElementView.h"
#include "menus/RecipeIndexElementView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipePanelView.h"
#include "menus/RecipeProgressPanelView.h"
#include "menus/RewardElementView.h"
#include "menus/SearchElementView.h"
#include "menus/SearchPanelView.h"
#include "menus/ToolButtonElementView.h"
#include "menus/ToolElementView.h"
#include "menus/ToolPanelView.h"
// The event screens.
#include "events/EventChallengeElementView.h"
#include "events/EventPanelView.h"
#include "events/EventRecipePanelView.h"
#include "events/EventRewardElementView.h"
#include "events/EventRewardPanelView.h"
#include "events/EventSeatElementView.h"
#include "events/RecipeIndexEventElementView.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "online/AppTrackingPanelView.h"
#include "online/CloudActionPanelView.h"
#include "online/ServerMailElementView.h"
#include "online/ServerMailPanelView.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardElementView.h"
#include "online/FBInviteRewardPanelView.h"
#include "online/FBRestorePanelView.h"
#include "online/FBSaveElementView.h"
#include "online/FBSavePanelView.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "kitchen/tutorial/TutorialStepScreens.h"
#include "platform/resources/Resources.h"

namespace ZUV {

namespace {

// The upgrade menu's tabs and the storage.
void RegisterUpgradeMenuPrefabs() {
    using Engine::Resources;
    // Build is named without parentheses, so the function itself is handed over and no view is
    // made while registering. It has to stay a static member: the bare name of a non-static method
    // cannot be passed this way, and there is no view object yet to call it on.
    Resources::RegisterPrefab(Views::ToolPanelView::kResourcePath, Views::ToolPanelView::Build);
    Resources::RegisterPrefab(Views::ToolButtonElementView::kResourcePath, Views::ToolButtonElementView::Build);
    Resources::RegisterPrefab(Views::ToolElementView::kResourcePath, Views::ToolElementView::Build);
    // The panels for buying tools and boosters are registered in this helper, next to the lists of
    // the same things. Their counterpart for outfits and decoration, BuyCustomizationPanelView, is
    // in RegisterCustomizationPrefabs.
    Resources::RegisterPrefab(Views::BuyToolPanelView::kResourcePath, Views::BuyToolPanelView::Build);
    Resources::RegisterPrefab(Views::PlayerSkillPanelView::kResourcePath, Views::PlayerSkillPanelView::Build);
    Resources::RegisterPrefab(Views::PlayerSkillElementView::kResourcePath, Views::PlayerSkillElementView::Build);
    Resources::RegisterPrefab(Views::BoosterPanelView::kResourcePath, Views::BoosterPanelView::Build);
    Resources::RegisterPrefab(Views::BoosterElementView::kResourcePath, Views::BoosterElementView::Build);
    Resources::RegisterPrefab(Views::BuyBoosterPanelView::kResourcePath, Views::BuyBoosterPanelView::Build);
    Resources::RegisterPrefab(Views::IngredientPanelView::kResourcePath, Views::IngredientPanelView::Build);
    Resources::RegisterPrefab(Views::IngredientElementView::kResourcePath, Views::IngredientElementView::Build);
    // A class of its own beside IngredientPanelView, with its own path and builder. PlaceScreen
    // gives Instantiate just a path and a parent, so two views that shared one path could not be
    // told apart when a screen is asked for.
    Resources::RegisterPrefab(Views::IngredientFullPanelView::kResourcePath, Views::IngredientFullPanelView::Build);
    // From here to the end of the helper the views are neither upgrade tabs nor storage: diner
    // levels, rating and more games. Being in this group changes nothing at run time, because the
    // helper's name is not part of the key; a view can move to another helper as long as it is
    // still registered before use.
    Resources::RegisterPrefab(Views::DinerLevelUpPanelView::kResourcePath, Views::DinerLevelUpPanelView::Build);
    Resources::RegisterPrefab(Views::DinerLevelUpElementView::kResourcePath, Views::DinerLevelUpElementView::Build);
    Resources::RegisterPrefab(Views::DinerLevelMaxPanelView::kResourcePath, Views::DinerLevelMaxPanelView::Build);
    Resources::RegisterPrefab(Views::RateUsPanelView::kResourcePath, Views::RateUsPanelView::Build);
    Resources::RegisterPrefab(Views::MoreGamePanelView::kResourcePath, Views::MoreGamePanelView::Build);
}

// The outfits and the kitchen's decoration.
void RegisterCustomizationPrefabs() {
    using Engine::Resources;
    using namespace Views;
    // The using-directive above lets these lines drop the Views:: prefix. It holds for this
    // function body alone, so a line moved to one of the other helpers needs the prefix back, and
    // a line moved in works with or without it.
    Resources::RegisterPrefab(PlayerCustomizationPanelView::kResourcePath, PlayerCustomizationPanelView::Build);
    Resources::RegisterPrefab(PlayerCustomizationElementView::kResourcePath, PlayerCustomizationElementView::Build);
    Resources::RegisterPrefab(DecorationPanelView::kResourcePath, DecorationPanelView::Build);
    Resources::RegisterPrefab(DecorationElementView::kResourcePath, DecorationElementView::Build);
    Resources::RegisterPrefab(BuyCustomizationPanelView::kResourcePath, BuyCustomizationPanelView::Build);
}

// Covers the ShopPanelView family: buying, slots, gacha and match. It does not cover every view
// whose header lies under shop/: NoAdsPanelView, the StoreProduct views and the starter, event,
// weekend and pass packs are registered directly in RegisterViewPrefabs, so look in both places
// before adding a shop view.
void RegisterShopPrefabs() {
    using Engine::Resources;
    Resources::RegisterPrefab(Views::ShopPanelView::kResourcePath, Views::ShopPanelView::Build);
    Resources::RegisterPrefab(Views::ShopBuyElementView::kResourcePath, Views::ShopBuyElementView::Build);
    Resources::RegisterPrefab(Views::ShopSlotPanelView::kResourcePath, Views::ShopSlotPanelView::Build);
    // These gacha views belong to the shop. The GachaRecipe views are a different set, with
    // headers under kitchen/ and their registrations in RegisterViewPrefabs.
    Resources::RegisterPrefab(Views::ShopGachaPanelView::kResourcePath, Views::ShopGachaPanelView::Build);
    Resources::RegisterPrefab(Views::ShopGachaTileView::kResourcePath, Views::ShopGachaTileView::Build);
    Resources::RegisterPrefab(Views::ShopGachaPatternView::kResourcePath, Views::ShopGachaPatternView::Build);
    Resources::RegisterPrefab(Views::ShopGachaProgressView::kResourcePath, Views::ShopGachaProgressView::Build);
    Resources::RegisterPrefab(Views::ShopGachaResultView::kResourcePath, Views::ShopGachaResultView::Build);
    // The panel, its tile and its item each have their own path, so a tile or an item can be
    // instantiated by itself, any number of times, without going through the panel's path.
    Resources::RegisterPrefab(Views::ShopMatchPanelView::kResourcePath, Views::ShopMatchPanelView::Build);
    Resources::RegisterPrefab(Views::ShopMatchTileView::kResourcePath, Views::ShopMatchTileView::Build);
    Resources::RegisterPrefab(Views::ShopMatchItemElementView::kResourcePath, Views::ShopMatchItemElementView::Build);
}

// Covers the recipe index, the recipe panels and the search. Three views with similar names are
// registered in RegisterViewPrefabs instead: RecipeIndexEventElementView, EventRecipePanelView and
// ChefChallengeRecipeDetailPanelView.
void RegisterRecipeBookPrefabs() {
    using Engine::Resources;
    Resources::RegisterPrefab(Views::RecipeIndexPanelView::kResourcePath, Views::RecipeIndexPanelView::Build);
    Resources::RegisterPrefab(Views::RecipeIndexElementView::kResourcePath, Views::RecipeIndexElementView::Build);
    // Path and builder are two separate arguments, so the compiler does not check that they name
    // the same class. With names this close a slip is easy: RecipePanelView::kResourcePath paired
    // with RecipeDetailPanelView::Build would compile, and the wrong screen would turn up under
    // that path when it is instantiated.
    Resources::RegisterPrefab(Views::RecipePanelView::kResourcePath, Views::RecipePanelView::Build);
    Resources::RegisterPrefab(Views::RecipeElementView::kResourcePath, Views::RecipeElementView::Build);
    Resources::RegisterPrefab(Views::RecipeDetailPanelView::kResourcePath, Views::RecipeDetailPanelView::Build);
    Resources::RegisterPrefab(Views::RecipeProgressPanelView::kResourcePath, Views::RecipeProgressPanelView::Build);
    Resources::RegisterPrefab(Views::SearchPanelView::kResourcePath, Views::SearchPanelView::Build);
    Resources::RegisterPrefab(Views::SearchElementView::kResourcePath, Views::SearchElementView::Build);
}

}  // namespace

// To add a view, include its header and add one line here or in a helper that is called from here.
// The view class must offer kResourcePath and a static builder of the type RegisterPrefab accepts.
// For use with PlaceScreen the built object must also carry a component of the view's own type,
// since PlaceScreen fetches it with GetComponent<TView>.
void RegisterViewPrefabs() {
    using Engine::Resources;
    // Being first gives the loading screen no priority. Each registration names its own class
    // alone, so the lines can be regrouped freely; what counts is that the whole function has run
    // before a screen is placed.
    Resources::RegisterPrefab(Views::LoadingScreenView::kResourcePath, Views::LoadingScreenView::Build);
    Resources::RegisterPrefab(Views::LoadingTextView::kResourcePath, Views::LoadingTextView::Build);
    Resources::RegisterPrefab(Views::AnimatedBackgroundView::kResourcePath, Views::AnimatedBackgroundView::Build);
    Resources::RegisterPrefab(Views::GameOverlayView::kResourcePath, Views::GameOverlayView::Build);
    // The general dialogs are separate classes rather than modes of one panel, so a caller picks
    // the dialog by the view type it names, and through it the path.
    Resources::RegisterPrefab(Views::AlertPanelView::kResourcePath, Views::AlertPanelView::Build);
    Resources::RegisterPrefab(Views::YesNoAlertPanelView::kResourcePath, Views::YesNoAlertPanelView::Build);
    Resources::RegisterPrefab(Views::InfoPanelView::kResourcePath, Views::InfoPanelView::Build);
    Resources::RegisterPrefab(Views::QuitGamePanelView::kResourcePath, Views::QuitGamePanelView::Build);
    Resources::RegisterPrefab(Views::NotEnoughGemPanelView::kResourcePath, Views::NotEnoughGemPanelView::Build);
    Resources::RegisterPrefab(Views::NotEnoughGemElementView::kResourcePath, Views::NotEnoughGemElementView::Build);
    Resources::RegisterPrefab(Views::NoAdsPanelView::kResourcePath, Views::NoAdsPanelView::Build);
    // One of two transition overlays. The other, ChefChallengeTransitionOverlayView, is registered
    // with the chef challenge; they share neither class nor builder, so a change to one has to be
    // made in the other too if both should get it.
    Resources::RegisterPrefab(Views::OldServeTransitionOverlayView::kResourcePath,
                              Views::OldServeTransitionOverlayView::Build);
    // The map, the cook spot and the player are registered just like panels. Registration draws no
    // line between a full screen, one element of a list and a piece of the kitchen; where the
    // object ends up is decided by the parent passed to Instantiate, such as the canvas in
    // PlaceScreen.
    Resources::RegisterPrefab(Views::MapView::kResourcePath, Views::MapView::Build);
    Resources::RegisterPrefab(Views::CookSpotView::kResourcePath, Views::CookSpotView::Build);
    Resources::RegisterPrefab(Views::PlayerView::kResourcePath, Views::PlayerView::Build);
    Resources::RegisterPrefab(Views::HUDView::kResourcePath, Views::HUDView::Build);
    Resources::RegisterPrefab(Views::HUDBuffElementView::kResourcePath, Views::HUDBuffElementView::Build);
    Resources::RegisterPrefab(Views::CookSpotPopoverView::kResourcePath, Views::CookSpotPopoverView::Build);
    // The recipe gacha is split over five prefabs: the panel, its result, the ingredient row, the
    // single ingredient and the tool. Registering the panel does not bring in the others, so each
    // one needs its own line.
    Resources::RegisterPrefab(Views::GachaRecipePanelView::kResourcePath, Views::GachaRecipePanelView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeResultPanelView::kResourcePath, Views::GachaRecipeResultPanelView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeIngredientRowView::kResourcePath, Views::GachaRecipeIngredientRowView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeIngredientElementView::kResourcePath, Views::GachaRecipeIngredientElementView::Build);
    Resources::RegisterPrefab(Views::GachaRecipeToolElementView::kResourcePath, Views::GachaRecipeToolElementView::Build);
    // The element that goes by the same name, SelectToolElementView, is registered further down,
    // after the event screens. The gap does no harm, as neither registration refers to the other.
    Resources::RegisterPrefab(Views::SelectToolPanelView::kResourcePath, Views::SelectToolPanelView::Build);
    // The event screens.
    Resources::RegisterPrefab(Views::EventPanelView::kResourcePath, Views::EventPanelView::Build);
    Resources::RegisterPrefab(Views::EventSeatElementView::kResourcePath, Views::EventSeatElementView::Build);
    Resources::RegisterPrefab(Views::EventChallengeElementView::kResourcePath, Views::EventChallengeElementView::Build);
    // EventRewardElementView on the next line is a different class from RewardElementView, which
    // is registered after the chef challenge. Changing the builder of one leaves the other as it
    // is.
    Resources::RegisterPrefab(Views::EventRewardPanelView::kResourcePath, Views::EventRewardPanelView::Build);
    Resources::RegisterPrefab(Views::EventRewardElementView::kResourcePath, Views::EventRewardElementView::Build);
    Resources::RegisterPrefab(Views::EventRecipePanelView::kResourcePath, Views::EventRecipePanelView::Build);
    // The event version of the recipe index element. RegisterRecipeBookPrefabs registers the plain
    // RecipeIndexElementView under that class's own path, so code that wants the event look has to
    // name this type.
    Resources::RegisterPrefab(Views::RecipeIndexEventElementView::kResourcePath, Views::RecipeIndexEventElementView::Build);
    Resources::RegisterPrefab(Views::SelectToolElementView::kResourcePath, Views::SelectToolElementView::Build);
    // Guests' stories.
    Resources::RegisterPrefab(Views::TriggerEventPanelView::kResourcePath, Views::TriggerEventPanelView::Build);
    Resources::RegisterPrefab(Views::TriggerEventResultPanelView::kResourcePath, Views::TriggerEventResultPanelView::Build);
    Resources::RegisterPrefab(Views::FoodQuizPanelView::kResourcePath, Views::FoodQuizPanelView::Build);
    Resources::RegisterPrefab(Views::FoodQuizResultPanelView::kResourcePath, Views::FoodQuizResultPanelView::Build);
    Resources::RegisterPrefab(Views::NpcIntroPanelView::kResourcePath, Views::NpcIntroPanelView::Build);
    Resources::RegisterPrefab(Views::PetIntroPanelView::kResourcePath, Views::PetIntroPanelView::Build);
    // TriggerEventPanelView is the one class here with two builders: Build under kResourcePath,
    // and BuildTelevision under one key for each television. The key is kSceneItemPath with the
    // name put straight after it, so for the first pass it ends in "KitchenTV" and for the second
    // in "RestaurantTV". Nothing is inserted between the parts, so a separator, if the path needs
    // one, must already stand at the end of kSceneItemPath. A further television with the same
    // look needs just another name in this list.
    for (const char* prop : {"KitchenTV", "RestaurantTV"})
        Resources::RegisterPrefab(std::string(Views::TriggerEventPanelView::kSceneItemPath) + prop,
                                  Views::TriggerEventPanelView::BuildTelevision);
    // These three helpers, and RegisterRecipeBookPrefabs further down, are called from nowhere
    // else in this file. They are in an unnamed namespace, so other files cannot call them either:
    // leaving out a call here would leave that whole group unregistered.
    RegisterShopPrefabs();
    RegisterUpgradeMenuPrefabs();
    RegisterCustomizationPrefabs();
    // The store and the offer packs.
    Resources::RegisterPrefab(Views::StoreProductPanelView::kResourcePath, Views::StoreProductPanelView::Build);
    Resources::RegisterPrefab(Views::StoreProductElementView::kResourcePath, Views::StoreProductElementView::Build);
    // The bundle has its own element class beside StoreProductElementView, so whoever fills the
    // store has to choose the path by the kind of product.
    Resources::RegisterPrefab(Views::StoreProductBundleElementView::kResourcePath,
                              Views::StoreProductBundleElementView::Build);
    // The starter pack has a panel and no element prefab here, unlike the event, weekend and pass
    // offers below, which register both.
    Resources::RegisterPrefab(Views::StarterPackPanelView::kResourcePath, Views::StarterPackPanelView::Build);
    Resources::RegisterPrefab(Views::EventPackPanelView::kResourcePath, Views::EventPackPanelView::Build);
    Resources::RegisterPrefab(Views::EventPackElementView::kResourcePath, Views::EventPackElementView::Build);
    Resources::RegisterPrefab(Views::WeekendPackPanelView::kResourcePath, Views::WeekendPackPanelView::Build);
    Resources::RegisterPrefab(Views::WeekendPackElementView::kResourcePath, Views::WeekendPackElementView::Build);
    Resources::RegisterPrefab(Views::PassIAPPanelView::kResourcePath, Views::PassIAPPanelView::Build);
    Resources::RegisterPrefab(Views::PassIAPElementView::kResourcePath, Views::PassIAPElementView::Build);
    // The chef challenge.
    Resources::RegisterPrefab(Views::ChefChallengeBubbleView::kResourcePath, Views::ChefChallengeBubbleView::Build);
    Resources::RegisterPrefab(Views::ChefChallengePanelView::kResourcePath, Views::ChefChallengePanelView::Build);
    Resources::RegisterPrefab(Views::ChefChallengeElementView::kResourcePath, Views::ChefChallengeElementView::Build);
    Resources::RegisterPrefab(Views::ChefChallengeRecipeDetailPanelView::kResourcePath,
                              Views::ChefChallengeRecipeDetailPanelView::Build);
    Resources::RegisterPrefab(Views::ChefChallengeTransitionOverlayView::kResourcePath,
                              Views::ChefChallengeTransitionOverlayView::Build);
    // Registered between the groups because its name ties it to no single screen. It has to stay
    // even if the chef challenge lines around it are taken out.
    Resources::RegisterPrefab(Views::RewardElementView::kResourcePath, Views::RewardElementView::Build);
    // The achievements.
    Resources::RegisterPrefab(Views::AchievementPanelView::kResourcePath, Views::AchievementPanelView::Build);
    Resources::RegisterPrefab(Views::AchievementElementView::kResourcePath, Views::AchievementElementView::Build);
    // EarnPanelView is not an achievement view, though it follows them; do not remove it along
    // with that group.
    Resources::RegisterPrefab(Views::EarnPanelView::kResourcePath, Views::EarnPanelView::Build);
    // The options hub and the panels it opens over itself.
    Resources::RegisterPrefab(Views::OptionPanelView::kResourcePath, Views::OptionPanelView::Build);
    Resources::RegisterPrefab(Views::SettingPanelView::kResourcePath, Views::SettingPanelView::Build);
    Resources::RegisterPrefab(Views::WhatsNewPanelView::kResourcePath, Views::WhatsNewPanelView::Build);
    Resources::RegisterPrefab(Views::RewardDetailPanelView::kResourcePath, Views::RewardDetailPanelView::Build);
    Resources::RegisterPrefab(Views::DailyBonusPanelView::kResourcePath, Views::DailyBonusPanelView::Build);
    Resources::RegisterPrefab(Views::DailyBonusElementView::kResourcePath, Views::DailyBonusElementView::Build);
    Resources::RegisterPrefab(Views::ProfilePanelView::kResourcePath, Views::ProfilePanelView::Build);
    // Called in the middle of the list, after the profile panel. The helper takes no arguments and
    // returns nothing, so its position does not affect the lines around it.
    RegisterRecipeBookPrefabs();
    Resources::RegisterPrefab(Views::CreatePlayerPanelView::kResourcePath, Views::CreatePlayerPanelView::Build);
    Resources::RegisterPrefab(Views::CloudActionPanelView::kResourcePath, Views::CloudActionPanelView::Build);
    Resources::RegisterPrefab(Views::ServerMailPanelView::kResourcePath, Views::ServerMailPanelView::Build);
    Resources::RegisterPrefab(Views::ServerMailElementView::kResourcePath, Views::ServerMailElementView::Build);
    Resources::RegisterPrefab(Views::FBConnectPanelView::kResourcePath, Views::FBConnectPanelView::Build);
    // Saving and restoring are separate panels. FBSaveElementView is the one element prefab
    // registered for the two; no FBRestore element has a line here.
    Resources::RegisterPrefab(Views::FBSavePanelView::kResourcePath, Views::FBSavePanelView::Build);
    Resources::RegisterPrefab(Views::FBSaveElementView::kResourcePath, Views::FBSaveElementView::Build);
    Resources::RegisterPrefab(Views::FBRestorePanelView::kResourcePath, Views::FBRestorePanelView::Build);
    Resources::RegisterPrefab(Views::FBInviteRewardPanelView::kResourcePath, Views::FBInviteRewardPanelView::Build);
    Resources::RegisterPrefab(Views::FBInviteRewardElementView::kResourcePath, Views::FBInviteRewardElementView::Build);
    Resources::RegisterPrefab(Views::AppTrackingPanelView::kResourcePath, Views::AppTrackingPanelView::Build);
    Resources::RegisterPrefab(Views::TutorialListView::kResourcePath, Views::TutorialListView::Build);
    // Runs last, after TutorialListView and all the other views have been registered. The tutorial
    // steps keep their registration in a function of their own, so this list does not name the
    // step classes one by one.
    Views::RegisterTutorialStepScreens();
}

}  // namespace ZUV
