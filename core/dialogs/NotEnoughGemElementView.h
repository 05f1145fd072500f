#pragma once
#include <memory>

#include "core/views/BaseUIView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class StoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One gem offer of the not-enough-gem panel.
class NotEnoughGemElementView : public BaseUIView {
public:
    static constexpr const char* kResourcePath = "Views/UI/NotEnoughGemElementView";

    Engine::Ref<Engine::UI::Image> StoreProductIcon;
    Engine::Ref<Engine::UI::Text> GemAmountText;
    Engine::Ref<Engine::UI::Text> BuyIAPText;

    void Init(std::shared_ptr<Business::StoreProduct> storeProduct);
    // Buys an offer priced in an in-game currency; the panel stays open beneath.
    void OnBuyButtonClick();

    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::StoreProduct> _storeProduct;
};

}  // namespace ZUV::Views
