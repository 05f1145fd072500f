/*
 * Registers the game's two scenes by name and builds the main one in code. BuildMainScene creates
 * the canvas first, places the views on it through BuildViewManager, adds the sound and update
 * managers, and ends with the project root, which receives pointers to the three managers. No
 * scene is built at registration: the scene manager is given the builder functions. The order of
 * creation matters, since later screens cover earlier ones.
 */
#include "core/Scenes.h"

#include "core/dialogs/AlertPanelView.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/Atlas.h"
#include "core/views/GameOverlayView.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/LoadingTextView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/views/Opening.h"
#include "core/ProjectRoot.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/SoundManager.h"
#include "core/UpdateManager.h"
#include "core/views/ViewManager.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/SelectToolPanelView.h"
#include "core/ViewPrefabs.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace ZUV {

namespace {

// The atlas lives on its own object under `parent`, and its texture list is replaced by one that
// holds just the given name.
Atlas* MakeAtlas(const char* name, const char* texture, Engine::GameObject* parent) {
    auto* atlas = Engine::GameObject::Create(name, parent)->AddComponent<Atlas>();
    atlas->AtlasTextureList = {texture};
    return atlas;
}

Managers::ViewManager* BuildViewManager(Engine::GameObject* canvas) {
    Engine::GameObject* object = Engine::GameObject::Create(Managers::ViewManager::kObjectName);
    auto* viewManager = object->AddComponent<Managers::ViewManager>();
    // The same settings.json is loaded a second time in BuildMainScene, for the application
    // details.
    viewManager->Links = LinkSettings::Load(Engine::DataPaths::AssetsFolder() / "settings.json");
    viewManager->UIAtlas = MakeAtlas("UIAtlas", "UI", object);
    viewManager->DecorationAtlas = MakeAtlas("DecorationAtlas", "Decoration", object);
    viewManager->RecipeAtlas = MakeAtlas("RecipeAtlas", "Recipe", object);
    // Placing order is stacking order: a screen placed further down covers the ones before it, so
    // moving a line changes what hides what.
    viewManager->AnimatedBackgroundView = PlaceScreen<Views::AnimatedBackgroundView>(canvas);
    viewManager->LoadingTextView = PlaceScreen<Views::LoadingTextView>(canvas);
    viewManager->AlertPanelView = PlaceScreen<Views::AlertPanelView>(canvas);
    viewManager->YesNoAlertPanelView = PlaceScreen<Views::YesNoAlertPanelView>(canvas);
    viewManager->InfoPanelView = PlaceScreen<Views::InfoPanelView>(canvas);
    viewManager->NotEnoughGemPanelView = PlaceScreen<Views::NotEnoughGemPanelView>(canvas);
    viewManager->QuitGamePanelView = PlaceScreen<Views::QuitGamePanelView>(canvas);
    viewManager->GachaRecipePanelView = PlaceScreen<Views::GachaRecipePanelView>(canvas);
    viewManager->SelectToolPanelView = PlaceScreen<Views::SelectToolPanelView>(canvas);
    // Above every screen but the loading screen.
    viewManager->GameOverlayView = PlaceScreen<Views::GameOverlayView>(canvas);
    // Last, so that it covers every other screen.
    viewManager->LoadingScreenView = PlaceScreen<Views::LoadingScreenView>(canvas);
    return viewManager;
}

void BuildMainScene() {
    // The canvas must exist before BuildViewManager runs, which places the screens on it; the
    // manager objects themselves are created without a parent.
    Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Managers::ViewManager* viewManager = BuildViewManager(canvas);
    auto* soundManager = Engine::GameObject::Create("SoundManager")->AddComponent<Managers::SoundManager>();
    auto* updateManager =
        Engine::GameObject::Create(Managers::UpdateManager::kObjectName)->AddComponent<Managers::UpdateManager>();

    // Last: its start-up reaches every other object of the scene.
    Engine::GameObject* root = Engine::GameObject::Create(ProjectRoot::kObjectName);
    // The component exists before its fields are set, so code that runs inside AddComponent cannot
    // rely on the settings or managers assigned below.
    auto* projectRoot = root->AddComponent<ProjectRoot>();
    projectRoot->ApplicationDetailsSettings =
        ProjectApplicationDetails::LoadSettings(Engine::DataPaths::AssetsFolder() / "settings.json");
    projectRoot->ViewManager = viewManager;
    projectRoot->SoundManager = soundManager;
    projectRoot->UpdateManager = updateManager;
}

}  // namespace

void RegisterScenes() {
    // The prefabs are registered ahead of the scenes, so they are in place before a builder
    // registered here can run.
    RegisterViewPrefabs();
    Engine::SceneManager::Register("Splash", BuildSplashScene);
    Engine::SceneManager::Register("MainScene", BuildMainScene);
}

}  // namespace ZUV
