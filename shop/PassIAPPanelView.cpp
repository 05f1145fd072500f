/*
 * Lists a fixed set of products in a scrolling panel, one cell for each SKU. The constructor
 * stores the SKUs, Build makes the frame and the grid, and Init fills the grid, so Build has to
 * come before Init.
 */
#include "shop/PassIAPPanelView.h"

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "shop/OfferPanelLayout.h"
#include "shop/PassIAPElementView.h"

namespace ZUV::Views {

PassIAPPanelView::PassIAPPanelView() : _skuList(PassSkuList()) {}

// 18 numbers with three endings give 54 SKUs, ordered by number and then ending: 1455, 1456, 1457,
// 1555 and so on up to 3157. The cells appear in this order.
std::vector<std::string> PassIAPPanelView::PassSkuList() {
    std::vector<std::string> skus;
    for (int h = 14; h <= 31; ++h)
        for (const char* tier : {"55", "56", "57"}) skus.push_back("zuv_event_pack_" + std::to_string(h) + tier);
    return skus;
}

void PassIAPPanelView::Init() {
    // The flag guards only the cells, so a later opening adds no duplicates but still refreshes
    // the language.
    if (!_inited)
        for (const auto& sku : _skuList) _elementList.emplace_back(CreateElementView(sku));
    _inited = true;
    RefreshLanguage();
}

PassIAPElementView* PassIAPPanelView::CreateElementView(const std::string& sku) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(PassIAPElementView::kResourcePath, ElementGrid.Get());
    cell->SetName(sku);
    auto* element = cell->GetComponent<PassIAPElementView>();
    element->Init(sku);
    return element;
}

// The list height is 54 * 200 = 10800, enough for the cells and gaps: 54 * 180 + 53 * 20 = 10780.
// The 54 is written out, so it must change along with PassSkuList.
Engine::GameObject* PassIAPPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PassIAPPanelView", parent);
    auto* view = screen.root()->AddComponent<PassIAPPanelView>();
    Engine::GameObject* content = OfferPanelLayout::BuildFrame(screen, view, {1000, 1600});
    view->UITextList.emplace_back(screen.SizedLabel("PassIAPTitleText", content, {0, 700}, 60, 820));
    // 54 cells of 180 and their spacing.
    view->ElementGrid = OfferPanelLayout::BuildScrollList(screen, content, {0, -60}, {940, 1400}, 54 * 200);
    return screen.root();
}

}  // namespace ZUV::Views
