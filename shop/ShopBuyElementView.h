/*
 * Holds the widgets and the slot of one shop cell. Build fills the widget references, Init
 * supplies the slot, and UpdateUI redraws from it whenever its state may have changed.
 */
#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserShopSlot;
}

namespace ZUV::Views {

// One shop slot in the shop's grid: hidden, locked, empty, on sale or sold. Redrawn by the shop
// and after a purchase; it subscribes to nothing.
class ShopBuyElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopBuyElementView";

    Engine::Ref<Engine::UI::Button> BuyButton;
    // The image on BuyButton's own object, not a separate widget.
    Engine::Ref<Engine::UI::Image> SlotBackground;
    Engine::Ref<Engine::GameObject> IngredientContainer;
    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::UI::Text> QuantityText;
    Engine::Ref<Engine::UI::Text> OwnedQuantityText;
    Engine::Ref<Engine::GameObject> EventIcon;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyAmountText;
    Engine::Ref<Engine::GameObject> VideoText;
    Engine::Ref<Engine::GameObject> FreeText;
    Engine::Ref<Engine::GameObject> SoldContainer;
    Engine::Ref<Engine::UI::Image> SoldIngredientIcon;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> UnlockDinerLevelText;

    // Null until Init has been given a slot.
    const std::shared_ptr<Business::UserShopSlot>& UserShopSlot() const { return _userShopSlot; }

    void Init(std::shared_ptr<Business::UserShopSlot> userShopSlot);
    void UpdateUI();
    void OnBuyButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Call only when the slot has an offer; the offer is read without a null test.
    void UpdatePrice();
    void Purchase();

    // Shared with the caller and read afresh at each redraw, so changes to the slot show after the
    // next UpdateUI.
    std::shared_ptr<Business::UserShopSlot> _userShopSlot;
};

}  // namespace ZUV::Views
