/*
 * Declares the popup that confirms a single slot offer. It holds the live slot next to the offer
 * as it was shown, so that a purchase can be refused once the two differ; Init must run before the
 * handlers have anything to act on.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "shop/VideoOffer.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class ShopBuyConfig;
class UserShopSlot;
}

namespace ZUV::Views {

// The confirmation of one slot's offer: paid with a currency, free, or by a rewarded video.
class ShopSlotPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopSlotPanelView";
    // Shared by the video click and the close handler, so both report under one key.
    static constexpr const char* kVideoStatistic = "shopbuy_video";

    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::GameObject> IngredientContainer;
    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::UI::Text> IngredientRarityText;
    Engine::Ref<Engine::UI::Text> IngredientQuantityText;
    Engine::Ref<Engine::UI::Text> OwnedIngredientQuantityText;
    Engine::Ref<Engine::UI::Button> BuyButton;
    Engine::Ref<Engine::UI::Image> BuyButtonBackground;
    Engine::Ref<Engine::UI::Image> BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> BuyCurrencyAmountText;
    Engine::Ref<Engine::GameObject> VideoButton;
    Engine::Ref<Engine::GameObject> FreeButton;

    // Inside this class the name UserShopSlot means this getter, which is why the type is written
    // as Business::UserShopSlot. The pointer is null before Init.
    const std::shared_ptr<Business::UserShopSlot>& UserShopSlot() const { return _userShopSlot; }

    void Init(std::shared_ptr<Business::UserShopSlot> userShopSlot, std::function<void()> callback);
    void OnBuyButtonClick();
    // The free offer's button: the same purchase with nothing to spend.
    void OnFreeButtonClick();
    void OnVideoButtonClick();
    void OnCloseButtonClick() override;
    void HandleAdsWatched();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool ShowsCurrentOffer() const;
    void Purchase();

    std::shared_ptr<Business::UserShopSlot> _userShopSlot;
    // Holding shared ownership keeps the old offer alive after the slot drops it, so its address
    // cannot be reused by a new offer and fool the pointer comparison.
    std::shared_ptr<Business::ShopBuyConfig> _shownOffer;
    // Carries out the purchase; the view itself just decides if and when to call it.
    std::function<void()> _callback;
    std::string _unlockType;
    // For offers without a video, zero or less means free.
    std::int32_t _unlockRequireAmount = 0;
    VideoOffer _videoOffer;
};

}  // namespace ZUV::Views
