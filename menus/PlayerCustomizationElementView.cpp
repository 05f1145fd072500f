/*
 * Fills one cell of the customization list and decides whether it shows a price strip, a lock
 * strip or neither. Init binds the item and sets its icon, Resubscribe picks the strip by the
 * item's unlock type, and OnIsUnlockedChanged switches the price strip. A click is passed to
 * Select with two callbacks that reach the customization panel. Build has to come first, because
 * the other methods write to the objects it creates.
 */
#include "menus/PlayerCustomizationElementView.h"

#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCustomization.h"
#include "data/business/Vocabularies.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void PlayerCustomizationElementView::Init(std::shared_ptr<Business::UserCustomization> userCustomization) {
    // Binding comes first because the next line reads the item back through UserCustomization().
    // The parameter has been moved from and must not be used after this.
    Bind(std::move(userCustomization));
    SetUISprite(ViewManager(), CustomizationIcon.Get(), UserCustomization()->Customization()->Icon());
    Resubscribe();
}

void PlayerCustomizationElementView::Resubscribe() {
    // The old subscriptions go before new ones are made, so a cell given another item no longer
    // reacts to the former one.
    ClearDisposables();
    SubscribeFlags();
    const auto& service = UserService();
    const auto& customization = *UserCustomization()->Customization();
    const std::string& type = customization.UnlockType();
    const bool owned = UserCustomization()->IsUnlocked();
    // This branch sets the price's icon and text but does not switch the price strip itself; that
    // is left to OnIsUnlockedChanged.
    if (UpgradeMenuLayout::IsCurrencyPrice(type)) {
        UpgradeMenuLayout::ShowPrice(ViewManager(), CurrencyIcon.Get(), CurrencyAmountText.Get(), type,
                                     customization.UnlockCurrencyAmount(), true);
        if (auto* manager = ViewManager()) manager->UpdateBuyCurrencyText(CurrencyAmountText.Get(), type);
        // The level lock and the price strip exclude each other. For an item of level 10, a player
        // at level 7 sees the lock strip with the 10 and no price; one who has reached the level
        // sees the price. Once the item is owned, both are gone.
        LockedContainer->SetActive(BelowUnlockLevel() && !owned);
        LockedText->SetText(Engine::Format(service->GetUIText("LevelText2"), customization.UnlockDinerLevel()));
    } else if (type == Business::UnlockType::Event || type == Business::UnlockType::FBInvite) {
        // Items from an event or an invitation have no price: the lock strip stays until the item
        // is owned, whatever the player's level, and names the way to get it.
        const bool event = type == Business::UnlockType::Event;
        LockedContainer->SetActive(!owned);
        LockedText->SetText(event ? Engine::Format(service->GetUIText("EventText"),
                                                   service->GetOtherText("EventName", customization.UnlockEventId()))
                                  : service->GetUIText("InviteText"));
        // OnIsUnlockedChanged does not look at the unlock type, so the price strip is turned off
        // here, after SubscribeFlags.
        CurrencyContainer->SetActive(false);
    } else {
        LockedContainer->SetActive(false);
    }
}

void PlayerCustomizationElementView::OnIsUnlockedChanged() {
    // A price makes sense only for an item that is not yet owned and not held back by the player's
    // level.
    CurrencyContainer->SetActive(!UserCustomization()->IsUnlocked() && !BelowUnlockLevel());
}

void PlayerCustomizationElementView::OnCustomizationButtonClick() {
    // Looked up once and handed to both callbacks. Either the manager or the panel may be absent,
    // so each callback tests the pointer.
    PlayerCustomizationPanelView* panel = ViewManager() ? ViewManager()->PlayerCustomizationPanelView.Get() : nullptr;
    Select([panel] { if (panel) panel->RefreshNewCustomizationNotice(); },
           [this, panel] { if (panel) panel->UpdateTemporaryCustomization(UserCustomization().get()); });
}

Engine::GameObject* PlayerCustomizationElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PlayerCustomizationElementView", parent);
    auto* view = screen.root()->AddComponent<PlayerCustomizationElementView>();
    screen.MakeCell({kCellWidth, kCellHeight});
    UpgradeMenuLayout::SetSprite(screen.root()->AddComponent<Engine::UI::Image>(), "customization_cell");
    // The button sits on the root, so the whole cell can be clicked rather than the icon alone.
    view->CustomizationButton = screen.root()->AddComponent<Engine::UI::Button>();
    view->CustomizationButton->onClick.Subscribe([view] { view->OnCustomizationButtonClick(); });
    // The cell's content is its first child, which the scroll view's culling switches.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // Made before the icon and at the same place, so the icon draws over it. At 230 against 180
    // units, a rim of 25 remains visible on each side.
    view->EquippedBackground = screen.Picture("EquippedBackground", content, "button_brown_frame", {0, 40});
    Engine::UI::RectTransform::Of(view->EquippedBackground->gameObject())->SetSizeDelta({230, 230});
    // The sprite given here is only a start; Init replaces it with the item's own icon.
    view->CustomizationIcon = screen.Picture("CustomizationIcon", content, "head_short_hair", {0, 40});
    Engine::UI::RectTransform::Of(view->CustomizationIcon->gameObject())->SetSizeDelta({180, 180});

    Engine::GameObject* price = screen.Placed("CurrencyContainer", content, {0, -120});
    view->CurrencyContainer = price;
    // A dark strip that the currency's colour reads on.
    screen.Cover("CurrencyBackground", price, {-10, 0}, {kCellWidth - 40, 70}, {0.3f, 0.22f, 0.16f, 0.9f}, false);
    view->CurrencyIcon = screen.Picture("CurrencyIcon", price, "icon_coin", {-70, 0});
    view->CurrencyAmountText = UpgradeMenuLayout::TextBlock(screen, "CurrencyAmountText", price, {30, 0}, 38, 150, 1);

    // Takes the same place as the price strip, which works because an item shows at most one of
    // the two.
    Engine::GameObject* locked = screen.Cover("LockedContainer", content, {0, -120}, {kCellWidth - 20, 70},
                                              {0.35f, 0.33f, 0.32f, 0.9f}, false);
    view->LockedContainer = locked;
    view->LockedText = screen.SizedLabel("LockedText", locked, {0, 0}, 28, kCellWidth - 40);
    view->LockedText->SetColor({1, 0.9f, 0.6f, 1});

    Engine::UI::Image* frame = screen.Picture("EventFrame", content, "tool_event_frame", {100, 130});
    Engine::UI::RectTransform::Of(frame->gameObject())->SetSizeDelta({80, 80});
    view->EventFrame = frame->gameObject();
    // A child of the frame, so hiding EventFrame hides the icon with it.
    view->EventIcon = screen.Picture("EventIcon", frame->gameObject(), "icon_event_1", {0, 0});
    Engine::UI::RectTransform::Of(view->EventIcon->gameObject())->SetSizeDelta({64, 64});

    view->NewIcon = UpgradeMenuLayout::FinishCell(screen, content, {-100, 135});
    return screen.root();
}

}  // namespace ZUV::Views
