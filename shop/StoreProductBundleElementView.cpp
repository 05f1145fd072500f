/*
 * Fills and builds the store cell of one bundle. Build creates the widgets and stores references
 * to them in the view; Init then takes a product, draws its rewards into those widgets and ends in
 * Resubscribe, which writes the price and name. Init has to come before the other instance
 * methods, because they dereference the stored product without a check.
 */
#include "shop/StoreProductBundleElementView.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "shop/StoreProductElementView.h"
#include "core/views/StorePurchase.h"

namespace ZUV::Views {

// The product must not be null. It is stored first, since both the reward lookup and Resubscribe
// read it from the member.
void StoreProductBundleElementView::Init(std::shared_ptr<Business::StoreProduct> storeProduct) {
    UpdateScrollView();
    _storeProduct = std::move(storeProduct);
    const auto rewards = UserService()->GetRewardList(_storeProduct->RewardGroup());
    // Stops at the shorter of the two lists. With five rewards the first three are drawn; with
    // two, the third slot is left as Build made it.
    for (std::size_t i = 0; i < RewardIconList.size() && i < rewards.size(); ++i)
        OfferLabels::ShowNormalReward(*ViewManager(), *rewards[i], RewardIconList[i].Get(),
                                      RewardAmountTextList[i].Get());
    Resubscribe();
}

// Writes just the texts, not the rewards, so the panel can call it at each opening to bring price
// and name up to date.
void StoreProductBundleElementView::Resubscribe() {
    if (BuyIAPText) BuyIAPText->SetText(OfferLabels::PriceLabel(*_storeProduct));
    if (StoreProductNameText) StoreProductNameText->SetText(OfferLabels::ProductName(*_storeProduct));
}

void StoreProductBundleElementView::UpdateShowState(bool forceShow) {
    gameObject()->SetActive(forceShow ||
                            StoreProductElementView::ShowsOnScreen(*_storeProduct,
                                                                   StoreProductElementView::ScreenAspect()));
}

void StoreProductBundleElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StorePurchase::Buy(*ViewManager(), _storeProduct);
}

Engine::GameObject* StoreProductBundleElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("StoreProductBundleElementView", parent);
    auto* view = screen.root()->AddComponent<StoreProductBundleElementView>();
    screen.MakeCell({940, 380});
    Engine::GameObject* face = screen.Stretched("Face", screen.root());
    Engine::UI::Image* board = screen.Picture("Board", face, "element_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({940, 380});
    view->StoreProductNameText = screen.SizedLabel("StoreProductNameText", face, {0, 140}, 52, 880);
    for (int i = 0; i < kRewardCount; ++i) {
        // Centres three slots around the middle: i = 0, 1, 2 gives x = -280, 0, 280. The offset of
        // 1 fits a count of three and has to change with kRewardCount.
        const float x = static_cast<float>(i - 1) * 280;
        const std::string n = std::to_string(i + 1);
        // Icon and amount text are added in the same pass, so one index addresses both lists; Init
        // bounds its loop by the icon list alone.
        view->RewardIconList.emplace_back(screen.Picture("RewardIcon" + n, face, "icon_gem", {x, 30}));
        view->RewardAmountTextList.emplace_back(
            screen.SizedLabel("RewardAmountText" + n, face, {x, -50}, 44, 260));
    }
    Engine::UI::Button* buy = screen.Button("BuyButton", face, "button_buy", {0, -130});
    view->BuyIAPText = screen.SizedLabel("BuyIAPText", buy->gameObject(), {0, 0}, 40, 240);
    // The handler keeps a plain pointer to the view, which works because button and view belong to
    // the same object tree.
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
