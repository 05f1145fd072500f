/*
 * Builds the main scene in code and registers it, along with the splash scene, under a name with
 * the scene manager. The backend address and the caption switch are set first, then the camera,
 * the canvas with its screens and the services are made, and the root object comes at the end and
 * receives pointers to five of them. Screens share one canvas, and the order in which they are
 * placed decides which covers which. Each helper that needs "settings.json" reads it anew, so no
 * settings object passes between them.
 */
#include "app/Scenes.h"

#include <filesystem>

#include "core/BackendSettings.h"
#include "core/services/InstalledSettings.h"
#include "core/dialogs/AlertPanelView.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/Atlas.h"
#include "core/views/GameOverlayView.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/LoadingTextView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/views/Opening.h"
#include "app/ProjectRoot.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/SoundManager.h"
#include "core/UpdateManager.h"
#include "core/views/ViewManager.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "kitchen/SelectToolPanelView.h"
#include "kitchen/WorldBuilder.h"
#include "events/FoodQuizPanelView.h"
#include "events/FoodQuizResultPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "events/TriggerEventResultPanelView.h"
#include "kitchen/NpcIntroPanelView.h"
#include "kitchen/PetIntroPanelView.h"
#include "menus/AchievementPanelView.h"
#include "menus/OptionPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/WhatsNewPanelView.h"
// The event screens.
#include "events/EventPanelView.h"
#include "events/EventRecipePanelView.h"
#include "menus/RecipeDetailPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipePanelView.h"
#include "menus/RecipeProgressPanelView.h"
#include "events/EventRewardPanelView.h"
#include "app/ViewPrefabs.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengePanelView.h"
#include "events/ChefChallengeRecipeDetailPanelView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "events/EventService.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "online/AppsFlyerService.h"
#include "online/AppTrackingPanelView.h"
#include "online/AppTrackingService.h"
#include "online/CloudActionPanelView.h"
#include "online/MailService.h"
#include "online/ServerMailPanelView.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "online/FBRestorePanelView.h"
#include "online/FBSavePanelView.h"
#include "online/FacebookService.h"
#include "kitchen/HUDView.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "kitchen/MapView.h"
#include "menus/BoosterPanelView.h"
#include "menus/BuyBoosterPanelView.h"
#include "menus/BuyCustomizationPanelView.h"
#include "menus/BuyToolPanelView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/DecorationPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/IngredientFullPanelView.h"
#include "menus/DinerLevelMaxPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/MoreGamePanelView.h"
#include "menus/RateUsPanelView.h"
#include "menus/IngredientPanelView.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/ProfilePanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "menus/ToolPanelView.h"
#include "platform/DataPaths.h"
#include "platform/services/Attribution.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/ui/SpriteCaptions.h"
#include "shop/MediationAdsService.h"
#include "shop/NoAdsPanelView.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopMatchPanelView.h"
#include "shop/ShopPanelView.h"
#include "shop/ShopSlotPanelView.h"
#include "shop/EventPackPanelView.h"
#include "shop/PassIAPPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/StoreProductPanelView.h"
#include "shop/WeekendPackPanelView.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#if ZUV_DEV_GUI
#include "devtools/gui/DevKit.h"
#endif

