/*
 * Fills one event cell of the cookbook index and opens that event's recipes when it is tapped.
 * Init stores the event id, on which the name, the count and the tap all depend. The progress is
 * not kept anywhere: Resubscribe counts the player's recipes anew each time.
 */
#include "events/RecipeIndexEventElementView.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/Recipe.h"
#include "data/business/UserRecipe.h"
#include "events/EventLayout.h"
#include "menus/RecipePanelView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void RecipeIndexEventElementView::Init(int eventId) {
    _eventId = eventId;
    // Only Init sets the icon, so switching the cell to another event takes a new Init, not just
    // Resubscribe.
    SetNativeSprite(ViewManager(), EventIcon.Get(), "icon_event_" + std::to_string(eventId));
    Resubscribe();
}

void RecipeIndexEventElementView::Resubscribe() {
    const auto& service = UserService();
    EventNameText->SetText(service->GetOtherText("EventName", _eventId));
    int unlocked = 0;
    int total = 0;
    for (const auto& userRecipe : service->UserRecipeDict().Values()) {
        // Recipes without data are skipped before their event id is asked for, and they count in
        // neither number.
        if (!userRecipe->Recipe() || userRecipe->Recipe()->EventId() != _eventId) continue;
        ++total;
        if (userRecipe->IsUnlocked()) ++unlocked;
    }
    EventRecipeProgressText->SetText(std::to_string(unlocked) + "/" + std::to_string(total));
    EventRecipeProgressText->gameObject()->SetActive(true);
    // With 2 of 5 unlocked the cell shows "2/5"; with none, "0/5" is written but the cell is
    // hidden. A later call can bring it back.
    gameObject()->SetActive(unlocked > 0);
}

void RecipeIndexEventElementView::OnSelectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    RecipePanelView::OpenFromIndex(ViewManager(), "", _eventId);
}

Engine::GameObject* RecipeIndexEventElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RecipeIndexEventElementView", parent);
    auto* view = screen.root()->AddComponent<RecipeIndexEventElementView>();
    screen.MakeCell({900, 160});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    Engine::UI::Button* select = screen.Button("SelectButton", content, "event_index_cell", {0, 0});
    // The handler reads the event id at the moment of the tap, so it can be connected here before
    // Init has run.
    select->onClick.Subscribe([view] { view->OnSelectButtonClick(); });
    view->EventIcon = EventLayout::Decor(screen, "EventIcon", content, "icon_event_1", {-360, 0});
    view->EventNameText = screen.SizedLabel("EventNameText", content, {-20, 0}, 40, 500);
    view->EventRecipeProgressText = screen.SizedLabel("EventRecipeProgressText", content, {340, 0}, 40, 160);
    return screen.root();
}

}  // namespace ZUV::Views
