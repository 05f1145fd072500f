/*
 * Shows one store product as a cell with icon, gem amount and price, and starts its purchase on a
 * click. Build creates the widgets and the click handler; Init stores the product and fills the
 * widgets, and can run again to show another product in the same cell. A click buys the product
 * stored last.
 */
#include "core/dialogs/NotEnoughGemElementView.h"

#include "core/views/Atlas.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/StorePurchase.h"
#include "core/SoundManager.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

// Needs a non-null product, which is read at once for its reward group.
void NotEnoughGemElementView::Init(std::shared_ptr<Business::StoreProduct> storeProduct) {
    _storeProduct = std::move(storeProduct);
    const auto& service = UserService();
    const auto rewards = service ? service->GetRewardList(_storeProduct->RewardGroup())
                                 : Services::ContentList<Business::Reward>{};
    // Only the first reward of the group sets the amount; without a service or rewards the cell
    // shows 0.
    const auto reward = rewards.empty() ? nullptr : rewards.front();
    const Atlas* atlas = ViewManager() ? ViewManager()->UIAtlas.Get() : nullptr;
    if (StoreProductIcon && atlas) {
        // An icon name the atlas cannot resolve falls back to a default sprite reference.
        StoreProductIcon->SetSprite(atlas->GetSprite(_storeProduct->Icon()).value_or(Engine::SpriteRef{}));
        // Follows SetSprite because the native size is that of the sprite now set.
        StoreProductIcon->SetNativeSize();
    }
    if (GemAmountText) GemAmountText->SetText(Converters::ShortenNumberText(reward ? reward->RewardAmount() : 0));
    if (BuyIAPText) {
        BuyIAPText->gameObject()->SetActive(true);
        const std::string price = UserServiceCalls::GetUIText("USDText").value_or(std::string());
        // The UI text is the pattern and the purchase cost its argument; a missing text leaves an
        // empty pattern.
        BuyIAPText->SetText(Engine::Format(price, _storeProduct->PurchaseCost()));
    }
}

void NotEnoughGemElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (_storeProduct && ViewManager()) StorePurchase::Buy(*ViewManager(), _storeProduct);
}

Engine::GameObject* NotEnoughGemElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("NotEnoughGemElementView", parent);
    auto* view = screen.root()->AddComponent<NotEnoughGemElementView>();
    screen.Picture("Board", screen.root(), "element_board", {0, 0});
    view->StoreProductIcon = screen.Picture("StoreProductIcon", screen.root(), "store_gem_small", {0, 60});
    view->GemAmountText = screen.Label("GemAmountText", screen.root(), {0, -90}, 44);
    Engine::UI::Button* buy = screen.Button("BuyButton", screen.root(), "button_buy", {0, -170});
    view->BuyIAPText = screen.Label("BuyIAPText", buy->gameObject(), {0, 0}, 40);
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
