#include "core/Scenes.h"

#include "core/Opening.h"
#include "core/ProjectRoot.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace ZUV {

namespace {

void BuildMainScene() {
    Engine::GameObject* root = Engine::GameObject::Create(ProjectRoot::kObjectName);
    auto* projectRoot = root->AddComponent<ProjectRoot>();
    projectRoot->ApplicationDetailsSettings =
        ProjectApplicationDetails::LoadSettings(Engine::DataPaths::AssetsFolder() / "settings.json");
}

}  // namespace

void RegisterScenes() {
    Engine::SceneManager::Register("Splash", BuildSplashScene);
    Engine::SceneManager::Register("MainScene", BuildMainScene);
}

}  // namespace ZUV
