/*
 * Fills a scrolling popup with one cell per entry of the user's tool dictionary and ties the cells
 * to one tool spot. Build lays out the empty popup and stores the title and the grid that Init
 * later writes to. The first Init creates the cells; every Init then passes the current spot to
 * them, sets the title and scrolls back to the top. Close and RefreshLanguage reach the cells
 * before they run the base panel's part.
 */
#include "kitchen/SelectToolPanelView.h"

#include <algorithm>

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/Tool.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "kitchen/SelectToolElementView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void SelectToolPanelView::Init(std::shared_ptr<Business::UserToolSpot> userToolSpot, int ingredientRarity) {
    _userToolSpot = std::move(userToolSpot);
    // Cells are created on the first call only and reused afterwards, so a later call with another
    // spot changes what they show, not how many there are.
    if (!_inited) CreateElements();
    _inited = true;
    for (const auto& element : _elementList)
        if (element) element->UpdateLayout(_userToolSpot, ingredientRarity);
    if (TitleText && _userToolSpot) TitleText->SetText(Engine::Format("Select {0}", _userToolSpot->ToolType()));
    if (auto* list = gameObject()->GetComponentInChildren<Engine::UI::VerticalLayoutGroup>()) {
        // Scrolls back to the top: Build pins the list's top edge to the viewport's, so y 0 is the
        // start of the list. The x is kept.
        auto* rect = Engine::UI::RectTransform::Of(list->gameObject());
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    // Comes after the creation so that new cells are refreshed as well.
    RefreshLanguage();
}

void SelectToolPanelView::CreateElements() {
    auto tools = UserService()->UserToolDict().Values();
    // Rows without a tool count as order 0, and the stable sort keeps rows of equal order as the
    // dictionary gave them. Orders 2, none, 1 come out as none, 1, 2.
    std::ranges::stable_sort(tools, std::ranges::less{}, [](const auto& row) { return row->Tool() ? row->Tool()->Order() : 0; });
    for (const auto& userTool : tools) {
        Engine::GameObject* cell = Engine::Resources::Instantiate(SelectToolElementView::kResourcePath, ElementGrid.Get());
        cell->SetName("Tool" + std::to_string(userTool->ToolId()));
        auto* element = cell->GetComponent<SelectToolElementView>();
        element->Init(userTool);
        _elementList.emplace_back(element);
    }
}

void SelectToolPanelView::Close() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

void SelectToolPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* SelectToolPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("SelectToolPanelView", parent);
    auto* view = screen.root()->AddComponent<SelectToolPanelView>();
    screen.DrawAt(kSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    // The popup content must have children named "Board" and "CloseButton", as both lookups are
    // used unchecked.
    Engine::UI::RectTransform::Of(content->transform()->Find("Board")->gameObject())->SetSizeDelta({980, 1300});
    Engine::UI::RectTransform::Of(content->transform()->Find("CloseButton")->gameObject())->SetAnchoredPosition({440, 600});
    view->TitleText = screen.SizedLabel("TitleText", content, {0, 560}, 48, 760);
    Engine::GameObject* scroll = screen.Placed("ScrollView", content, {0, -60});
    Engine::UI::RectTransform::Of(scroll)->SetSizeDelta({920, 1100});
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* list = screen.Placed("ElementGrid", scroll, {0, 0});
    auto* listRect = Engine::UI::RectTransform::Of(list);
    // Anchors and pivot at the top centre make the list hang down from the viewport's top edge,
    // which the reset in Init relies on.
    listRect->SetAnchorMin({0.5f, 1});
    listRect->SetAnchorMax({0.5f, 1});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({900, 1100});
    list->AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(20);
    auto* scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->SetContent(listRect);
    scrollRect->SetHorizontal(false);
    view->ElementGrid = list;
    return screen.root();
}

}  // namespace ZUV::Views
