/*
 * Shows one of the player's tools as a cell in the tool selection list and equips it on a click.
 * Init binds the tool and must come before UpdateLayout, which takes the tool spot being filled
 * and decides whether the cell shows and whether its tool is free. A click assigns the tool,
 * closes the selection panel and passes the remembered spot to the recipe panel.
 */
#include "kitchen/SelectToolElementView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Tool.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "core/views/UISprite.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/SelectToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void SelectToolElementView::Init(std::shared_ptr<Business::UserTool> userTool) {
    UpdateScrollView();
    _userTool = std::move(userTool);
    const auto& service = UserService();
    // The texts need only the tool's id, but the icon needs its definition; without one the icon
    // stays as it was.
    if (const auto& tool = _userTool->Tool()) SetUISprite(ViewManager(), ToolIcon.Get(), tool->Icon());
    ToolNameText->SetText(service->GetOtherText("ToolName", _userTool->ToolId()));
    ToolDescriptionText->SetText(service->GetOtherText("ToolDescription", _userTool->ToolId()));
    SubscribeIsNew();
}

// Clearing first keeps one subscription however often this is called. The direct call at the end
// sets the mark for the present value, without waiting for a change.
void SelectToolElementView::SubscribeIsNew() {
    ClearDisposables();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userTool, "IsNew", [this] { OnIsNewChanged(); }));
    OnIsNewChanged();
}

void SelectToolElementView::OnIsNewChanged() {
    const auto& tool = _userTool->Tool();
    // A new tool is marked only once the diner has reached its level: with an unlock level of 5,
    // the mark is hidden at 4 and shown at 5. Only IsNew is watched, so a level gained in the
    // meantime shows at the next SubscribeIsNew.
    NewIcon->SetActive(_userTool->IsNew() && tool && UserService()->UserData()->DinerLevel() >= tool->UnlockDinerLevel());
}

void SelectToolElementView::UpdateLayout(std::shared_ptr<Business::UserToolSpot> userToolSpot, int /*ingredientRarity*/) {
    // Without a spot there is no type to compare with, so the cell keeps its previous state.
    if (!userToolSpot) return;
    // Closing ended the subscription of the last opening, and the mark may have changed since.
    SubscribeIsNew();
    _userToolSpot = std::move(userToolSpot);
    const auto& tool = _userTool->Tool();
    // Cells of locked tools and of other tool types are hidden, so one list can serve every type
    // of spot.
    gameObject()->SetActive(_userTool->IsUnlocked() && tool && tool->ToolType() == _userToolSpot->ToolType());
    // A tool counts as in use if any cook spot holds its id, not just the spot being filled.
    const bool busy = std::ranges::any_of(UserService()->UserCookSpotList(), [this](const auto& cookSpot) {
        return cookSpot->ToolId() == _userTool->ToolId();
    });
    // Exactly one of the two shows, which lets Build put them at the same position.
    NotAvailableContainer->SetActive(busy);
    SelectButton->gameObject()->SetActive(!busy);
}

// The tool is assigned before the recipe panel is told to select the spot, so the assignment is
// already made when that panel reacts. Without a view manager the tool is still assigned, and no
// panel is touched.
void SelectToolElementView::OnSelectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    UserService()->AssignUserTool(*_userTool);
    auto* manager = ViewManager();
    if (!manager) return;
    if (manager->SelectToolPanelView) manager->SelectToolPanelView->Close();
    // The spot comes from the last UpdateLayout, so that must have run with a valid spot before a
    // click.
    if (manager->GachaRecipePanelView) manager->GachaRecipePanelView->SelectUserToolSpot(_userToolSpot);
}

Engine::GameObject* SelectToolElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("SelectToolElementView", parent);
    auto* view = screen.root()->AddComponent<SelectToolElementView>();
    screen.MakeCell({900, 200});
    // The cell's content is its first child, which the scroll view's culling switches.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    screen.Picture("Board", content, "select_tool_board", {0, 0});
    view->ToolIcon = screen.Picture("ToolIcon", content, "tool_pan_1", {-350, 0});
    view->ToolNameText = screen.SizedLabel("ToolNameText", content, {-40, 45}, 38, 440);
    view->ToolDescriptionText = ScreenBuilder::Lines(screen.SizedLabel("ToolDescriptionText", content, {-40, -35}, 26, 440), 2);
    view->NewIcon = screen.Picture("NewIcon", content, "icon_new", {-410, 70})->gameObject();
    Engine::UI::Button* select = screen.Button("SelectButton", content, "button_confirm", {300, 0});
    select->onClick.Subscribe([view] { view->OnSelectButtonClick(); });
    view->SelectButton = select;
    // The two fixed labels go into UITextList, while the tool's name and description are set by
    // Init from the tool's id.
    view->UITextList.emplace_back(
        screen.SizedLabel("SelectToolEquipText", select->gameObject(), {0, 0}, 36, 280));
    view->NotAvailableContainer = screen.Placed("NotAvailableContainer", content, {300, 0});
    view->UITextList.emplace_back(screen.SizedLabel("SelectToolInUseText",
                                                                view->NotAvailableContainer.Get(), {0, 0}, 34, 280));
    return screen.root();
}

}  // namespace ZUV::Views
