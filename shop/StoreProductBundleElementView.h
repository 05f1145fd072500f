/*
 * Declares the cell view that shows one bundle and keeps its product. Build fills the widget
 * references, Init assigns the product, and the panel then uses Resubscribe and UpdateShowState on
 * cells it already has.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class StoreProduct;
}

namespace ZUV::Views {

// One bundle of the store: its name, its first three rewards and its price.
class StoreProductBundleElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/StoreProductBundleElementView";
    static constexpr int kRewardCount = 3;

    Engine::Ref<Engine::UI::Text> StoreProductNameText;
    // Paired by index with RewardAmountTextList; both receive kRewardCount entries in Build.
    std::vector<Engine::Ref<Engine::UI::Image>> RewardIconList;
    std::vector<Engine::Ref<Engine::UI::Text>> RewardAmountTextList;
    Engine::Ref<Engine::UI::Text> BuyIAPText;

    void Init(std::shared_ptr<Business::StoreProduct> storeProduct);
    void Resubscribe();
    void UpdateShowState(bool forceShow);
    void OnBuyButtonClick();

    // Holds null until Init has run.
    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::StoreProduct> _storeProduct;
};

}  // namespace ZUV::Views
