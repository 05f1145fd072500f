/*
 * Fills a scroll list with one cell per booster and reuses those cells each time the panel is
 * opened. Build makes the empty list, and the first Init creates the cells. Later calls to Init
 * only resubscribe them, because Close has cleared their disposables. After either path Init puts
 * the locked cells last, scrolls to the top and refreshes the texts.
 */
#include "menus/BoosterPanelView.h"

#include <algorithm>

#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Booster.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "menus/BoosterElementView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void BoosterPanelView::Init() {
    if (!_inited) {
        _inited = true;
        CreateElements();
    } else {
        // The cells outlive Close, so reopening the panel must restore what ClearDisposables
        // dropped instead of creating a second set.
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    // Repeated on every Init, since the diner level may have risen since the last one.
    MoveLockedElementsLast();
    UpgradeMenuLayout::ScrollToTop(ElementGrid.Get());
    RefreshLanguage();
}

void BoosterPanelView::CreateElements() {
    auto boosters = UserService()->BoosterList();
    // Boosters with an equal Order stay in the sequence BoosterList gave them.
    std::ranges::stable_sort(boosters, {}, [](const auto& booster) { return booster->Order(); });
    for (const auto& booster : boosters) {
        Engine::GameObject* object = Engine::Resources::Instantiate(BoosterElementView::kResourcePath, ElementGrid.Get());
        object->SetName("BoosterElement" + std::to_string(booster->BoosterId()));
        auto* element = object->GetComponent<BoosterElementView>();
        element->Init(booster);
        _elementList.emplace_back(element);
    }
    UpgradeMenuLayout::FitList(ElementGrid.Get(), kCellHeight, 1);
}

// Locked boosters go to the end in rising unlock level; the others keep their order.
void BoosterPanelView::MoveLockedElementsLast() {
    // Sorting a copy leaves _elementList in creation order. Each locked cell moved to the end
    // lands behind the one moved before it: at diner level 4, boosters that unlock at 9 and 6 end
    // up as 6, then 9.
    auto byLevel = _elementList;
    std::ranges::stable_sort(byLevel, {}, [](const auto& element) { return element->Booster()->UnlockDinerLevel(); });
    const int dinerLevel = UserService()->UserData()->DinerLevel();
    for (const auto& element : byLevel)
        if (element->Booster()->UnlockDinerLevel() > dinerLevel) element->gameObject()->SetAsLastSibling();
}

void BoosterPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

void BoosterPanelView::Close() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

void BoosterPanelView::OnCloseButtonClick() {
    BasePanelView::OnCloseButtonClick();
    if (auto* manager = ViewManager(); manager && manager->HUDView)
        manager->HUDView->ToggleMenu(HUDMenuType::Kitchen, true);
}

Engine::GameObject* BoosterPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("BoosterPanelView", parent);
    auto* view = screen.root()->AddComponent<BoosterPanelView>();
    Engine::GameObject* board = UpgradeMenuLayout::BuildTabBoard(screen, view);
    // Init needs this grid: it is the parent of the cells and the object that is scrolled.
    view->ElementGrid = UpgradeMenuLayout::BuildScrollList(screen, board, 20, 20, 1, {});
    return screen.root();
}

}  // namespace ZUV::Views
