/*
 * Shows tutorial steps as child screens of its own object, driven by the action type of the user's
 * tutorial rows. Subscribe watches the unfinished rows, and both it and the change handler go
 * through UpdateTutorial. A started row adds its screen, a finished one clears the children, and
 * other action types change nothing.
 */
#include "kitchen/tutorial/TutorialListView.h"

#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/UserTutorial.h"
#include "data/business/Vocabularies.h"
#include "kitchen/tutorial/TutorialView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "rules/UserService.h"

namespace ZUV::Views {

using Business::TutorialActionType;

void TutorialListView::Subscribe() {
    // Earlier subscriptions go first, so a repeated call does not handle one change twice.
    ClearDisposables();
    for (const auto& row : UserService()->UserTutorialDict().Values()) {
        if (row->ActionType() == TutorialActionType::Finished) continue;
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(
            row, "ActionType",
            std::function<void(const std::shared_ptr<Business::UserTutorial>&)>(
                [this](const std::shared_ptr<Business::UserTutorial>& changed) { OnActionTypeChanged(changed); }),
            row));
        // A step that had started before the subscription raises no change, so its screen is put
        // up here.
        if (row->ActionType() == TutorialActionType::Started) UpdateTutorial(*row);
    }
}

void TutorialListView::OnActionTypeChanged(const std::shared_ptr<Business::UserTutorial>& userTutorial) {
    UpdateTutorial(*userTutorial);
}

void TutorialListView::UpdateTutorial(const Business::UserTutorial& userTutorial) {
    const std::string& action = userTutorial.ActionType();
    if (action == TutorialActionType::Finished) DestroyStepScreens();
    else if (action == TutorialActionType::Started) ShowStep(userTutorial.TutorialName());
}

// Marked children stay in the child list for now, which is why the index can simply count up and
// why ActiveBubbleView has to skip them.
void TutorialListView::DestroyStepScreens() {
    // Destroying is deferred: a screen whose own handler finished the step runs that handler to its end.
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) Engine::Destroy(gameObject()->GetChild(i));
}

void TutorialListView::ShowStep(const std::string& tutorialName) {
    const std::string path = kStepPathPrefix + tutorialName;
    // A step without a registered screen is logged and skipped; its row stays as it is.
    if (!Engine::Resources::HasPrefab(path)) {
        Engine::Log::Warning("tutorial screen not found: " + tutorialName);
        return;
    }
    Engine::GameObject* screen = Engine::Resources::Instantiate(path, gameObject());
    auto* rect = Engine::UI::RectTransform::Of(screen);
    // Anchors in opposite corners with zero offsets stretch the screen over this layer.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    screen->transform()->SetLocalScale({1, 1, 1});
    // Runs after the layout because Init may place a row relative to its parent's rectangle. The
    // NPC starts hidden until the step's delay is over.
    screen->GetComponent<TutorialView>()->Init(tutorialName, true);
}

TutorialView* TutorialListView::ActiveBubbleView() const {
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
        const Engine::GameObject* child = gameObject()->GetChild(i);
        if (child->IsDestroyMarked() || !child->activeInHierarchy()) continue;
        auto* view = child->GetComponent<TutorialView>();
        // Screens with only a hand have no bubble and are passed over.
        if (view && view->NpcBubble) return view;
    }
    return nullptr;
}

Engine::GameObject* TutorialListView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("TutorialListView", parent);
    screen.root()->AddComponent<TutorialListView>();
    screen.DrawAt(kSortingOrder);
    return screen.root();
}

}  // namespace ZUV::Views
