#include "shop/EventPackElementView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/EventPackConfig.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserStoreProduct.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "shop/PackElementParts.h"
#include "shop/StorePurchase.h"

namespace ZUV::Views {

namespace {

void MoveTo(Engine::GameObject* object, Engine::Vector2 position) {
    if (object) Engine::UI::RectTransform::Of(object)->SetAnchoredPosition(position);
}

}  // namespace

void EventPackElementView::Init(const Business::EventPackConfig& eventPackConfig) {
    UpdateScrollView();
    _storeProduct = UserService()->GetStoreProduct(eventPackConfig.StoreProductId());
    _userStoreProduct = UserService()->GetUserStoreProduct(eventPackConfig.StoreProductId());
    if (!_storeProduct) {
        Engine::Log::Warning("event pack: no store product " + std::to_string(eventPackConfig.StoreProductId()));
        return;
    }
    const auto rewards = UserService()->GetRewardList(_storeProduct->RewardGroup());
    _specialRewardList.clear();
    std::shared_ptr<Business::Reward> normal;
    for (const auto& reward : rewards) {
        if (OfferLabels::IsSpecialReward(*reward)) _specialRewardList.push_back(reward);
        else if (!normal) normal = reward;
    }
    std::ranges::stable_sort(_specialRewardList, std::ranges::greater{},
                             [](const auto& reward) { return reward->RewardType(); });
    if (_specialRewardList.size() != 1 && _specialRewardList.size() != 2)
        Engine::Log::Warning("event pack: wrong number of special items found for reward group " +
                             std::to_string(_storeProduct->RewardGroup()));
    if (_specialRewardList.size() == 1) {
        MoveTo(SpecialRewardRectList[0].Get(), {-116, 20});
        MoveTo(PlusRect.Get(), {0, 30});
        MoveTo(NormalRewardRect.Get(), {116, 24});
    }
    for (std::size_t i = 0; i < SpecialRewardRectList.size(); ++i) {
        const bool shown = i < _specialRewardList.size();
        SpecialRewardRectList[i]->SetActive(shown);
        if (shown)
            OfferLabels::ShowSpecialReward(*ViewManager(), *UserService(), *_specialRewardList[i],
                                           SpecialRewardIconList[i].Get(), PetAnimatorList[i].Get(),
                                           ToolAnimatorList[i].Get());
    }
    if (normal) OfferLabels::ShowNormalReward(*ViewManager(), *normal, NormalRewardIcon.Get(), NormalRewardAmountText.Get());
    Resubscribe();
}

void EventPackElementView::Resubscribe() {
    ClearDisposables();
    if (!_storeProduct) return;
    PackElementParts::ShowLabels({StoreProductNameText.Get(), BuyIAPText.Get(), BundleValueText.Get(), DiscountText.Get()},
                                 *_storeProduct);
    if (_userStoreProduct)
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userStoreProduct, "PurchaseCount",
                                                                  [this] { OnPurchaseCountChanged(); }));
    OnPurchaseCountChanged();
    RefreshLanguage();
}

void EventPackElementView::OnPurchaseCountChanged() {
    PackElementParts::ShowBoughtState(ActiveContainer.Get(), PurchasedContainer.Get(), _userStoreProduct.get());
}

// The reward detail panel is not built yet: the frames only answer with the button sound.
void EventPackElementView::OnSpecialButton1Click() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void EventPackElementView::OnSpecialButton2Click() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void EventPackElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StorePurchase::Buy(*ViewManager(), _storeProduct);
}

Engine::GameObject* EventPackElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventPackElementView", parent);
    auto* view = screen.root()->AddComponent<EventPackElementView>();
    GachaRecipeLayout::MakeCell(screen.root(), {900, 540});
    Engine::GameObject* face = screen.Stretched("Face", screen.root());
    Engine::UI::Image* board = screen.Picture("Board", face, "element_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({900, 540});
    view->StoreProductNameText = GachaRecipeLayout::SizedLabel(screen, "StoreProductNameText", face, {0, 215}, 48, 620);
    view->DiscountText = GachaRecipeLayout::SizedLabel(screen, "DiscountText", face, {345, 215}, 36, 180);

    const Engine::Vector2 specialPositions[] = {{-300, 20}, {-80, 20}};
    const std::function<void()> taps[] = {[view] { view->OnSpecialButton1Click(); },
                                          [view] { view->OnSpecialButton2Click(); }};
    for (int i = 0; i < kSpecialRewardCount; ++i) {
        const auto frame = PackElementParts::BuildSpecialFrame(screen, "SpecialReward" + std::to_string(i + 1), face,
                                                               specialPositions[i], taps[i]);
        view->SpecialRewardRectList.emplace_back(frame.rect);
        view->SpecialRewardIconList.emplace_back(frame.icon);
        view->PetAnimatorList.emplace_back(frame.pet);
        view->ToolAnimatorList.emplace_back(frame.tool);
    }
    view->PlusRect = GachaRecipeLayout::SizedLabel(screen, "PlusRect", face, {90, 30}, 64, 60)->gameObject();
    Engine::UI::RectTransform::Of(view->PlusRect.Get())->SetSizeDelta({60, 96});
    view->PlusRect->GetComponent<Engine::UI::Text>()->SetText("+");
    Engine::GameObject* normal = screen.Placed("NormalRewardRect", face, {260, 24});
    view->NormalRewardRect = normal;
    view->NormalRewardIcon = screen.Picture("NormalRewardIcon", normal, "icon_gem", {0, 30});
    view->NormalRewardAmountText = GachaRecipeLayout::SizedLabel(screen, "NormalRewardAmountText", normal, {0, -60}, 44, 200);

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
