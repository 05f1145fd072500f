/*
 * Draws one cell of the storage grid and keeps it in step with the user's row for that ingredient.
 * Build puts the widgets together, Init binds the cell to a row, and Resubscribe listens for
 * changes of the quantity. A tap on the remove button changes nothing here: it passes the shared
 * row to the storage panel, which asks for confirmation.
 */
#include "menus/IngredientElementView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/UserIngredient.h"
#include "menus/IngredientPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

// The row and its ingredient must both exist, since they are dereferenced untested; the storage
// panel drops rows without an ingredient before it gets here.
void IngredientElementView::Init(std::shared_ptr<Business::UserIngredient> userIngredient) {
    _userIngredient = std::move(userIngredient);
    const auto& ingredient = *_userIngredient->Ingredient();
    SetUISprite(ViewManager(), IngredientIcon.Get(), ingredient.Icon());
    // Only an ingredient with an event id above 0 can be removed; with id 0 the button stays
    // hidden.
    RemoveButton->SetActive(ingredient.EventId() > 0);
    Resubscribe();
}

// Runs from Init and again at each reopening of the panel, whose Close clears this subscription.
// Clearing first keeps repeated calls from stacking callbacks.
void IngredientElementView::Resubscribe() {
    ClearDisposables();
    if (auto* manager = ViewManager()) manager->UpdateRarityText(RarityText.Get(), _userIngredient->Ingredient()->Rarity());
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userIngredient, "Quantity", [this] { OnQuantityChanged(); }));
    // Picks up what changed while nothing was subscribed.
    OnQuantityChanged();
}

void IngredientElementView::OnQuantityChanged() {
    QuantityText->SetText(std::to_string(_userIngredient->Quantity()));
    // The subscription outlives the hiding, so a change from 0 to 3 shows the cell again.
    gameObject()->SetActive(_userIngredient->Quantity() > 0);
}

void IngredientElementView::OnRemoveButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (auto* manager = ViewManager(); manager && manager->IngredientPanelView)
        manager->IngredientPanelView->OpenRemoveContainer(_userIngredient);
}

Engine::GameObject* IngredientElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("IngredientElementView", parent);
    auto* view = screen.root()->AddComponent<IngredientElementView>();
    screen.MakeCell({IngredientPanelView::kCellSize, IngredientPanelView::kCellSize});
    Engine::UI::Image* board = screen.root()->AddComponent<Engine::UI::Image>();
    UpgradeMenuLayout::SetSprite(board, "ingredient_cell");
    board->SetRaycastTarget(false);
    view->IngredientIcon = screen.Picture("IngredientIcon", screen.root(), "ingredient_beef", {0, 30});
    view->IngredientIcon->SetRaycastTarget(false);
    view->RarityText = UpgradeMenuLayout::RarityLabel(screen, "RarityText", screen.root(), {0, -65}, 240);
    view->QuantityText = UpgradeMenuLayout::TextBlock(screen, "QuantityText", screen.root(), {0, -110}, 34, 270, 1);
    Engine::UI::Button* remove = screen.Button("RemoveButton", screen.root(), "button_remove", {110, 110});
    remove->onClick.Subscribe([view] { view->OnRemoveButtonClick(); });
    view->RemoveButton = remove->gameObject();
    return screen.root();
}

}  // namespace ZUV::Views
