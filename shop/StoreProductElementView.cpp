/*
 * Fills and builds the store cell of a single product, and decides for both kinds of cell whether
 * a product is listed on the current screen. Init stores the product and its first reward, sets
 * icon and amount, and leaves the price to Resubscribe. UpdateShowState joins ScreenAspect and
 * ShowsOnScreen to switch the whole cell on or off. The stored product is dereferenced unchecked,
 * so Init comes first.
 */
#include "shop/StoreProductElementView.h"

#include "core/SoundManager.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "core/views/StorePurchase.h"

namespace ZUV::Views {

void StoreProductElementView::Init(std::shared_ptr<Business::StoreProduct> storeProduct) {
    UpdateScrollView();
    _storeProduct = std::move(storeProduct);
    const auto rewards = UserService()->GetRewardList(_storeProduct->RewardGroup());
    // A single product shows one amount, so the first reward of its group stands for it. An empty
    // group clears the member, and the amount text below is then left untouched.
    _reward = rewards.empty() ? nullptr : rewards.front();
    OfferLabels::SetIcon(*ViewManager(), StoreProductIcon.Get(), _storeProduct->Icon());
    if (ProductAmountText && _reward) {
        ProductAmountText->SetText(Converters::ShortenNumberText(_reward->RewardAmount()));
        ViewManager()->UpdateCurrencyText(ProductAmountText.Get(), _reward->RewardType());
    }
    Resubscribe();
}

void StoreProductElementView::Resubscribe() {
    if (BuyIAPText) BuyIAPText->SetText(OfferLabels::PriceLabel(*_storeProduct));
}

// A forced show skips the screen test, which is how the panel reveals products meant for the other
// kind of screen.
void StoreProductElementView::UpdateShowState(bool forceShow) {
    gameObject()->SetActive(forceShow || ShowsOnScreen(*_storeProduct, ScreenAspect()));
}

void StoreProductElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StorePurchase::Buy(*ViewManager(), _storeProduct);
}

// The limit itself counts as a tablet. A 1080 by 1920 screen has 0.5625 and asks IPhoneShow; a 3
// by 4 screen has 0.75 and asks IPadShow.
bool StoreProductElementView::ShowsOnScreen(const Business::StoreProduct& storeProduct, float aspect) {
    return aspect < kTabletAspect ? storeProduct.IPhoneShow() : storeProduct.IPadShow();
}

float StoreProductElementView::ScreenAspect() {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the aspect is 0, which lies below the tablet limit, so the phone
    // listing applies.
    return camera ? camera->aspect() : 0;
}

Engine::GameObject* StoreProductElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("StoreProductElementView", parent);
    auto* view = screen.root()->AddComponent<StoreProductElementView>();
    screen.MakeCell({300, 400});
    Engine::GameObject* face = screen.Stretched("Face", screen.root());
    Engine::UI::Image* board = screen.Picture("Board", face, "element_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({300, 400});
    view->StoreProductIcon = screen.Picture("StoreProductIcon", face, "store_gem_small", {0, 80});
    view->ProductAmountText = screen.SizedLabel("ProductAmountText", face, {0, -50}, 48, 280);
    Engine::UI::Button* buy = screen.Button("BuyButton", face, "button_buy", {0, -140});
    view->BuyIAPText = screen.SizedLabel("BuyIAPText", buy->gameObject(), {0, 0}, 40, 240);
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
