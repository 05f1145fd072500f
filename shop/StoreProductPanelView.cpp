/*
 * Runs the store panel from its widget tree to its closing. The first Init creates one cell for
 * each store product and bundle; later calls reuse those cells and just refresh their texts and
 * visibility. The show-all button overrides the screen filter until the next Init applies it
 * again. Init and Close also tell the view manager that the panel has been shown or closed.
 */
#include "shop/StoreProductPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "data/business/StoreProduct.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferPanelLayout.h"
#include "shop/StoreProductBundleElementView.h"
#include "shop/StoreProductElementView.h"

namespace ZUV::Views {

namespace {

// Collects the products whose store type equals the given text exactly; no match gives an empty
// list.
Services::ContentList<Business::StoreProduct> ProductsOfType(Services::UserService& service, const std::string& type) {
    Services::ContentList<Business::StoreProduct> products;
    for (const auto& product : service.StoreProductList())
        if (product->StoreType() == type) products.push_back(product);
    // The sort is stable, so products with the same Order keep the sequence they have in the
    // service's list.
    std::ranges::stable_sort(products, std::ranges::less{}, [](const auto& product) { return product->Order(); });
    return products;
}

// The grid as high as its rows, so that the bundles follow the products without a gap.
void FitGridHeight(Engine::GameObject* grid, std::size_t count) {
    // The column count is read from the grid's own layout and must not be zero, as it is the
    // divisor below.
    const auto* layout = grid->GetComponent<Engine::UI::GridLayoutGroup>();
    const auto columns = static_cast<std::size_t>(layout->constraintCount());
    // Rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3.
    const auto rows = static_cast<float>((count + columns - 1) / columns);
    auto* rect = Engine::UI::RectTransform::Of(grid);
    // Spacing lies between rows, so there is one gap fewer than rows. Three rows of 400 with a
    // spacing of 20 take 1240. For an empty grid the max keeps the gap count at 0 instead of -1,
    // and the height is 0.
    const float height = rows * layout->cellSize().y + std::max(0.0f, rows - 1) * layout->spacing().y;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// Works for an Element that has kResourcePath and an Init taking the product. The resource at that
// path must carry the Element component, because the lookup result is used at once.
template <typename Element>
Element* Instantiate(Engine::GameObject* grid, const std::shared_ptr<Business::StoreProduct>& storeProduct) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(Element::kResourcePath, grid);
    cell->SetName("StoreProduct" + std::to_string(storeProduct->StoreProductId()));
    auto* element = cell->GetComponent<Element>();
    element->Init(storeProduct);
    return element;
}

}  // namespace

void StoreProductPanelView::Init(const std::string& /*storeType*/) {
    ViewManager()->OnStoreProductPanelShown();
    // Cells are created once per panel instance; without the flag each reopening would append a
    // second set to both grids.
    if (!_inited) CreateElements();
    _inited = true;
    if (StoreTitleText) StoreTitleText->SetText(UserServiceCalls::GetUIText("StoreProductPanelText1").value_or(""));
    // Puts the list back to its start position, so a reopened store does not keep the earlier
    // scroll offset. The horizontal position is kept.
    if (auto* list = gameObject()->GetComponentInChildren<Engine::UI::VerticalLayoutGroup>()) {
        auto* rect = Engine::UI::RectTransform::Of(list->gameObject());
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    // Show-all hides this button, so it has to be switched on again here, together with the normal
    // filter in the loops below.
    if (ShowAllButton) ShowAllButton->gameObject()->SetActive(true);
    for (const auto& element : _elementList) {
        element->Resubscribe();
        element->UpdateShowState(false);
    }
    for (const auto& element : _bundleElementList) {
        element->Resubscribe();
        element->UpdateShowState(false);
    }
    RefreshLanguage();
}

void StoreProductPanelView::CreateElements() {
    for (const auto& product : ProductsOfType(*UserService(), "Store")) _elementList.emplace_back(CreateElementView(product));
    for (const auto& product : ProductsOfType(*UserService(), "StoreBundle"))
        _bundleElementList.emplace_back(CreateBundleElementView(product));
    // Runs after the cells exist, since the list sizes supply the counts.
    FitGridHeight(ElementGrid.Get(), _elementList.size());
    FitGridHeight(BundleElementGrid.Get(), _bundleElementList.size());
}

StoreProductElementView* StoreProductPanelView::CreateElementView(std::shared_ptr<Business::StoreProduct> storeProduct) {
    return Instantiate<StoreProductElementView>(ElementGrid.Get(), storeProduct);
}

StoreProductBundleElementView* StoreProductPanelView::CreateBundleElementView(
    std::shared_ptr<Business::StoreProduct> storeProduct) {
    return Instantiate<StoreProductBundleElementView>(BundleElementGrid.Get(), storeProduct);
}

// Forces every cell visible, whatever the screen's aspect, and removes the button because a second
// press would change nothing.
void StoreProductPanelView::OnShowAllButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (ShowAllButton) ShowAllButton->gameObject()->SetActive(false);
    for (const auto& element : _elementList) element->UpdateShowState(true);
    for (const auto& element : _bundleElementList) element->UpdateShowState(true);
}

void StoreProductPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

// The cells stay in their lists, ready for the next Init. The view manager is tested for null
// here, and the base class closes last, after this panel's own work.
void StoreProductPanelView::Close() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    if (ViewManager()) ViewManager()->OnStoreProductPanelClosed();
    BasePanelView::Close();
}

Engine::GameObject* StoreProductPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("StoreProductPanelView", parent);
    auto* view = screen.root()->AddComponent<StoreProductPanelView>();
    Engine::GameObject* content = OfferPanelLayout::BuildFrame(screen, view, {1040, 1800});
    view->StoreTitleText = screen.SizedLabel("StoreTitleText", content, {0, 820}, 64, 800);
    Engine::GameObject* list = OfferPanelLayout::BuildScrollList(screen, content, {0, 0}, {980, 1460}, 1460);
    Engine::GameObject* grid = screen.Placed("ElementGrid", list, {0, 0});
    // The width holds three cells of 300 and two gaps of 30. The height of 820 fits two rows and
    // is replaced by FitGridHeight once the cells exist.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({960, 820});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({300, 400});
    layout->SetSpacing({30, 20});
    layout->SetConstraintCount(3);
    view->ElementGrid = grid;
    Engine::GameObject* bundles = screen.Placed("BundleElementGrid", list, {0, 0});
    Engine::UI::RectTransform::Of(bundles)->SetSizeDelta({960, 600});
    auto* bundleLayout = bundles->AddComponent<Engine::UI::GridLayoutGroup>();
    bundleLayout->SetCellSize({940, 380});
    bundleLayout->SetSpacing({0, 20});
    // One column makes each bundle a row of its own; FitGridHeight reads this value as well.
    bundleLayout->SetConstraintCount(1);
    view->BundleElementGrid = bundles;
    Engine::UI::Button* showAll = screen.Button("ShowAllButton", content, "button_buy", {0, -800});
    view->UITextList.emplace_back(
        screen.SizedLabel("StoreShowAllText", showAll->gameObject(), {0, 0}, 36, 240));
    showAll->onClick.Subscribe([view] { view->OnShowAllButtonClick(); });
    view->ShowAllButton = showAll;
    return screen.root();
}

}  // namespace ZUV::Views
