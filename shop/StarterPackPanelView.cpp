/*
 * Fills and runs the starter pack offer popup. Init reads the running pack, splits its rewards
 * into featured ones and plain rows, and picks a layout with one or two large pictures. It then
 * subscribes to the pack's state and countdown, whose handlers refresh the text or close the
 * popup. Buying goes through the store purchase helper, and closing by the button records a
 * statistic first. Build creates the widgets for both layouts up front, so Init has just to switch
 * them on and off.
 */
#include "shop/StarterPackPanelView.h"

#include <string>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/Tool.h"
#include "data/business/Customization.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "shop/OfferPanelLayout.h"
#include "core/views/StorePurchase.h"

namespace ZUV::Views {

namespace {

// Separates the rewards drawn as a large picture from those listed as an icon with an amount.
bool IsTopReward(const Business::Reward& reward) {
    return reward.RewardType() == "Tool" || reward.RewardType() == "Customization";
}

// Accepts null, so a layout that lacks one of the containers can still be initialised.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Clears the old subscriptions before the pack pointer is replaced, because their handlers use
// that pointer without a null check. With no running offer it logs a warning and returns before
// anything is subscribed.
void StarterPackPanelView::Init() {
    ClearDisposables();
    _userStarterPack = UserService()->UserStarterPack();
    const auto product = _userStarterPack ? _userStarterPack->StoreProduct() : nullptr;
    if (!product) {
        Engine::Log::Warning("starter pack: no offer running");
        return;
    }
    // Placed after the product check, so a pack is not reported as read when there is no offer to
    // show.
    UserService()->ReadUserStarterPack();
    if (BundleNameText) BundleNameText->SetText(OfferLabels::ProductName(*product));

    // Both lists keep the order of the reward group, and that order decides which picture is first
    // and which row each reward gets. A group of Tool, Gem, Customization and Coin gives top =
    // Tool, Customization and others = Gem, Coin, so the double layout and two rows appear.
    std::vector<std::shared_ptr<Business::Reward>> top, others;
    for (const auto& reward : UserService()->GetRewardList(product->RewardGroup()))
        (IsTopReward(*reward) ? top : others).push_back(reward);
    // Exactly one featured reward selects the single layout; any other count selects the double
    // one. The size checks below keep top[0] and top[1] from being read when they do not exist.
    const bool single = top.size() == 1;
    SetShown(SingleContainer.Get(), single);
    SetShown(DoubleContainer.Get(), !single);
    if (single) UpdateTopReward(SingleTopIcon.Get(), SinglePetAnimator.Get(), *top[0]);
    if (!single && !top.empty()) UpdateTopReward(DoubleTopIcon1.Get(), DoublePetAnimator1.Get(), *top[0]);
    if (top.size() > 1) UpdateTopReward(DoubleTopIcon2.Get(), DoublePetAnimator2.Get(), *top[1]);
    Engine::UI::Text* description = single ? SingleDescriptionText.Get() : DoubleDescriptionText.Get();
    if (description) description->SetText(UserService()->GetOtherText("StoreProductDescription", product->StoreProductId()));
    ShowCurrencyRows(others);

    if (BuyButtonText) BuyButtonText->SetText(OfferLabels::PriceLabel(*product));
    // The starter pack states its worth as the bare cost, where the packs' cells use the price label.
    const auto worth = UserService()->GetStoreProductBySku(product->BundleValueSku());
    // The text is set to an empty string when no product matches the SKU, so a value from an
    // earlier Init does not stay on screen.
    if (BundleValueText)
        BundleValueText->SetText(worth ? Engine::Format(UserService()->GetUIText("StarterPackPanelText2"), worth->PurchaseCost())
                                       : std::string());

    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userStarterPack, "ActionType",
                                                              [this] { OnActionTypeChanged(); }));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userStarterPack, "ActionRemainTime",
                                                              [this] { OnRemainTimeChanged(); }));
    // Both handlers are run once by hand so that the popup reflects the pack's present state
    // without waiting for a change. A pack already in Cooldown therefore closes the popup at once.
    OnActionTypeChanged();
    OnRemainTimeChanged();
    RefreshLanguage();
}

