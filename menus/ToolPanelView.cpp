/*
 * Runs the tool tab: a row of type buttons above a scrolling list of tool cells. Init is both the
 * opening call and the tab switch, since a tapped button calls it again with its own spot. Buttons
 * are made on the first call and cells on the first visit to their type; after that they are kept,
 * and Resubscribe shows or hides them. The base class's Close is extended to stop the cells from
 * listening while the panel is shut.
 */
#include "menus/ToolPanelView.h"

#include <algorithm>

#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Tool.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/HUDView.h"
#include "menus/ToolButtonElementView.h"
#include "menus/ToolElementView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "rules/ToolMenu.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr float kButtonRowHeight = 150;

}  // namespace

void ToolPanelView::Init(std::shared_ptr<Business::UserToolSpot> userToolSpot) {
    ClearDisposables();
    if (!_inited) {
        _inited = true;
        CreateButtons();
    } else {
        for (const auto& button : _buttonList)
            if (button) button->UpdateNewIcon();
    }
    _userToolSpot = std::move(userToolSpot);
    // With no spot the buttons are still built or refreshed, but the list and the selection stay
    // as they are.
    if (!_userToolSpot) return;
    // Looks for a cell of this type before making any. Going from pans to pots and back to pans
    // creates cells on the first two visits and reuses them on the third.
    const bool shown = std::ranges::any_of(_elementList, [this](const auto& element) {
        return element && element->UserTool()->Tool()->ToolType() == _userToolSpot->ToolType();
    });
    if (!shown) CreateElements(_userToolSpot->ToolType());
    for (const auto& button : _buttonList)
        if (button) button->UpdateSelectedState(_userToolSpot.get());
    // Goes to cells of other types as well, since this call is also what hides them and ends their
    // subscriptions.
    for (const auto& element : _elementList)
        if (element) element->Resubscribe(_userToolSpot.get());
    UpgradeMenuLayout::FitList(ElementGrid.Get(), kCellHeight, 1);
    UpgradeMenuLayout::ScrollToTop(ElementGrid.Get());
    // A pending check is dropped first, so quick switches between tabs do not pile up calls.
    CancelInvoke("DisableToolScrollRect");
    Invoke("DisableToolScrollRect", 0.1, [this] { DisableToolScrollRect(); });
    RefreshLanguage();
}

void ToolPanelView::CreateButtons() {
    for (const auto& spot : Services::ToolMenu::Spots(*UserService())) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ToolButtonElementView::kResourcePath, ButtonGrid.Get());
        object->SetName("ToolTypeButton" + spot->ToolType());
        auto* button = object->GetComponent<ToolButtonElementView>();
        button->Init(this, spot);
        _buttonList.emplace_back(button);
    }
}

void ToolPanelView::CreateElements(const std::string& toolType) {
    for (const auto& userTool : Services::ToolMenu::Tools(*UserService(), toolType)) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ToolElementView::kResourcePath, ElementGrid.Get());
        object->SetName("ToolElement" + std::to_string(userTool->ToolId()));
        auto* element = object->GetComponent<ToolElementView>();
        element->Init(userTool);
        _elementList.emplace_back(element);
    }
}

void ToolPanelView::UpdateNewIcon(const std::string& toolType) {
    const auto found = std::ranges::find_if(_buttonList, [&](const auto& button) {
        return button && button->UserToolSpot()->ToolType() == toolType;
    });
    // A type without a button is passed over silently.
    if (found != _buttonList.end()) (*found)->UpdateNewIcon();
}

void ToolPanelView::DisableToolScrollRect() {
    // Works both ways despite its name: the list is locked while the tutorial points at a tool and
    // scrolls again when this runs after that step.
    if (ToolScrollRect) ToolScrollRect->SetEnabled(!UserService()->IsTutorialStarted(Business::Tutorial::ToolElementArrow));
}

void ToolPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

void ToolPanelView::Close() {
    // The cells themselves stay in the list; the next Init with a spot subscribes the matching
    // ones again.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
    if (auto* manager = ViewManager(); manager && manager->HUDView) manager->HUDView->RefreshNewUpgradeNotice();
}

void ToolPanelView::OnCloseButtonClick() {
    BasePanelView::OnCloseButtonClick();
    // Leaving by the close button also brings up the kitchen menu, which Close by itself does not
    // do.
    if (auto* manager = ViewManager(); manager && manager->HUDView)
        manager->HUDView->ToggleMenu(HUDMenuType::Kitchen, true);
}

Engine::GameObject* ToolPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ToolPanelView", parent);
    auto* view = screen.root()->AddComponent<ToolPanelView>();
    Engine::GameObject* board = UpgradeMenuLayout::BuildTabBoard(screen, view);
    Engine::GameObject* buttons = screen.Placed("ButtonGrid", board, {0, 0});
    UpgradeMenuLayout::PinTop(buttons, 20);
    // The height is 150 - 20 = 130, that of a button cell. Six buttons of 150 with five gaps of 12
    // take 960 of the 990 width; a seventh would need 1122.
    Engine::UI::RectTransform::Of(buttons)->SetSizeDelta({990, kButtonRowHeight - 20});
    auto* row = buttons->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    view->ButtonGrid = buttons;
    view->ElementGrid = UpgradeMenuLayout::BuildScrollList(screen, board, kButtonRowHeight + 10, 20, 1, {});
    // The scroll component is looked up on the grid's parent, so the grid must stay directly under
    // the object that carries it.
    view->ToolScrollRect = view->ElementGrid->parent()->GetComponent<Engine::UI::ScrollRect>();
    return screen.root();
}

}  // namespace ZUV::Views
