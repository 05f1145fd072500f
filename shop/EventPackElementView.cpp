/*
 * Shows an event pack offer as up to two special rewards, a plus sign and one normal reward. Build
 * creates the objects and stores them in the view's fields, and Init then fills them from the
 * pack's store product and its reward group, so Build has to run first. The frame, icon and two
 * animators of a special reward sit in four lists under the same index, which is also the reward's
 * index in _specialRewardList.
 */
#include "shop/EventPackElementView.h"

#include <algorithm>

#include "core/animation/Animators.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/EventPackConfig.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"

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
    // Without a store product there is no reward group to read, so the pack is logged and its
    // rewards are not filled in.
    if (!_storeProduct) {
        Engine::Log::Warning("event pack: no store product " + std::to_string(eventPackConfig.StoreProductId()));
        return;
    }
    const auto rewards = UserService()->GetRewardList(_storeProduct->RewardGroup());
    // Cleared so that a second Init does not add to the rewards of the first.
    _specialRewardList.clear();
    std::shared_ptr<Business::Reward> normal;
    for (const auto& reward : rewards) {
        if (OfferLabels::IsSpecialReward(*reward)) _specialRewardList.push_back(reward);
        else if (!normal) normal = reward;
    }
    // The highest RewardType goes into the first frame; rewards of equal type keep the order of
    // the reward list.
    std::ranges::stable_sort(_specialRewardList, std::ranges::greater{},
                             [](const auto& reward) { return reward->RewardType(); });
    // A wrong count is only logged. With none both frames are hidden, and with three the first two
    // are shown.
    if (_specialRewardList.size() != 1 && _specialRewardList.size() != 2)
        Engine::Log::Warning("event pack: wrong number of special items found for reward group " +
                             std::to_string(_storeProduct->RewardGroup()));
    // With one special reward the row closes up around the middle, at x -116, 0 and 116, instead
    // of leaving a gap where the second frame would be.
    if (_specialRewardList.size() == 1) {
        MoveTo(SpecialRewardRectList[0].Get(), {-116, 20});
        MoveTo(PlusRect.Get(), {0, 30});
        MoveTo(NormalRewardRect.Get(), {116, 24});
    }
    // Loops over the frames, not the rewards, so that a frame without a reward is hidden and the
    // index stays within the lists.
    for (std::size_t i = 0; i < SpecialRewardRectList.size(); ++i) {
        const bool shown = i < _specialRewardList.size();
        SpecialRewardRectList[i]->SetActive(shown);
        if (shown)
            OfferLabels::ShowSpecialReward(*ViewManager(), *UserService(), *_specialRewardList[i],
                                           SpecialRewardIconList[i].Get(), PetAnimatorList[i].Get(),
                                           ToolAnimatorList[i].Get());
    }
    // Only the first reward that is not special is shown; without one, icon and amount are left
    // untouched.
    if (normal) OfferLabels::ShowNormalReward(*ViewManager(), *normal, NormalRewardIcon.Get(), NormalRewardAmountText.Get());
    Resubscribe();
}

Engine::GameObject* EventPackElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventPackElementView", parent);
    auto* view = screen.root()->AddComponent<EventPackElementView>();
    Engine::GameObject* face = BuildFace(screen, view);

    const Engine::Vector2 specialPositions[] = {{-300, 20}, {-80, 20}};
    // Both arrays are indexed up to kSpecialRewardCount, so raising that count needs a further
    // position and tap here. The lambdas hold the bare view pointer, which belongs to the root
    // object built above.
    const std::function<void()> taps[] = {[view] { view->OnSpecialButton1Click(); },
                                          [view] { view->OnSpecialButton2Click(); }};
    for (int i = 0; i < kSpecialRewardCount; ++i) {
        const auto frame = BuildSpecialFrame(screen, "SpecialReward" + std::to_string(i + 1), face,
                                                               specialPositions[i], taps[i]);
        // The four lists must grow together, since Init reads them all with one index.
        view->SpecialRewardRectList.emplace_back(frame.rect);
        view->SpecialRewardIconList.emplace_back(frame.icon);
        view->PetAnimatorList.emplace_back(frame.pet);
        view->ToolAnimatorList.emplace_back(frame.tool);
    }
    view->PlusRect = screen.SizedLabel("PlusRect", face, {90, 30}, 64, 60)->gameObject();
    Engine::UI::RectTransform::Of(view->PlusRect.Get())->SetSizeDelta({60, 96});
    view->PlusRect->GetComponent<Engine::UI::Text>()->SetText("+");
    Engine::GameObject* normal = screen.Placed("NormalRewardRect", face, {260, 24});
    view->NormalRewardRect = normal;
    view->NormalRewardIcon = screen.Picture("NormalRewardIcon", normal, "icon_gem", {0, 30});
    view->NormalRewardAmountText = screen.SizedLabel("NormalRewardAmountText", normal, {0, -60}, 44, 200);
    BuildPurchaseRow(screen, view, face);
    return screen.root();
}

}  // namespace ZUV::Views
