/*
 * Builds one row of the cook panel: a title, a background and a grid with a cell for each stored
 * ingredient of the row's type. Init must run first, since it sets the ingredient that the other
 * methods dereference, creates the cells and ends in Resubscribe. Resubscribe can then be
 * repeated: it drops the old subscriptions, redraws title, frame and visibility, and works out the
 * tap block from the two ingredients chosen in the panel. The panel reads the row's active state
 * afterwards to size its list.
 */
#include "kitchen/GachaRecipeIngredientRowView.h"

#include <algorithm>

#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/UserIngredient.h"
#include "kitchen/GachaRecipeIngredientElementView.h"
#include "core/views/UISprite.h"
#include "kitchen/GachaRecipePanelView.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void GachaRecipeIngredientRowView::Init(const std::string& ingredientType) {
    if (ViewManager()) _parent = ViewManager()->GachaRecipePanelView;
    // The panel's CreateRows makes a row just for types where this lookup succeeds, because
    // Resubscribe uses the result without a null test.
    _ingredient = UserService()->GetIngredient(ingredientType, 1);
    for (const auto& userIngredient : UserService()->UserIngredientList())
        if (userIngredient->Ingredient() && userIngredient->Ingredient()->IngredientType() == ingredientType)
            _elementList.emplace_back(CreateElementView(userIngredient));
    Resubscribe();
}

void GachaRecipeIngredientRowView::Resubscribe() {
    ClearDisposables();
    const auto& service = UserService();
    const std::string typeText = service->GetUIText(_ingredient->IngredientType() + "Text");
    if (_ingredient->EventId() <= 0) {
        IngredientTypeText->SetText("<color=#ffffff>" + typeText + "</color>");
        SetUISprite(ViewManager(), Background.Get(), "button_brown_bg");
        gameObject()->SetActive(true);
    } else {
        // An event row shows while at least one cell has a quantity above zero: quantities 0, 0, 2
        // show it, while 0, 0 or an empty list hide it, since any_of over nothing is false.
        gameObject()->SetActive(std::ranges::any_of(_elementList, [](const auto& element) {
            return element && element->UserIngredient()->Quantity() > 0;
        }));
        IngredientTypeText->SetText(service->GetOtherText("EventTitleText", _ingredient->EventId()) + " " + typeText);
        SetUISprite(ViewManager(), Background.Get(), "event_cook_ingredient_bg");
    }
    NoEventFrame->SetActive(_ingredient->EventId() <= 0);
    EventIcon->SetActive(_ingredient->EventId() > 0);
    SelectBlock->SetActive(IsSelectBlocked());
    for (const auto& element : _elementList)
        if (element) element->Resubscribe();
}

bool GachaRecipeIngredientRowView::HasEventConflict() const {
    // A row outside any event conflicts with nothing. For a row of event 7, a chosen ingredient of
    // event 9 conflicts, while one of event 7 or event 0 does not.
    if (_ingredient->EventId() <= 0 || !_parent) return false;
    const auto otherEvent = [this](const std::shared_ptr<Business::Ingredient>& chosen) {
        return chosen && chosen->EventId() > 0 && chosen->EventId() != _ingredient->EventId();
    };
    return otherEvent(_parent->Ingredient1()) || otherEvent(_parent->Ingredient2());
}

bool GachaRecipeIngredientRowView::IsSelectBlocked() const {
    if (HasEventConflict()) return true;
    // While a slot is free, no type is blocked here. Once both are filled, just the rows of the
    // two chosen types stay open, so a choice can be swapped or cleared: with types A and B
    // chosen, row C is blocked.
    if (!_parent || !_parent->Ingredient1() || !_parent->Ingredient2()) return false;
    const std::string& type = _ingredient->IngredientType();
    return type != _parent->Ingredient1()->IngredientType() && type != _parent->Ingredient2()->IngredientType();
}

GachaRecipeIngredientElementView* GachaRecipeIngredientRowView::CreateElementView(
    std::shared_ptr<Business::UserIngredient> userIngredient) {
    Engine::GameObject* cell =
        Engine::Resources::Instantiate(GachaRecipeIngredientElementView::kResourcePath, ElementGrid.Get());
    // The id is read before the pointer is moved into the element below, which leaves this one
    // empty.
    cell->SetName("Ingredient" + std::to_string(userIngredient->IngredientId()));
    auto* element = cell->GetComponent<GachaRecipeIngredientElementView>();
    element->Init(std::move(userIngredient));
    return element;
}

void GachaRecipeIngredientRowView::ClearDisposables() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BaseElementView::ClearDisposables();
}

Engine::GameObject* GachaRecipeIngredientRowView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("GachaRecipeIngredientRowView", parent);
    auto* view = screen.root()->AddComponent<GachaRecipeIngredientRowView>();
    // The height of 270 must agree with kRowHeight in the panel, which multiplies it by the number
    // of shown rows.
    screen.MakeCell({1000, 270});
    view->Background = screen.Picture("Background", screen.root(), "button_brown_bg", {0, 0});
    view->NoEventFrame = screen.Picture("NoEventFrame", screen.root(), "cook_row_frame", {0, 131})->gameObject();
    view->EventIcon = screen.Picture("EventIcon", screen.root(), "icon_event_1", {-450, 100})->gameObject();
    view->IngredientTypeText = screen.SizedLabel("IngredientTypeText", screen.root(), {0, 100}, 36, 800);
    Engine::GameObject* grid = screen.Placed("ElementGrid", screen.root(), {0, -30});
    // Five cells of 180 and four gaps of 10 make 5 * 180 + 4 * 10 = 940, the width given here.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({940, 180});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({180, 180});
    layout->SetSpacing({10, 0});
    layout->SetConstraintCount(5);
    view->ElementGrid = grid;
    // Stops the taps meant for the row's ingredients while the row cannot be picked from.
    view->SelectBlock = screen.Cover("SelectBlock", screen.root(), {0, 0}, {1000, 270},
                                                 {0.1f, 0.1f, 0.1f, 0.55f}, true);
    return screen.root();
}

}  // namespace ZUV::Views
