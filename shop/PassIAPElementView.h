#pragma once
#include <memory>
#include <string>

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

// One product of the pass: its icon, name and price.
class PassIAPElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PassIAPElementView";

    Engine::Ref<Engine::UI::Image> StoreProductIcon;
    Engine::Ref<Engine::UI::Text> StoreProductNameText;
    Engine::Ref<Engine::UI::Text> StoreProductPriceText;

    // A SKU that no product has leaves the cell hidden.
    void Init(const std::string& sku);
    void OnBuyButtonClick();

    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::StoreProduct> _storeProduct;
};

}  // namespace ZUV::Views
