/*
 * Draws one ingredient cell of the recipe panel and decides whether it may be picked. The chosen
 * pair is held by the parent panel: Resubscribe compares it with this cell's ingredient, and
 * OnQuantityChanged turns the result, the quantity and the rarities into a background and a block.
 * A tap on an unblocked cell goes back to the panel through SelectIngredient. Init must run first,
 * as it sets the ingredient the other methods use.
 */
#include "kitchen/GachaRecipeIngredientElementView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/UserIngredient.h"
#include "core/views/UISprite.h"
#include "kitchen/GachaRecipePanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

// Compares ids, so two separate objects for one ingredient still match. An empty slot in the panel
// matches nothing.
bool SameIngredient(const std::shared_ptr<Business::Ingredient>& chosen, const Business::Ingredient& ingredient) {
    return chosen && chosen->IngredientId() == ingredient.IngredientId();
}

}  // namespace

void GachaRecipeIngredientElementView::Init(std::shared_ptr<Business::UserIngredient> userIngredient) {
    _userIngredient = std::move(userIngredient);
    // The panel has to be known before Resubscribe, which reads its two chosen ingredients.
    if (ViewManager()) _parent = ViewManager()->GachaRecipePanelView;
    SetUISprite(ViewManager(), IngredientIcon.Get(), _userIngredient->Ingredient()->Icon());
    Resubscribe();
}

void GachaRecipeIngredientElementView::Resubscribe() {
    // Clearing first lets this run again and again on the same cell without piling up Quantity
    // subscriptions.
    ClearDisposables();
    const Business::Ingredient& ingredient = *_userIngredient->Ingredient();
    if (ViewManager()) ViewManager()->UpdateRarityText(RarityText.Get(), ingredient.Rarity());
    _isSelected = _parent && (SameIngredient(_parent->Ingredient1(), ingredient) ||
                              SameIngredient(_parent->Ingredient2(), ingredient));
    if (QuantityText) QuantityText->SetText("x" + std::to_string(_userIngredient->Quantity()));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userIngredient, "Quantity", [this] { OnQuantityChanged(); }));
    // Called by hand once, because the subscription reports later changes and the cell needs its
    // look now.
    OnQuantityChanged();
}

void GachaRecipeIngredientElementView::OnQuantityChanged() {
    if (_isSelected) {
        SetUISprite(ViewManager(), ButtonBackground.Get(), "button_brown_select");
        return;
    }
    SetUISprite(ViewManager(), ButtonBackground.Get(), "button_brown_frame");
    // With none left the button is disabled, the count hidden and the cell blocked, whatever the
    // panel has chosen.
    const bool owned = _userIngredient->Quantity() > 0;
    IngredientButton->SetInteractable(owned);
    QuantityContainer->SetActive(owned);
    if (!owned) {
        IngredientBlock->SetActive(true);
        return;
    }
    // The conditional makes a temporary pointer, which the reference keeps alive until the method
    // ends.
    const auto& first = _parent ? _parent->Ingredient1() : nullptr;
    const auto& second = _parent ? _parent->Ingredient2() : nullptr;
    bool blocked = false;
    if (first && second) blocked = true;  // only the two chosen ones stay open, and this is neither
    else if (first || second) blocked = _userIngredient->Ingredient()->Rarity() != (first ? first : second)->Rarity();
    IngredientBlock->SetActive(blocked);
}

void GachaRecipeIngredientElementView::OnSelectIngredientButtonClick() {
    if (auto* sound = SoundManager()) sound->Play("SFX_select_ingredient");
    // The block's visibility is itself the rule for picking, so no second check of quantity or
    // rarity is made here.
    if (IngredientBlock->activeSelf() || !_parent) return;
    _parent->SelectIngredient(_userIngredient);
}

Engine::GameObject* GachaRecipeIngredientElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("GachaRecipeIngredientElementView", parent);
    auto* view = screen.root()->AddComponent<GachaRecipeIngredientElementView>();
    screen.MakeCell({180, 180});
    Engine::UI::Button* button = screen.Button("IngredientButton", screen.root(), "button_brown_frame", {0, 0});
    button->onClick.Subscribe([view] { view->OnSelectIngredientButtonClick(); });
    view->IngredientButton = button;
    view->ButtonBackground = button->gameObject()->GetComponent<Engine::UI::Image>();
    view->IngredientIcon = screen.Picture("IngredientIcon", button->gameObject(), "ingredient_beef", {-10, 12});
    view->IngredientIcon->SetRaycastTarget(false);
    view->RarityText = screen.SizedLabel("RarityText", button->gameObject(), {0, -58}, 26, 160);
    Engine::GameObject* quantity = screen.Placed("QuantityContainer", button->gameObject(), {62, 0});
    view->QuantityContainer = quantity;
    view->QuantityText = screen.SizedLabel("QuantityText", quantity, {0, 0}, 24, 44);
    // Lets taps through: a blocked ingredient still answers with its sound.
    view->IngredientBlock = screen.Cover("IngredientBlock", button->gameObject(), {0, 0}, {170, 170},
                                                     {0.2f, 0.2f, 0.2f, 0.6f}, false);
    return screen.root();
}

}  // namespace ZUV::Views
