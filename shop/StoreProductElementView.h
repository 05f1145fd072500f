#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class StoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One single product of the store: its icon, the amount it gives and its price.
class StoreProductElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/StoreProductElementView";
    // Screens narrower than this, width over height, are phones.
    static constexpr float kTabletAspect = 0.6f;

    Engine::Ref<Engine::UI::Image> StoreProductIcon;
    Engine::Ref<Engine::UI::Text> ProductAmountText;
    Engine::Ref<Engine::UI::Text> BuyIAPText;

    void Init(std::shared_ptr<Business::StoreProduct> storeProduct);
    void Resubscribe();
    void UpdateShowState(bool forceShow);
    void OnBuyButtonClick();

    // Whether the product is listed on a screen of `aspect`.
    static bool ShowsOnScreen(const Business::StoreProduct& storeProduct, float aspect);
    // The main camera's width over height.
    static float ScreenAspect();

    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::StoreProduct> _storeProduct;
    std::shared_ptr<Business::Reward> _reward;
};

}  // namespace ZUV::Views
