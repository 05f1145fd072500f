/*
 * Presents one outfit item or decoration and either sells it or says why it is locked. Init picks
 * the background, fills the texts and lets ShowLockState choose between the buy button, the lock
 * text and neither. A tap goes through the view manager's currency check to Purchase, which
 * unlocks the item, puts it in use and closes the panel. The close button also undoes a try-on in
 * the outfit panel.
 */
#include "menus/BuyCustomizationPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "menus/CustomizationList.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

// Neither the item nor its customization may be null, since both are read without a test.
void BuyCustomizationPanelView::Init(std::shared_ptr<Business::UserCustomization> userCustomization) {
    _userCustomization = std::move(userCustomization);
    const auto& service = UserService();
    const auto& customization = *_userCustomization->Customization();
    const bool outfit = Services::UserService::IsPlayerCustomization(customization.CustomizationType());
    // Exactly one of the two backgrounds is active. Build puts them at the same position, so they
    // would overlap if both were on.
    PlayerCustomizationBackground->SetActive(outfit);
    DecorationBackground->SetActive(!outfit);
    // The skill icon marks an item that carries a bonus; an empty bonus type hides it.
    SkillIcon->SetActive(!customization.BonusType().empty());
    CustomizationNameText->SetText(service->GetOtherText("CustomizationName", _userCustomization->CustomizationId()));
    if (auto* manager = ViewManager())
        CustomizationDescriptionText->SetText(manager->GetCustomizationDescription(*_userCustomization));
    ShowLockState();
    if (auto* manager = ViewManager()) manager->UpdateBuyCurrencyText(BuyCurrencyAmountText.Get(), customization.UnlockType());
    RefreshLanguage();
}

// Handles three cases: a currency price, shown with a button or a level requirement; an event or
// invite item, shown with a lock text; and any other type, shown with neither.
void BuyCustomizationPanelView::ShowLockState() {
    const auto& service = UserService();
    auto* manager = ViewManager();
    const auto& customization = *_userCustomization->Customization();
    const std::string& type = customization.UnlockType();
    const std::int32_t price = customization.UnlockCurrencyAmount();
    if (UpgradeMenuLayout::IsCurrencyPrice(type)) {
        // Reaching the level exactly is enough. For an item that unlocks at level 8, a diner at
        // level 7 sees the lock text with the number 8, and a diner at level 8 sees the button and
        // the price.
        const bool below = service->UserData()->DinerLevel() < customization.UnlockDinerLevel();
        BuyButton->gameObject()->SetActive(!below);
        LockedContainer->SetActive(below);
        if (below)
            LockedText->SetText(Engine::Format(service->GetUIText("ReachLevelText"), customization.UnlockDinerLevel()));
        else UpgradeMenuLayout::ShowPrice(manager, BuyCurrencyIcon.Get(), BuyCurrencyAmountText.Get(), type, price, true);
        UpgradeMenuLayout::ShowBuyButton(manager, *service, BuyButton.Get(), BuyButtonBackground.Get(), type, price);
        // Currency items stop here, because the code below hides the buy button for good.
        return;
    }
    BuyButton->gameObject()->SetActive(false);
    const bool locked = type == Business::UnlockType::Event || type == Business::UnlockType::FBInvite;
    // An item of any other kind is won elsewhere: the panel only describes it.
    LockedContainer->SetActive(locked);
    // LockText is written for just these two types. It would treat any other type as an event
    // item, so the call depends on this test.
    if (locked) LockedText->SetText(CustomizationList::LockText(*service, customization));
}

void BuyCustomizationPanelView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // The tap can do nothing before Init has set an item, or without a view manager to check the
    // currency.
    if (!_userCustomization || !manager) return;
    const auto& customization = *_userCustomization->Customization();
    // The unlock type doubles as the name of the currency to check.
    manager->CheckCanSpendCurrency(customization.UnlockType(), customization.UnlockCurrencyAmount(),
                                   [this] { Purchase(); });
}

void BuyCustomizationPanelView::Purchase() {
    // A second tap that arrives before the panel has gone buys nothing more.
    if (_userCustomization->IsUnlocked()) return;
    const auto& service = UserService();
    service->TrackStats(Services::StatsType::BuyCustomization, std::to_string(service->UserData()->DinerLevel()),
                        std::to_string(_userCustomization->CustomizationId()), "");
    // The item is unlocked before it is assigned, so a purchase goes straight into its slot
    // without a second tap.
    service->UnlockUserCustomization(*_userCustomization, false);
    service->AssignUserCustomization(*_userCustomization);
    // Purchase calls Close and not OnCloseButtonClick, so the try-on reset below is not part of a
    // successful purchase.
    Close();
}

void BuyCustomizationPanelView::OnCloseButtonClick() {
    auto* manager = ViewManager();
    // The try-on belongs to the outfit panel, so it is reset only while that panel is showing. A
    // decoration bought elsewhere skips this step.
    if (manager && manager->PlayerCustomizationPanelView && manager->PlayerCustomizationPanelView->IsShowing())
        manager->PlayerCustomizationPanelView->UpdateTemporaryCustomization(nullptr);
    BasePanelView::OnCloseButtonClick();
}

Engine::GameObject* BuyCustomizationPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("BuyCustomizationPanelView", parent);
    auto* view = screen.root()->AddComponent<BuyCustomizationPanelView>();
    screen.DrawAt(UpgradeMenuLayout::kPopupSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    // Init sets no text on the title, so it has no field of its own and is kept in UITextList
    // instead.
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "BuyCustomizationTitleText", content, {0, 250}, 44, 660, 1));
    view->PlayerCustomizationBackground =
        screen.Picture("PlayerCustomizationBackground", content, "buy_customization_player_bg", {0, 50})->gameObject();
    view->DecorationBackground =
        screen.Picture("DecorationBackground", content, "buy_customization_decoration_bg", {0, 50})->gameObject();
    view->SkillIcon = screen.Picture("SkillIcon", content, "icon_customization_skill", {-320, 130})->gameObject();
    view->CustomizationNameText =
        UpgradeMenuLayout::TextBlock(screen, "CustomizationNameText", content, {0, 130}, 44, 540, 1);
    view->CustomizationDescriptionText =
        UpgradeMenuLayout::TextBlock(screen, "CustomizationDescriptionText", content, {0, 10}, 32, 680, 3);

    // This method does not set the button, price and lock fields itself. It hands the view to the
    // shared builder, which the tool panel uses in the same way.
    UpgradeMenuLayout::BuildBuyButton(screen, content, {0, -200}, view);
    return screen.root();
}

}  // namespace ZUV::Views
