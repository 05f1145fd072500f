/*
 * Lets the player choose recipe tags from a grid of cells and writes the choice straight into the
 * caller's list. The first Init creates one cell per tag, and later calls reuse them with a new
 * list. A tap travels from the cell to UpdateSelectedTag, which edits the list, and
 * RefreshElementList then redraws the cells from it. There is no separate confirm step: the search
 * button just closes the panel.
 */
#include "menus/SearchPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/Tag.h"
#include "menus/RecipeBookLayout.h"
#include "menus/SearchElementView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void SearchPanelView::Init(TagList& searchTagList) {
    // The cells are made once, so tags added to the dictionary after the first Init get no cell.
    if (!_inited) {
        _inited = true;
        for (const auto& tag : UserService()->TagDict().Values()) CreateElementView(tag);
    }
    // Must be set before RefreshElementList, which reads the selection through this pointer.
    _searchTagList = &searchTagList;
    RefreshElementList();
    RefreshLanguage();
}

void SearchPanelView::CreateElementView(const std::shared_ptr<Business::Tag>& tag) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(SearchElementView::kResourcePath, ElementGrid.Get());
    cell->SetName("SearchElement" + std::to_string(tag->TagId()));
    auto* element = cell->GetComponent<SearchElementView>();
    element->Init(this, tag);
    _elementList.emplace_back(element);
}

void SearchPanelView::UpdateSelectedTag(const std::shared_ptr<Business::Tag>& tag) {
    // Toggles the tag: with A and B chosen, a tap on A leaves B, and a tap on C then gives B, C.
    // The limit of two is not checked here; the cells enforce it with their cover.
    const auto found = std::ranges::find(*_searchTagList, tag);
    if (found != _searchTagList->end()) _searchTagList->erase(found);
    else _searchTagList->push_back(tag);
    RefreshElementList();
}

void SearchPanelView::RefreshElementList() {
    for (const auto& element : _elementList)
        if (element) element->UpdateButton(*_searchTagList);
}

void SearchPanelView::OnSearchButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
}

Engine::GameObject* SearchPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("SearchPanelView", parent);
    auto* view = screen.root()->AddComponent<SearchPanelView>();
    screen.DrawAt(kSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    Engine::GameObject* board = content->transform()->Find("Board")->gameObject();
    Engine::UI::RectTransform::Of(board)->SetSizeDelta({960, 1100});
    Engine::UI::RectTransform::Of(content->transform()->Find("CloseButton")->gameObject())->SetAnchoredPosition({430, 500});
    view->UITextList.emplace_back(screen.SizedLabel("SearchPanelTitleText", content, {0, 460}, 48, 700));
    Engine::GameObject* grid = screen.Placed("ElementGrid", content, {0, 20});
    // Fits five columns and four rows: 5 * 150 + 4 * 30 = 870 wide and 4 * 150 + 3 * 20 = 660
    // high.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({870, 660});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({150, 150});
    layout->SetSpacing({30, 20});
    layout->SetConstraintCount(5);
    view->ElementGrid = grid;
    Engine::UI::Button* search = RecipeBookLayout::BoundButton(screen, "SearchButton", content, "button_confirm", {0, -440},
                                                               [view] { view->OnSearchButtonClick(); });
    view->UITextList.emplace_back(screen.SizedLabel("SearchButtonText", search->gameObject(), {0, 0}, 40, 280));
    return screen.root();
}

}  // namespace ZUV::Views
