/*
 * Declares the booster confirmation, whose widget references are set by Build and whose contents
 * are set by Init for one booster at a time.
 */
#pragma once
#include <memory>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Booster;
}

namespace ZUV::Views {

// The confirmation of a booster: what it gives, its price and the purchase.
class BuyBoosterPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/BuyBoosterPanelView";

    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::UI::Image> StoreProductIcon;
    Engine::Ref<Engine::UI::Text> DescriptionText;
    Engine::Ref<Engine::UI::Button> BuyButton;
    Engine::Ref<Engine::UI::Image> BuyButtonBackground;
    Engine::Ref<Engine::UI::Image> BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> BuyCurrencyAmountText;

    // Null until the first Init.
    const std::shared_ptr<Business::Booster>& Booster() const { return _booster; }

    // May be called again with another booster; the new one replaces the old in every widget and
    // in the purchase.
    void Init(std::shared_ptr<Business::Booster> booster);
    void OnBuyButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Reached only through the currency check started by OnBuyButtonClick.
    void Purchase();

    std::shared_ptr<Business::Booster> _booster;
};

}  // namespace ZUV::Views
