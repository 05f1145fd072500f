/*
 * Declares the store panel, which owns the lists of cells shown in its two grids. Build supplies
 * the grids and the button, Init fills the grids on its first call, and RefreshLanguage and Close
 * extend the base panel's behaviour.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class StoreProduct;
}

namespace ZUV::Views {

class StoreProductBundleElementView;
class StoreProductElementView;

// The store: the single products in one grid and the bundles in another, each in its order.
class StoreProductPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/StoreProductPanelView";

    Engine::Ref<Engine::UI::Text> StoreTitleText;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> BundleElementGrid;
    Engine::Ref<Engine::UI::Button> ShowAllButton;

    // `storeType` is not used: the store always lists both grids.
    void Init(const std::string& storeType);
    // Adds a cell to the grid and returns it without recording it; CreateElements puts the result
    // into _elementList. A cell made by a direct call is therefore not reached by the loops over
    // that list.
    StoreProductElementView* CreateElementView(std::shared_ptr<Business::StoreProduct> storeProduct);
    StoreProductBundleElementView* CreateBundleElementView(std::shared_ptr<Business::StoreProduct> storeProduct);
    void OnShowAllButtonClick();
    void RefreshLanguage() override;
    void Close() override;

    // Includes cells that are currently hidden, in display order.
    const std::vector<Engine::Ref<StoreProductElementView>>& ElementList() const { return _elementList; }
    const std::vector<Engine::Ref<StoreProductBundleElementView>>& BundleElementList() const {
        return _bundleElementList;
    }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();

    std::vector<Engine::Ref<StoreProductElementView>> _elementList;
    std::vector<Engine::Ref<StoreProductBundleElementView>> _bundleElementList;
    // Set after the first CreateElements, so that later Init calls reuse the cells.
    bool _inited = false;
};

}  // namespace ZUV::Views