// Walks the rows and not the rewards, so that rows without a reward are hidden again. With 2
// rewards, rows 0 and 1 are filled and the others are switched off before any reward is read.
void StarterPackPanelView::ShowCurrencyRows(const std::vector<std::shared_ptr<Business::Reward>>& rewards) {
    for (std::size_t i = 0; i < CurrencyContainerList.size(); ++i) {
        SetShown(CurrencyContainerList[i].Get(), i < rewards.size());
        if (i >= rewards.size()) continue;
        const std::string& type = rewards[i]->RewardType();
        // The reward type builds both the text key and the sprite name: Gem gives "GemText" and
        // "store_product_gem". A new reward type needs both resources.
        CurrencyTypeTextList[i]->SetText(UserService()->GetUIText(type + "Text"));
        OfferLabels::SetIcon(*ViewManager(), CurrencyIconList[i].Get(), "store_product_" + Converters::LowerText(type));
        CurrencyAmountTextList[i]->SetText(std::to_string(rewards[i]->RewardAmount()));
        ViewManager()->UpdateCurrencyText(CurrencyAmountTextList[i].Get(), type);
    }
}

// Picture and pet skeleton occupy the same spot, so one is switched off whenever the other is on.
// Both are set on each call, which lets a slot change from pet to picture when Init runs again.
void StarterPackPanelView::UpdateTopReward(Engine::UI::Image* topIcon, PetAnimator* topPetAnimator,
                                           const Business::Reward& reward) {
    // Looked up for customizations alone, because a tool's reference id belongs to a different
    // table. The null left for other types makes the pet test below false.
    const auto customization =
        reward.RewardType() == "Customization" ? UserService()->GetCustomization(reward.RewardReferenceId()) : nullptr;
    const bool pet = customization && customization->CustomizationType() == "KitchenPet";
    if (topIcon) topIcon->gameObject()->SetActive(!pet);
    if (topPetAnimator) topPetAnimator->gameObject()->SetActive(pet);
    if (pet && topPetAnimator) topPetAnimator->Init(customization->CustomizationId(), "Ready", true);
    else UpdateTopIcon(topIcon, reward);
}

// Tools name their own icon, while other rewards fetch a customization sprite from the manager. If
// the lookup finds nothing, the image keeps the sprite it already had.
void StarterPackPanelView::UpdateTopIcon(Engine::UI::Image* icon, const Business::Reward& reward) {
    if (!icon) return;
    if (reward.RewardType() == "Tool") {
        if (const auto tool = UserService()->GetTool(reward.RewardReferenceId()))
            OfferLabels::SetIcon(*ViewManager(), icon, tool->Icon());
    } else if (auto sprite = ViewManager()->GetCustomizationSprite(reward.RewardReferenceId())) {
        icon->SetSprite(*sprite);
    }
}

// Safe to read the pack here without a null check: the subscription and the direct call in Init
// both come after the pack was found.
void StarterPackPanelView::OnActionTypeChanged() {
    if (_userStarterPack->ActionType() == "Cooldown") Close();
}

void StarterPackPanelView::OnRemainTimeChanged() {
    if (RemainTimeText)
        RemainTimeText->SetText(OfferLabels::CountdownLabel("StarterPackPanelText1", _userStarterPack->ActionRemainTime()));
}

// The button exists even if Init found no pack, hence the test. The product is read at the time of
// the click, not remembered from Init.
void StarterPackPanelView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (_userStarterPack) StorePurchase::Buy(*ViewManager(), _userStarterPack->StoreProduct());
}

// The diner level and product id are recorded before the base class closes the panel. Without a
// product there is nothing to record, but the panel still closes.
void StarterPackPanelView::OnCloseButtonClick() {
    const auto product = _userStarterPack ? _userStarterPack->StoreProduct() : nullptr;
    if (product)
        UserService()->TrackStats("starterpack_close_{0}", std::to_string(UserService()->UserData()->DinerLevel()),
                                  std::to_string(product->StoreProductId()), "");
    BasePanelView::OnCloseButtonClick();
}

