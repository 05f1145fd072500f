/*
 * Draws one selectable tool spot and reports the player's choice to the panel that owns it. Build
 * creates the cell and wires its two buttons, Init stores the panel, and UpdateToolSpot binds the
 * cell to a spot and fills in its texts. From then on a change of the spot's Tool property comes
 * in through OnToolChanged, which refreshes the texts and selects the spot in the panel. A click
 * does not paint the highlight itself: it passes the spot to the panel, and UpdateSelectedState
 * sets the highlight when it is called with the selected spot.
 */
#include "kitchen/GachaRecipeToolElementView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/Tool.h"
#include "data/business/UserToolSpot.h"
#include "core/views/UISprite.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/SelectToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Skeleton tints: white when a tool of the spot's type is available, half grey when none is.
constexpr Engine::Color kFree{1, 1, 1, 1};
constexpr Engine::Color kBusy{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The panel may be null: the click handlers and OnToolChanged test it before they use it.
void GachaRecipeToolElementView::Init(GachaRecipePanelView* parent) {
    _parent = parent;
    gameObject()->SetActive(false);
}

// Can be called again to move the cell to another spot. The old subscription is dropped first, so
// a hidden or rebound cell no longer reacts to the spot it showed before.
void GachaRecipeToolElementView::UpdateToolSpot(std::shared_ptr<Business::UserToolSpot> userToolSpot) {
    ClearDisposables();
    gameObject()->SetActive(userToolSpot != nullptr);
    if (!userToolSpot) return;
    _userToolSpot = std::move(userToolSpot);
    // A later tool change passes true and selects this spot in the panel. The direct call below
    // passes false, so filling a row of cells does not move the selection.
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userToolSpot, "Tool", [this] { OnToolChanged(true); }));
    OnToolChanged(false);
    const auto& service = UserService();
    // Read only here and kept for OnSelectButtonClick, so a change in availability reaches the
    // cell with the next UpdateToolSpot, not with OnToolChanged.
    _hasAvailableTool = service->HasAvailableTool(_userToolSpot->ToolType());
    NotAvailableBlock->SetActive(!_hasAvailableTool);
    if (auto* skeleton = ToolAnimator->gameObject()->GetComponent<Engine::SkeletonGraphic>())
        skeleton->SetColor(_hasAvailableTool ? kFree : kBusy);
    ToolTypeText->SetText(service->GetUIText(_userToolSpot->ToolType() + "Text"));
    RefreshLanguage();
}

// Needs a bound spot. A spot without a tool keeps the animation it had, while the texts are set
// again in either case.
void GachaRecipeToolElementView::OnToolChanged(bool updateSelected) {
    const auto& service = UserService();
    if (const auto& tool = _userToolSpot->Tool()) ToolAnimator->Init(*tool, "UIIdle", true);
    ToolText->SetText(service->GetOtherText("ToolName", _userToolSpot->ToolId()));
    const auto userTool = service->GetUserTool(_userToolSpot->ToolId());
    // The time comes from the player's own tool; without one the text is emptied, so the time of
    // the previous tool does not stay on screen.
    TimeText->SetText(userTool ? Converters::UnitTimerText(service->GetUserToolGachaTime(*userTool), true, 2)
                               : std::string());
    NewIcon->SetActive(service->HasNewUnlockedTool(_userToolSpot->ToolType()));
    if (updateSelected && _parent) _parent->SelectUserToolSpot(_userToolSpot);
}

void GachaRecipeToolElementView::UpdateSelectedState(const std::shared_ptr<Business::UserToolSpot>& userToolSpot) {
    // Spots are compared by pointer, so an equal copy does not count as selected. Null deselects
    // the cell.
    _selected = userToolSpot && userToolSpot == _userToolSpot;
    SetUISprite(ViewManager(), SelectButtonBackground.Get(),
                                   _selected ? "cook_button_tool_green" : "cook_button_tool");
    SelectedContainer->SetActive(_selected);
}

void GachaRecipeToolElementView::OnSelectButtonClick() {
    // A second click on the selected cell ends here too, without a sound.
    if (!_hasAvailableTool || _selected || !_parent) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    _parent->SelectUserToolSpot(_userToolSpot);
}

// Does not test _hasAvailableTool, so the tool can still be changed on a spot whose own type has
// none available.
void GachaRecipeToolElementView::OnSelectToolButtonClick() {
    auto* manager = ViewManager();
    if (!manager || !manager->SelectToolPanelView || !_userToolSpot) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The selection panel gets the rarity of the first ingredient, or 0 when there is no panel or
    // no ingredient yet.
    const auto& first = _parent ? _parent->Ingredient1() : nullptr;
    manager->SelectToolPanelView->Show(true);
    manager->SelectToolPanelView->Init(_userToolSpot, first ? first->Rarity() : 0);
}

Engine::GameObject* GachaRecipeToolElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("GachaRecipeToolElementView", parent);
    auto* view = screen.root()->AddComponent<GachaRecipeToolElementView>();
    screen.MakeCell({320, 400});
    Engine::UI::Button* select = screen.Button("SelectButton", screen.root(), "cook_button_tool", {0, 0});
    select->onClick.Subscribe([view] { view->OnSelectButtonClick(); });
    // What belongs to the select button hangs under its face; the change button is a child of the
    // root, outside the cover.
    Engine::GameObject* face = select->gameObject();
    view->SelectButtonBackground = face->GetComponent<Engine::UI::Image>();
    view->ToolTypeText = screen.SizedLabel("ToolTypeText", face, {0, 160}, 36, 290);
    Engine::GameObject* skeleton = screen.Placed("ToolAnimator", face, {0, 50});
    // Must sit on the same object as the ToolAnimator, because UpdateToolSpot looks the skeleton
    // up there to tint it.
    skeleton->AddComponent<Engine::SkeletonGraphic>();
    view->ToolAnimator = skeleton->AddComponent<::ToolAnimator>();
    view->NewIcon = screen.Picture("NewIcon", face, "icon_new", {120, 165})->gameObject();
    view->ToolText = screen.SizedLabel("ToolText", face, {0, -50}, 30, 290);
    view->TimeText = screen.SizedLabel("TimeText", face, {0, -100}, 30, 290);
    view->SelectedContainer = screen.Picture("SelectedContainer", face, "cook_tool_selected", {120, -70})->gameObject();
    view->NotAvailableBlock = screen.Cover("NotAvailableBlock", face, {0, 0}, {320, 400},
                                                       {0.2f, 0.2f, 0.2f, 0.5f}, false);
    // Only the fixed captions go into UITextList; the labels that depend on the spot are written
    // by UpdateToolSpot and OnToolChanged.
    view->UITextList.emplace_back(
        screen.SizedLabel("GachaRecipeToolBusyText", view->NotAvailableBlock.Get(), {0, 0}, 34, 290));
    Engine::UI::Button* change = screen.Button("SelectToolButton", screen.root(), "button_change_tool", {0, -155});
    change->onClick.Subscribe([view] { view->OnSelectToolButtonClick(); });
    view->UITextList.emplace_back(
        screen.SizedLabel("GachaRecipeChangeToolText", change->gameObject(), {0, 0}, 28, 200));
    return screen.root();
}

}  // namespace ZUV::Views
