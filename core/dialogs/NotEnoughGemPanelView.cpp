/*
 * Offers store products that cover a lack of gems, in a two-column grid of cells. Init sets the
 * title, works out how many gems are missing and asks the user service for matching products.
 * ShowOffers fills the cells kept from earlier calls, creates more as needed and ends with a
 * language refresh.
 */
#include "core/dialogs/NotEnoughGemPanelView.h"

#include "core/dialogs/NotEnoughGemElementView.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UserServiceCalls.h"
#include "platform/Format.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

std::string UIText(const std::string& key) { return UserServiceCalls::GetUIText(key).value_or(std::string()); }

}  // namespace

void NotEnoughGemPanelView::Init(int gemCost) {
    if (TitleText) TitleText->SetText(Engine::Format(UIText("NotEnoughText"), UIText("GemsText")));
    const auto& service = UserService();
    // Without a service the empty list hides the cells left from an earlier call.
    if (!service) return ShowOffers({});
    // Cost minus gems held, for example 500 - 120 = 380. The balance is widened to 64 bits before
    // it is negated, so that even the lowest 32-bit value cannot overflow.
    const std::int32_t shortfall = Services::SaturatingAdd(gemCost, -std::int64_t{service->UserData()->UserGem()});
    ShowOffers(service->GetNotEnoughGemStoreProductList("Gem", shortfall));
}

void NotEnoughGemPanelView::ShowOffers(const std::vector<std::shared_ptr<Business::StoreProduct>>& offers) {
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (i < _elementList.size() && _elementList[i]) _elementList[i]->Init(offers[i]);
        else _elementList.emplace_back(CreateElementView(offers[i]));
    }
    // With three live cells and two offers, the first two are shown and the third is hidden for
    // later use.
    for (std::size_t i = 0; i < _elementList.size(); ++i)
        if (_elementList[i]) _elementList[i]->gameObject()->SetActive(i < offers.size());
    RefreshLanguage();
}

NotEnoughGemElementView* NotEnoughGemPanelView::CreateElementView(std::shared_ptr<Business::StoreProduct> storeProduct) {
    // The cell gets no position here, as the grid's layout group places its children.
    Engine::GameObject* cell = Engine::Resources::Instantiate(NotEnoughGemElementView::kResourcePath, ElementGrid.Get());
    auto* view = cell->GetComponent<NotEnoughGemElementView>();
    view->Init(std::move(storeProduct));
    return view;
}

void NotEnoughGemPanelView::RefreshLanguage() {
    // Hidden cells are refreshed too, before the base class does its part.
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* NotEnoughGemPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("NotEnoughGemPanelView", parent);
    auto* view = screen.root()->AddComponent<NotEnoughGemPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    view->TitleText = screen.Label("TitleText", content, {0, 250}, 52);
    Engine::GameObject* grid = Engine::UI::CreateUIObject("ElementGrid", content);
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({760, 440});
    Engine::UI::RectTransform::Of(grid)->SetAnchoredPosition({0, -40});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    // Two cells and the gap fill the grid's width exactly: 360 + 40 + 360 = 760.
    layout->SetCellSize({360, 440});
    layout->SetSpacing({40, 0});
    layout->SetConstraintCount(2);
    view->ElementGrid = grid;
    return screen.root();
}

}  // namespace ZUV::Views