namespace ZUV {

namespace {

// The atlas hangs under the given parent object and belongs to the game object it is added to, so
// the caller keeps the pointer but does not delete it.
Atlas* MakeAtlas(const char* name, const char* texture, Engine::GameObject* parent) {
    auto* atlas = Engine::GameObject::Create(name, parent)->AddComponent<Atlas>();
    atlas->AtlasTextureList = {texture};
    return atlas;
}

// The camera of the world, around the origin: every portrait shape sees the whole map.
void BuildMainCamera() {
    // Only z is offset; x and y stay 0, which centres the view on the origin. The size comes from
    // the screen's width and height at the moment the scene is built, and this function does not
    // follow later changes of the window.
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetLocalPosition({0, 0, -10});
    object->AddComponent<Engine::Camera>()->SetOrthographicSize(
        WorldBuilder::MapCameraSize(Engine::Screen::width, Engine::Screen::height));
}

// The local stand-in for rewarded videos, as "settings.json" switches it; on by default.
Engine::LocalRewardedAds::Settings LocalAdsSettings(const std::filesystem::path& file) {
    // The default-constructed settings double as the fallback: each lookup passes the field's
    // current value as its default. A "localAds" section that holds just "videoSeconds": 5
    // therefore changes the length to 5 and leaves the enabled switch as it was.
    Engine::LocalRewardedAds::Settings settings;
    const InstalledSettings ads = InstalledSettings::Load(file).Section("localAds");
    settings.enabled = ads.Flag("enabled", settings.enabled);
    settings.videoSeconds = ads.Number("videoSeconds", settings.videoSeconds);
    return settings;
}

// The attribution service with the build's developer key and store app id.
AppsFlyerService* BuildAttribution(const std::filesystem::path& file) {
    // Named by the class's own constant and not by a literal, so a lookup through that constant
    // keeps working if the name is changed.
    auto* service = Engine::GameObject::Create(AppsFlyerService::kObjectName)->AddComponent<AppsFlyerService>();
    const InstalledSettings settings = InstalledSettings::Load(file).Section("attribution");
    // Unlike the ads settings, these two texts are read with no fallback value of their own.
    service->DevKey = settings.Text("devKey");
    service->iOSAppId = settings.Text("appId");
    // The engine's local implementation stands behind the service. Another attribution library
    // would be plugged in at this line, with the rest of the service's setup unchanged.
    service->SetLibrary(std::make_shared<Engine::LocalAttribution>());
    return service;
}

// Each call puts its screen over those placed before it, so moving a line changes what covers
// what: the yes/no alert comes after the shop and covers it, and the earn panel, later still,
// covers both. A new screen belongs after the ones it must cover and before the ones it opens.
// This is the starting order; ShowAnimatedBackground also takes a depth for the backdrop while the
// game runs.
Managers::ViewManager* BuildViewManager(Engine::GameObject* canvas) {
    Engine::GameObject* object = Engine::GameObject::Create(Managers::ViewManager::kObjectName);
    auto* viewManager = object->AddComponent<Managers::ViewManager>();
    // The links and the atlases are filled in before the first screen is placed, so they are
    // already there for whatever runs during placement.
    viewManager->Links = LinkSettings::Load(Engine::DataPaths::AssetsFolder() / "settings.json");
    // The atlases are children of the view manager's object and not of the canvas, so they take no
    // place in the order of the screens.
    viewManager->UIAtlas = MakeAtlas("UIAtlas", "UI", object);
    viewManager->DecorationAtlas = MakeAtlas("DecorationAtlas", "Decoration", object);
    viewManager->RecipeAtlas = MakeAtlas("RecipeAtlas", "Recipe", object);
    // The map is instantiated from its resource path and not placed in the canvas: it is part of
    // the world and has no rank among the screens.
    viewManager->MapView = Engine::Resources::Instantiate(Views::MapView::kResourcePath)->GetComponent<Views::MapView>();
    // Below every other screen; the main screen's menus stand on the backdrop at depth 0.
    viewManager->AnimatedBackgroundView = PlaceScreen<Views::AnimatedBackgroundView>(canvas);
    // Directly after the backdrop, so that the panels placed further down cover the HUD when they
    // open.
    viewManager->HUDView = PlaceScreen<Views::HUDView>(canvas);
    // The shop and its games, under the dialogs they open.
    viewManager->ShopPanelView = PlaceScreen<Views::ShopPanelView>(canvas);
    viewManager->ShopGachaPanelView = PlaceScreen<Views::ShopGachaPanelView>(canvas);
    viewManager->ShopMatchPanelView = PlaceScreen<Views::ShopMatchPanelView>(canvas);
    viewManager->ShopSlotPanelView = PlaceScreen<Views::ShopSlotPanelView>(canvas);
    // The social network's panels, beneath the notices and popups they open.
    viewManager->FBInviteRewardPanelView = PlaceScreen<Views::FBInviteRewardPanelView>(canvas);
    viewManager->FBConnectPanelView = PlaceScreen<Views::FBConnectPanelView>(canvas);
    viewManager->FBSavePanelView = PlaceScreen<Views::FBSavePanelView>(canvas);
    viewManager->FBRestorePanelView = PlaceScreen<Views::FBRestorePanelView>(canvas);
    // Over the shop and social panels but under the alerts that follow, so an alert raised while
    // the loading text shows is not hidden by it.
    viewManager->LoadingTextView = PlaceScreen<Views::LoadingTextView>(canvas);
    viewManager->AlertPanelView = PlaceScreen<Views::AlertPanelView>(canvas);
    viewManager->YesNoAlertPanelView = PlaceScreen<Views::YesNoAlertPanelView>(canvas);
    viewManager->InfoPanelView = PlaceScreen<Views::InfoPanelView>(canvas);
    viewManager->NotEnoughGemPanelView = PlaceScreen<Views::NotEnoughGemPanelView>(canvas);
    viewManager->QuitGamePanelView = PlaceScreen<Views::QuitGamePanelView>(canvas);
    viewManager->NoAdsPanelView = PlaceScreen<Views::NoAdsPanelView>(canvas);
    viewManager->GachaRecipePanelView = PlaceScreen<Views::GachaRecipePanelView>(canvas);
    viewManager->GachaRecipeResultPanelView = PlaceScreen<Views::GachaRecipeResultPanelView>(canvas);
    viewManager->SelectToolPanelView = PlaceScreen<Views::SelectToolPanelView>(canvas);
    // The upgrade menu's tabs and the storage, with the confirmations they open.
    viewManager->ToolPanelView = PlaceScreen<Views::ToolPanelView>(canvas);
    viewManager->BuyToolPanelView = PlaceScreen<Views::BuyToolPanelView>(canvas);
    viewManager->PlayerSkillPanelView = PlaceScreen<Views::PlayerSkillPanelView>(canvas);
    viewManager->BoosterPanelView = PlaceScreen<Views::BoosterPanelView>(canvas);
    viewManager->BuyBoosterPanelView = PlaceScreen<Views::BuyBoosterPanelView>(canvas);
    viewManager->IngredientPanelView = PlaceScreen<Views::IngredientPanelView>(canvas);
    viewManager->IngredientFullPanelView = PlaceScreen<Views::IngredientFullPanelView>(canvas);
    // The edit menu's outfits and decorations, with the confirmation they open.
    viewManager->PlayerCustomizationPanelView = PlaceScreen<Views::PlayerCustomizationPanelView>(canvas);
    viewManager->DecorationPanelView = PlaceScreen<Views::DecorationPanelView>(canvas);
    viewManager->BuyCustomizationPanelView = PlaceScreen<Views::BuyCustomizationPanelView>(canvas);
    // Guests' stories, each card above its scene.
    viewManager->TriggerEventPanelView = PlaceScreen<Views::TriggerEventPanelView>(canvas);
    viewManager->TriggerEventResultPanelView = PlaceScreen<Views::TriggerEventResultPanelView>(canvas);
    viewManager->FoodQuizPanelView = PlaceScreen<Views::FoodQuizPanelView>(canvas);
    viewManager->FoodQuizResultPanelView = PlaceScreen<Views::FoodQuizResultPanelView>(canvas);
    // Lies beneath the chef challenge board, which is placed later. At start-up the two do not
    // compete, because ShowStartUpPanel opens just one of them.
    viewManager->DinerLevelUpPanelView = PlaceScreen<Views::DinerLevelUpPanelView>(canvas);
    viewManager->NpcIntroPanelView = PlaceScreen<Views::NpcIntroPanelView>(canvas);
    viewManager->PetIntroPanelView = PlaceScreen<Views::PetIntroPanelView>(canvas);
    viewManager->AchievementPanelView = PlaceScreen<Views::AchievementPanelView>(canvas);
    // The options hub, the settings and the news over it.
    viewManager->OptionPanelView = PlaceScreen<Views::OptionPanelView>(canvas);
    viewManager->SettingPanelView = PlaceScreen<Views::SettingPanelView>(canvas);
    viewManager->WhatsNewPanelView = PlaceScreen<Views::WhatsNewPanelView>(canvas);
    // The store covers the upgrade tabs and the decoration panel, which are placed earlier. They
    // can stay open underneath it, and OnStoreProductPanelClosed looks for them when the store
    // goes away.
    viewManager->StoreProductPanelView = PlaceScreen<Views::StoreProductPanelView>(canvas);
    viewManager->StarterPackPanelView = PlaceScreen<Views::StarterPackPanelView>(canvas);
    viewManager->EventPackPanelView = PlaceScreen<Views::EventPackPanelView>(canvas);
    viewManager->WeekendPackPanelView = PlaceScreen<Views::WeekendPackPanelView>(canvas);
    viewManager->PassIAPPanelView = PlaceScreen<Views::PassIAPPanelView>(canvas);
    // Over the pack cells that explain their rewards.
    viewManager->RewardDetailPanelView = PlaceScreen<Views::RewardDetailPanelView>(canvas);
    // The chef challenge: the cutscene beneath the overlay's fades, the board and its panels above the backdrop.
    viewManager->ChefChallengeTransitionOverlayView = PlaceScreen<Views::ChefChallengeTransitionOverlayView>(canvas);
    viewManager->ChefChallengePanelView = PlaceScreen<Views::ChefChallengePanelView>(canvas);
    viewManager->ChefChallengeRecipeDetailPanelView = PlaceScreen<Views::ChefChallengeRecipeDetailPanelView>(canvas);
    viewManager->ChefChallengeBubbleView = PlaceScreen<Views::ChefChallengeBubbleView>(canvas);
    // The event screens: the reward track and the recipes open over the board.
    viewManager->EventPanelView = PlaceScreen<Views::EventPanelView>(canvas);
    viewManager->EventRewardPanelView = PlaceScreen<Views::EventRewardPanelView>(canvas);
    viewManager->EventRecipePanelView = PlaceScreen<Views::EventRecipePanelView>(canvas);
    // The recipe book.
    viewManager->RecipeIndexPanelView = PlaceScreen<Views::RecipeIndexPanelView>(canvas);
    viewManager->RecipePanelView = PlaceScreen<Views::RecipePanelView>(canvas);
    viewManager->RecipeDetailPanelView = PlaceScreen<Views::RecipeDetailPanelView>(canvas);
    viewManager->RecipeProgressPanelView = PlaceScreen<Views::RecipeProgressPanelView>(canvas);
    // InitHUD can show this panel while the loading screen is still up. As the loading screen is
    // placed later, it keeps the panel covered until its closing animation plays.
    viewManager->CreatePlayerPanelView = PlaceScreen<Views::CreatePlayerPanelView>(canvas);
    // Notices over the kitchen and the boards.
    viewManager->DinerLevelMaxPanelView = PlaceScreen<Views::DinerLevelMaxPanelView>(canvas);
    viewManager->RateUsPanelView = PlaceScreen<Views::RateUsPanelView>(canvas);
    viewManager->MoreGamePanelView = PlaceScreen<Views::MoreGamePanelView>(canvas);
    viewManager->ProfilePanelView = PlaceScreen<Views::ProfilePanelView>(canvas);
    // Beneath the reward popup and the reward detail that it opens.
    viewManager->DailyBonusPanelView = PlaceScreen<Views::DailyBonusPanelView>(canvas);
    viewManager->ServerMailPanelView = PlaceScreen<Views::ServerMailPanelView>(canvas);
    // What a grant brought, over the screen that granted it.
    viewManager->EarnPanelView = PlaceScreen<Views::EarnPanelView>(canvas);
    // Tutorial steps have to stand over the panels they accompany, so the list follows all the
    // ordinary panels and popups, the earn panel included.
    viewManager->TutorialListView = PlaceScreen<Views::TutorialListView>(canvas);
    // Above every screen but the loading screen.
    viewManager->GameOverlayView = PlaceScreen<Views::GameOverlayView>(canvas);
    // Last, so that it covers every other screen.
    viewManager->LoadingScreenView = PlaceScreen<Views::LoadingScreenView>(canvas);
    // The start-up's prompts stand over the loading screen.
    viewManager->CloudActionPanelView = PlaceScreen<Views::CloudActionPanelView>(canvas);
    // Placed after the cloud prompt, so the tracking prompt would be on top if both were showing.
    viewManager->AppTrackingPanelView = PlaceScreen<Views::AppTrackingPanelView>(canvas);
    return viewManager;
}

// The backend of the installed settings, and the event and mail clients placed with their settings.
void ConnectBackend() {
    // The backend settings are loaded once and handed out from this one object, so the HTTP client
    // and the three services work from the same reading of the file.
    const BackendSettings backend = BackendSettings::Load(Engine::DataPaths::AssetsFolder() / "settings.json");
    // The address is set on the client class itself, not on an instance, and before a service
    // object exists. A request that a service sends early on therefore already finds the base
    // address in place.
    Engine::HttpClient::SetBaseUrl(backend.BaseUrl);
    auto* events = Engine::GameObject::Create("EventService")->AddComponent<Tavlek::EventService::EventService>();
    // Fields are assigned after AddComponent has returned, so code that a service runs while it is
    // being added cannot count on them yet. Each service has its own dev flag, which lets one be
    // switched without the others.
    events->IsDev = backend.EventIsDev;
    auto* mail = Engine::GameObject::Create("MailService")->AddComponent<Tavlek::MailService::MailService>();
    // Fetching and removing mail use separate addresses, and both have to be set for the mail
    // service to do both jobs.
    mail->GetMailApiLink = backend.MailGetUrl;
    mail->RemoveMailApiLink = backend.MailRemoveUrl;
    mail->IsDev = backend.MailIsDev;
    auto* social = Engine::GameObject::Create(Tavlek::SocialPlatformService::FacebookService::kObjectName)
                       ->AddComponent<Tavlek::SocialPlatformService::FacebookService>();
    // The names differ on the two sides: the backend's save address and save flag are what the
    // social service receives as its API link and dev flag.
    social->FBApiLink = backend.SaveUrl;
    social->IsDev = backend.SaveIsDev;
}

// The scene manager gets this function as the builder of the main scene, and a game reset builds
// the scene again in the same process. Process-wide values such as the caption switch and the base
// address are therefore set on each run, and a step that may happen just once does not belong
// here.
void BuildMainScene() {
    // The sprites' names over the window's placeholders, for a developer; a player sees pictograms.
    Engine::SpriteCaptions::SetShown(InstalledSettings::Load(Engine::DataPaths::AssetsFolder() / "settings.json")
                                         .Section("placeholders")
                                         .Flag("showNames", false));
#if ZUV_DEV_GUI
    // First, so that its log viewer sees the whole start-up.
    Kit::BuildDevKit();
#endif
    ConnectBackend();
    BuildMainCamera();
    // The canvas must exist before BuildViewManager runs, because each screen is placed in it.
    Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Managers::ViewManager* viewManager = BuildViewManager(canvas);
    auto* soundManager = Engine::GameObject::Create("SoundManager")->AddComponent<Managers::SoundManager>();
    auto* adsService = Engine::GameObject::Create("AdsService")->AddComponent<Tavlek::AdsService::MediationAdsService>();
    // The library is attached before the root exists, so the ads service is complete by the time
    // the root's start-up registers it. The settings are read once here; a change to the file
    // takes effect when the scene is next built.
    adsService->SetLibrary(
        std::make_shared<Engine::LocalRewardedAds>(LocalAdsSettings(Engine::DataPaths::AssetsFolder() / "settings.json")));
    AppsFlyerService* attribution = BuildAttribution(Engine::DataPaths::AssetsFolder() / "settings.json");
    // The pointer is dropped because ProjectRoot has no field for this service. The object carries
    // the class's name constant, by which it can be found.
    Engine::GameObject::Create(Tavlek::AppTrackingService::AppTrackingService::kObjectName)
        ->AddComponent<Tavlek::AppTrackingService::AppTrackingService>();
    auto* updateManager =
        Engine::GameObject::Create(Managers::UpdateManager::kObjectName)->AddComponent<Managers::UpdateManager>();

    // Last: its start-up reaches every other object of the scene.
    Engine::GameObject* root = Engine::GameObject::Create(ProjectRoot::kObjectName);
    auto* projectRoot = root->AddComponent<ProjectRoot>();
    // The root's public fields are connected by hand in this block. A reference added to
    // ProjectRoot stays empty until it is assigned here too, and the object it points to must be
    // created above the root.
    projectRoot->ApplicationDetailsSettings =
        ProjectApplicationDetails::LoadSettings(Engine::DataPaths::AssetsFolder() / "settings.json");
    projectRoot->ViewManager = viewManager;
    projectRoot->SoundManager = soundManager;
    projectRoot->UpdateManager = updateManager;
    projectRoot->AdsService = adsService;
    projectRoot->AppsFlyerService = attribution;
}

}  // namespace

// The view prefabs are registered before the scenes, so they are in place whichever scene is built
// first. BuildMainScene depends on this, since it instantiates the map by its resource path. The
// builders are handed over as functions and not called here.
void RegisterScenes() {
    RegisterViewPrefabs();
    Engine::SceneManager::Register("Splash", BuildSplashScene);
    // Loading a scene has to ask for exactly this text, so a renamed scene needs the same change
    // wherever it is loaded.
    Engine::SceneManager::Register("MainScene", BuildMainScene);
}

}  // namespace ZUV