namespace {

// Gives the skeleton the same 260 by 260 box as the top icon, so that either can fill the slot.
// The SkeletonGraphic is attached first and is therefore present when the PetAnimator is added.
PetAnimator* PetSkeleton(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                         Engine::Vector2 position) {
    Engine::GameObject* skeleton = screen.Placed(name, parent, position);
    Engine::UI::RectTransform::Of(skeleton)->SetSizeDelta({260, 260});
    skeleton->AddComponent<Engine::SkeletonGraphic>();
    return skeleton->AddComponent<PetAnimator>();
}

// The sprite is an initial picture that UpdateTopIcon replaces. The size is set explicitly, so the
// box does not depend on the dimensions of that sprite.
Engine::UI::Image* TopIcon(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                           Engine::Vector2 position) {
    Engine::UI::Image* icon = screen.Picture(name, parent, "tool_pan_3", position);
    Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta({260, 260});
    return icon;
}

}  // namespace

// Builds both reward layouts at the same place in the frame; Init shows one and hides the other.
// Picture and pet animator likewise share coordinates within each slot.
Engine::GameObject* StarterPackPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("StarterPackPanelView", parent);
    auto* view = screen.root()->AddComponent<StarterPackPanelView>();
    Engine::GameObject* content = OfferPanelLayout::BuildFrame(screen, view, {1000, 1560});
    view->BundleNameText = screen.SizedLabel("BundleNameText", content, {0, 680}, 64, 820);
    view->RemainTimeText = screen.SizedLabel("RemainTimeText", content, {0, 590}, 40, 820);

    Engine::GameObject* single = screen.Placed("SingleContainer", content, {0, 280});
    view->SingleContainer = single;
    view->SingleTopIcon = TopIcon(screen, "SingleTopIcon", single, {0, 60});
    view->SinglePetAnimator = PetSkeleton(screen, "SinglePetAnimator", single, {0, 60});
    view->SingleDescriptionText = ScreenBuilder::Lines(screen.SizedLabel("SingleDescriptionText", single, {0, -150}, 36, 900), 2);

    Engine::GameObject* pair = screen.Placed("DoubleContainer", content, {0, 280});
    view->DoubleContainer = pair;
    view->DoubleTopIcon1 = TopIcon(screen, "DoubleTopIcon1", pair, {-200, 60});
    view->DoubleTopIcon2 = TopIcon(screen, "DoubleTopIcon2", pair, {200, 60});
    view->DoublePetAnimator1 = PetSkeleton(screen, "DoublePetAnimator1", pair, {-200, 60});
    view->DoublePetAnimator2 = PetSkeleton(screen, "DoublePetAnimator2", pair, {200, 60});
    view->DoubleDescriptionText = screen.SizedLabel("DoubleDescriptionText", pair, {0, -150}, 36, 900);

    // Rows step down by 110 from -30: the first is at -30, the second at -140. A fourth would be
    // at -360, close above the worth text at -420, so raising the count means moving what lies
    // below.
    for (int i = 0; i < kCurrencyRowCount; ++i) {
        const std::string n = std::to_string(i + 1);
        Engine::GameObject* row = screen.Placed("CurrencyContainer" + n, content, {0, -30.0f - 110.0f * i});
        // The four row lists are parallel: ShowCurrencyRows loops over the container list and uses
        // the same index in the others. Each pass must add one entry to every list.
        view->CurrencyContainerList.emplace_back(row);
        Engine::UI::Text* type = screen.SizedLabel("CurrencyTypeText", row, {-200, 0}, 44, 400);
        view->CurrencyTypeTextList.emplace_back(type);
        view->CurrencyIconList.emplace_back(screen.Picture("CurrencyIcon", row, "store_product_gem", {80, 0}));
        view->CurrencyAmountTextList.emplace_back(
            screen.SizedLabel("CurrencyAmountText", row, {280, 0}, 48, 240));
    }
    view->BundleValueText = screen.SizedLabel("BundleValueText", content, {0, -420}, 44, 820);
    Engine::UI::Button* buy = screen.Button("BuyButton", content, "button_buy", {0, -560});
    view->BuyButtonText = screen.SizedLabel("BuyButtonText", buy->gameObject(), {0, 0}, 44, 240);
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
