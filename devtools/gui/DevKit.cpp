/*
 * Registers the debug camera as a prefab and builds the tree of developer objects under one
 * "DevKit" root. The pieces are tied together by calls and shared names rather than by pointers:
 * the log viewer looks up the DevManager when it is enabled, and the component loader knows the
 * camera only by its template path.
 */
#include "devtools/gui/DevKit.h"

#include "devtools/gui/CursorLock.h"
#include "devtools/gui/DebugConsoleButton.h"
#include "devtools/gui/DevCamera.h"
#include "devtools/gui/DevComponentLoader.h"
#include "devtools/gui/DevConsole.h"
#include "devtools/gui/DevDetectLeak.h"
#include "devtools/gui/DevLogViewer.h"
#include "devtools/gui/DevManager.h"
#include "devtools/gui/HUDFPS.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/world/Camera.h"

namespace Kit {

namespace {

// The key under which the builder is registered and which the loader is given; both uses must stay
// the same string.
constexpr const char* kCameraTemplate = "Dev/DevCamera";

// The debug camera, drawn after the main camera in its corner.
Engine::GameObject* BuildDevCamera(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("DevCamera", parent);
    object->AddComponent<Engine::Camera>()->SetDepth(1);
    object->AddComponent<CursorLock>();
    object->AddComponent<DevCamera>();
    return object;
}

}  // namespace

void BuildDevKit() {
    // Registered first, so the path already has a builder when the loader receives it below.
    Engine::Resources::RegisterPrefab(kCameraTemplate, BuildDevCamera);
    Engine::GameObject* root = Engine::GameObject::Create("DevKit");
    // The host comes before its clients: DevLogViewer skips registration when it finds no
    // DevManager.
    Engine::GameObject::Create("DevManager", root)->AddComponent<DevManager>();
    auto* button = Engine::GameObject::Create("DebugConsoleButton", root)->AddComponent<DebugConsoleButton>();
    button->pos = {0, 0.45f};
    button->size = {36, 36};
    Engine::GameObject::Create("LogViewer", root)->AddComponent<DevLogViewer>();
    Engine::GameObject* console = Engine::GameObject::Create("DevConsole", root);
    console->AddComponent<DevConsole>();
    console->AddComponent<ExtendCommand>();
    auto* loader = Engine::GameObject::Create("DevComponentLoader", root)->AddComponent<DevComponentLoader>();
    loader->templateLoader.push_back({.templatePath = kCameraTemplate});
    Engine::GameObject::Create("DevDetectLeak", root)->AddComponent<DevDetectLeak>();
    Engine::GameObject::Create("HUDFPS", root)->AddComponent<HUDFPS>();
}

}  // namespace Kit
