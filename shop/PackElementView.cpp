/*
 * Shows one pack for sale and switches its lower row once the player has bought it. The static
 * builders create the widgets and store them in the view, so BuildFace and BuildPurchaseRow must
 * both have run before Resubscribe writes to them. Resubscribe reads the two product pointers,
 * fills the labels and follows the purchase count; from then on OnPurchaseCountChanged alone
 * decides which row is visible. A tap on buy only starts the purchase, and its outcome reaches the
 * cell through that count.
 */
#include "shop/PackElementView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserStoreProduct.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "menus/RewardDetailPanelView.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "core/views/StorePurchase.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kCellSize{900, 540};
constexpr Engine::Vector2 kRewardSize{190, 190};

}  // namespace

// Call this after either product pointer changes. Old subscriptions go first, so repeated calls do
// not stack callbacks, and a cell left without a product stops following the previous one. In that
// case the labels keep their last text.
void PackElementView::Resubscribe() {
    ClearDisposables();
    if (!_storeProduct) return;
    StoreProductNameText->SetText(OfferLabels::ProductName(*_storeProduct));
    BuyIAPText->SetText(OfferLabels::PriceLabel(*_storeProduct));
    if (const auto& service = UserService()) BundleValueText->SetText(OfferLabels::WorthLabel(*service, *_storeProduct));
    DiscountText->SetText(OfferLabels::DiscountLabel(*_storeProduct));
    if (_userStoreProduct)
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userStoreProduct, "PurchaseCount",
                                                                  [this] { OnPurchaseCountChanged(); }));
    // The direct call sets the starting state, also when there is no purchase record and so
    // nothing to subscribe to.
    OnPurchaseCountChanged();
    RefreshLanguage();
}

// No record and a count of 0 both show the buy row; from a count of 1 on, the purchased row takes
// its place.
void PackElementView::OnPurchaseCountChanged() {
    const bool bought = _userStoreProduct && _userStoreProduct->PurchaseCount() > 0;
    ActiveContainer->SetActive(!bought);
    PurchasedContainer->SetActive(bought);
}

// The sound comes before the checks, so each tap is answered even when there is nothing to
// explain. The panel is shown first and then given its reward.
void PackElementView::OnSpecialRewardTap(const Business::Reward* reward) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!reward || !manager || !manager->RewardDetailPanelView) return;
    manager->RewardDetailPanelView->Show(true);
    manager->RewardDetailPanelView->Init(*reward);
}

void PackElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The product is read at the moment of the tap, so a cell that was given another product sells
    // the new one without its button being wired again.
    StorePurchase::Buy(*ViewManager(), _storeProduct);
}

// Offsets count from the centre of the 900 by 540 cell: a y of 215 is 55 below the top edge at
// 270. The discount's box ends at 345 + 180 / 2 = 435, just inside the right edge at 450.
Engine::GameObject* PackElementView::BuildFace(const ScreenBuilder& screen, PackElementView* view) {
    screen.MakeCell(kCellSize);
    Engine::GameObject* face = screen.Stretched("Face", screen.root());
    Engine::UI::Image* board = screen.Picture("Board", face, "element_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta(kCellSize);
    view->StoreProductNameText = screen.SizedLabel("StoreProductNameText", face, {0, 215}, 48, 620);
    view->DiscountText = screen.SizedLabel("DiscountText", face, {345, 215}, 36, 180);
    return face;
}

// The pictures are 160 in a frame of 190, which leaves a rim of 15 on each side. All three share
// the frame's centre and nothing is hidden here; the gem sprite is only what the icon starts with.
PackElementView::SpecialFrame PackElementView::BuildSpecialFrame(const ScreenBuilder& screen, const std::string& name,
                                                                 Engine::GameObject* parent, Engine::Vector2 position,
                                                                 std::function<void()> onTap) {
    Engine::UI::Button* frame = screen.Button(name, parent, "reward_frame", position);
    Engine::UI::RectTransform::Of(frame->gameObject())->SetSizeDelta(kRewardSize);
    frame->onClick.Subscribe(std::move(onTap));
    Engine::UI::Image* icon = screen.Picture("SpecialRewardIcon", frame->gameObject(), "icon_gem", {0, 0});
    icon->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta({160, 160});
    Engine::GameObject* pet = screen.Placed("PetAnimator", frame->gameObject(), {0, 0});
    Engine::UI::RectTransform::Of(pet)->SetSizeDelta({160, 160});
    pet->AddComponent<Engine::SkeletonGraphic>();
    Engine::GameObject* tool = screen.Placed("ToolAnimator", frame->gameObject(), {0, 0});
    Engine::UI::RectTransform::Of(tool)->SetSizeDelta({160, 160});
    tool->AddComponent<Engine::SkeletonGraphic>();
    return {frame->gameObject(), icon, pet->AddComponent<::PetAnimator>(), tool->AddComponent<::ToolAnimator>()};
}

// Both containers lie at the same spot, which works because only one is active at a time. The buy
// button is a child of the active one and so disappears with it after the purchase. The worth and
// price labels stay out of UITextList, since Resubscribe writes them from the product.
void PackElementView::BuildPurchaseRow(const ScreenBuilder& screen, PackElementView* view, Engine::GameObject* face) {
    Engine::GameObject* active = screen.Placed("ActiveContainer", face, {0, -190});
    view->ActiveContainer = active;
    view->BundleValueText = screen.SizedLabel("BundleValueText", active, {-240, 0}, 40, 300);
    Engine::UI::Button* buy = screen.Button("BuyButton", active, "button_buy", {200, 0});
    view->BuyIAPText = screen.SizedLabel("BuyIAPText", buy->gameObject(), {0, 0}, 40, 240);
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    Engine::GameObject* purchased = screen.Placed("PurchasedContainer", face, {0, -190});
    view->PurchasedContainer = purchased;
    view->UITextList.emplace_back(screen.SizedLabel("PackPurchasedText", purchased, {0, 0}, 48, 600));
}

}  // namespace ZUV::Views
