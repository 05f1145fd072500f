#include "shop/WeekendPackElementView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserStoreProduct.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "shop/PackElementParts.h"
#include "shop/StorePurchase.h"

namespace ZUV::Views {

void WeekendPackElementView::Init(std::shared_ptr<Business::StoreProduct> storeProduct) {
    UpdateScrollView();
    _storeProduct = std::move(storeProduct);
    _userStoreProduct = UserService()->GetUserStoreProduct(_storeProduct->StoreProductId());
    std::size_t normals = 0;
    for (const auto& reward : UserService()->GetRewardList(_storeProduct->RewardGroup())) {
        if (OfferLabels::IsSpecialReward(*reward)) {
            if (!_specialReward) _specialReward = reward;
        } else if (normals < NormalRewardIconList.size()) {
            OfferLabels::ShowNormalReward(*ViewManager(), *reward, NormalRewardIconList[normals].Get(),
                                          NormalRewardAmountTextList[normals].Get());
            ++normals;
        }
    }
    if (_specialReward)
        OfferLabels::ShowSpecialReward(*ViewManager(), *UserService(), *_specialReward, SpecialRewardIcon.Get(),
                                       PetAnimator.Get(), ToolAnimator.Get());
    Resubscribe();
}

void WeekendPackElementView::Resubscribe() {
    ClearDisposables();
    PackElementParts::ShowLabels({StoreProductNameText.Get(), BuyIAPText.Get(), BundleValueText.Get(), DiscountText.Get()},
                                 *_storeProduct);
    if (_userStoreProduct)
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userStoreProduct, "PurchaseCount",
                                                                  [this] { OnPurchaseCountChanged(); }));
    OnPurchaseCountChanged();
    RefreshLanguage();
}

void WeekendPackElementView::OnPurchaseCountChanged() {
    PackElementParts::ShowBoughtState(ActiveContainer.Get(), PurchasedContainer.Get(), _userStoreProduct.get());
}

// The reward detail panel is not built yet: the frame only answers with the button sound.
void WeekendPackElementView::OnSpecialButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void WeekendPackElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StorePurchase::Buy(*ViewManager(), _storeProduct);
}

Engine::GameObject* WeekendPackElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("WeekendPackElementView", parent);
    auto* view = screen.root()->AddComponent<WeekendPackElementView>();
    GachaRecipeLayout::MakeCell(screen.root(), {900, 540});
    Engine::GameObject* face = screen.Stretched("Face", screen.root());
    Engine::UI::Image* board = screen.Picture("Board", face, "element_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({900, 540});
    view->StoreProductNameText = GachaRecipeLayout::SizedLabel(screen, "StoreProductNameText", face, {0, 215}, 48, 620);
    view->DiscountText = GachaRecipeLayout::SizedLabel(screen, "DiscountText", face, {345, 215}, 36, 180);
    const auto frame = PackElementParts::BuildSpecialFrame(screen, "SpecialReward", face, {-260, 20},
                                                           [view] { view->OnSpecialButtonClick(); });
    view->SpecialRewardIcon = frame.icon;
    view->PetAnimator = frame.pet;
    view->ToolAnimator = frame.tool;
    for (int i = 0; i < kNormalRewardCount; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = 40.0f + 240.0f * i;
        view->NormalRewardIconList.emplace_back(screen.Picture("NormalRewardIcon" + n, face, "icon_gem", {x, 50}));
        view->NormalRewardAmountTextList.emplace_back(
            GachaRecipeLayout::SizedLabel(screen, "NormalRewardAmountText" + n, face, {x, -40}, 44, 200));
    }
    Engine::GameObject* active = screen.Placed("ActiveContainer", face, {0, -190});
    view->ActiveContainer = active;
    view->BundleValueText = GachaRecipeLayout::SizedLabel(screen, "BundleValueText", active, {-240, 0}, 40, 300);
    Engine::UI::Button* buy = screen.Button("BuyButton", active, "button_buy", {200, 0});
    view->BuyIAPText = GachaRecipeLayout::SizedLabel(screen, "BuyIAPText", buy->gameObject(), {0, 0}, 40, 240);
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    Engine::GameObject* purchased = screen.Placed("PurchasedContainer", face, {0, -190});
    view->PurchasedContainer = purchased;
    view->UITextList.emplace_back(GachaRecipeLayout::SizedLabel(screen, "PackPurchasedText", purchased, {0, 0}, 48, 600));
    return screen.root();
}

}  // namespace ZUV::Views
