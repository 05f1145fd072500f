/*
 * Fills and builds the cell of one weekend pack. Build lays out the special reward's frame, a row
 * of normal reward slots and the purchase row, and stores references to them in the view; Init
 * later looks up the player's record of the product and puts its reward group into those slots.
 * The special reward kept by Init is also what a tap on the frame passes on.
 */
#include "shop/WeekendPackElementView.h"

#include "core/animation/Animators.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"

namespace ZUV::Views {

void WeekendPackElementView::Init(std::shared_ptr<Business::StoreProduct> storeProduct) {
    UpdateScrollView();
    _storeProduct = std::move(storeProduct);
    _userStoreProduct = UserService()->GetUserStoreProduct(_storeProduct->StoreProductId());
    std::size_t normals = 0;
    for (const auto& reward : UserService()->GetRewardList(_storeProduct->RewardGroup())) {
        // The first special reward is kept and further ones are dropped; they don't fall through
        // to the normal slots. Normal rewards fill the slots in list order, so with two slots a
        // third one is passed over.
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

Engine::GameObject* WeekendPackElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("WeekendPackElementView", parent);
    auto* view = screen.root()->AddComponent<WeekendPackElementView>();
    Engine::GameObject* face = BuildFace(screen, view);
    const auto frame = BuildSpecialFrame(screen, "SpecialReward", face, {-260, 20},
                                                           [view] { view->OnSpecialButtonClick(); });
    view->SpecialRewardIcon = frame.icon;
    view->PetAnimator = frame.pet;
    view->ToolAnimator = frame.tool;
    for (int i = 0; i < kNormalRewardCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // The slots stand 240 apart: x is 40 for the first and 280 for the second.
        const float x = 40.0f + 240.0f * i;
        view->NormalRewardIconList.emplace_back(screen.Picture("NormalRewardIcon" + n, face, "icon_gem", {x, 50}));
        view->NormalRewardAmountTextList.emplace_back(
            screen.SizedLabel("NormalRewardAmountText" + n, face, {x, -40}, 44, 200));
    }
    BuildPurchaseRow(screen, view, face);
    return screen.root();
}

}  // namespace ZUV::Views
