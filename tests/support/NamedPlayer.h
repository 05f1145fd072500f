#pragma once
#include "app/ProjectRoot.h"
#include "core/services/SC.h"
#include "core/views/ViewManager.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "platform/GameObject.h"
#include "rules/UserService.h"

namespace ZuvTest {

// The running game's root, once the main scene is built.
inline ZUV::ProjectRoot* RunningRoot() {
    Engine::GameObject* object = Engine::GameObject::Find(ZUV::ProjectRoot::kObjectName);
    return object ? object->GetComponent<ZUV::ProjectRoot>() : nullptr;
}

// The kitchen is on screen: built, with the loading screen gone.
inline bool KitchenShown() {
    const ZUV::ProjectRoot* root = RunningRoot();
    return root && root->ViewManager && root->ViewManager->MapView && !root->ViewManager->LoadingScreenView;
}

// A player who has created the chef before and has read the news of the start: the creation panel and
// the news board are out of the way.
inline void NamePlayer() {
    ZUV::Managers::ViewManager* views = RunningRoot()->ViewManager.Get();
    if (views->WhatsNewPanelView && views->WhatsNewPanelView->IsShowing()) views->WhatsNewPanelView->Close();
    ZUV::Views::CreatePlayerPanelView* creation = views->CreatePlayerPanelView.Get();
    if (!creation || !creation->IsShowing()) return;
    const auto service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    service->UpdatePlayer("Tester", "Female");
    // Kept for the starts that follow.
    service->CommitUnitOfWork();
    service->CommitDatabase();
    creation->Close();
    views->HideAnimatedBackground();
}

}  // namespace ZuvTest
