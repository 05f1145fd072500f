/*
 * Holds what outfit and decoration cells have in common: the bound item, its flags, its equipped
 * state and the tap. Bind has to come first, since the other methods read the item without a test.
 * Changes to the flags or to the equipped item end in UpdateButton, which decides whether the cell
 * can be tapped.
 */
#include "menus/CustomizationElementView.h"

#include <string>

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "menus/BuyCustomizationPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void CustomizationElementView::Bind(std::shared_ptr<Business::UserCustomization> userCustomization) {
    UpdateScrollView();
    _userCustomization = std::move(userCustomization);
    const int eventId = _userCustomization->Customization()->UnlockEventId();
    // An event id of zero or less means the item belongs to no event, so the frame is hidden and
    // its icon is left alone.
    EventFrame->SetActive(eventId > 0);
    if (eventId > 0) SetUISprite(ViewManager(), EventIcon.Get(), "icon_event_" + std::to_string(eventId));
}

void CustomizationElementView::SubscribeFlags() {
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userCustomization, "IsUnlocked",
                                                              [this] { OnIsUnlockedChanged(); }));
    OnIsUnlockedChanged();
    AddDisposable(
        Tavlek::PropertyWeakSubscription::Subscribe(_userCustomization, "IsNew", [this] { OnIsNewChanged(); }));
    OnIsNewChanged();
}

bool CustomizationElementView::BelowUnlockLevel() {
    return UserService()->UserData()->DinerLevel() < _userCustomization->Customization()->UnlockDinerLevel();
}

void CustomizationElementView::OnIsNewChanged() {
    // An item the diner's level cannot reach yet shows no badge, even when it is flagged as new.
    NewIcon->SetActive(_userCustomization->IsNew() && !BelowUnlockLevel());
    UpdateButton();
}

void CustomizationElementView::UpdateEquippedState(int customizationId) {
    _equipped = _userCustomization->CustomizationId() == customizationId;
    SetUISprite(ViewManager(), EquippedBackground.Get(), _equipped ? "button_brown_select" : "button_brown_frame");
    UpdateButton();
}

// An equipped item stays tappable while its badge is on, so that a tap can still mark it as read.
void CustomizationElementView::UpdateButton() { SelectButton()->SetInteractable(!_equipped || NewIcon->activeSelf()); }

void CustomizationElementView::Select(const std::function<void()>& afterRead,
                                      const std::function<void()>& beforeOffer) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    // Reading comes first, so the callback and the HUD notice below already see the item as read.
    service->ReadUserCustomization(*_userCustomization);
    afterRead();
    auto* manager = ViewManager();
    if (manager && manager->HUDView) manager->HUDView->RefreshNewCustomizationNotice();
    if (_userCustomization->IsUnlocked()) {
        // An equipped item gets here only to be read; assigning it again is skipped.
        if (!_equipped) service->AssignUserCustomization(*_userCustomization);
        return;
    }
    beforeOffer();
    if (!manager || !manager->BuyCustomizationPanelView) return;
    manager->BuyCustomizationPanelView->Init(_userCustomization);
    manager->BuyCustomizationPanelView->Show(true);
}

}  // namespace ZUV::Views
