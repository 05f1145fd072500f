/*
 * Fills and builds the parts of a pack cell as free functions, so a cell needs no common base
 * class to use them. ShowLabels and ShowBoughtState write product data into widgets the caller
 * owns and skip those that are null. BuildSpecialFrame creates a tappable frame whose icon, pet
 * and tool lie on top of each other, and the returned pointers are what
 * OfferLabels::ShowSpecialReward needs to leave one of them visible.
 */
#include "shop/PackElementParts.h"

#include "core/animation/Animators.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UserServiceCalls.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserStoreProduct.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"

namespace ZUV::Views::PackElementParts {

namespace {

constexpr Engine::Vector2 kRewardSize{190, 190};

}  // namespace

// Only the worth needs the user service, to look up another product; without the service that
// label keeps its text while the others are still set.
void ShowLabels(const Labels& labels, const Business::StoreProduct& storeProduct) {
    const auto service = UserServiceCalls::Service();
    if (labels.name) labels.name->SetText(OfferLabels::ProductName(storeProduct));
    if (labels.price) labels.price->SetText(OfferLabels::PriceLabel(storeProduct));
    if (labels.worth && service) labels.worth->SetText(OfferLabels::WorthLabel(*service, storeProduct));
    if (labels.discount) labels.discount->SetText(OfferLabels::DiscountLabel(storeProduct));
}

// A missing purchase record counts as not bought, just like a count of 0. The two containers get
// opposite states, so they are never both shown.
void ShowBoughtState(Engine::GameObject* activeContainer, Engine::GameObject* purchasedContainer,
                     const Business::UserStoreProduct* userStoreProduct) {
    const bool bought = userStoreProduct && userStoreProduct->PurchaseCount() > 0;
    if (activeContainer) activeContainer->SetActive(!bought);
    if (purchasedContainer) purchasedContainer->SetActive(bought);
}

SpecialFrame BuildSpecialFrame(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, std::function<void()> onTap) {
    Engine::UI::Button* frame = screen.Button(name, parent, "reward_frame", position);
    Engine::UI::RectTransform::Of(frame->gameObject())->SetSizeDelta(kRewardSize);
    frame->onClick.Subscribe(std::move(onTap));
    Engine::UI::Image* icon = screen.Picture("SpecialRewardIcon", frame->gameObject(), "icon_gem", {0, 0});
    // The icon covers most of the frame, so it is taken out of hit testing to leave the taps to
    // the button beneath.
    icon->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta({160, 160});
    Engine::GameObject* pet = screen.Placed("PetAnimator", frame->gameObject(), {0, 0});
    Engine::UI::RectTransform::Of(pet)->SetSizeDelta({160, 160});
    pet->AddComponent<Engine::SkeletonGraphic>();
    Engine::GameObject* tool = screen.Placed("ToolAnimator", frame->gameObject(), {0, 0});
    Engine::UI::RectTransform::Of(tool)->SetSizeDelta({160, 160});
    tool->AddComponent<Engine::SkeletonGraphic>();
    // The result is filled by position, so this order must match the fields of SpecialFrame. Each
    // skeleton graphic is already on its object when the animator is added.
    return {frame->gameObject(), icon, pet->AddComponent<PetAnimator>(), tool->AddComponent<ToolAnimator>()};
}

}  // namespace ZUV::Views::PackElementParts
