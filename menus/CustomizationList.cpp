/*
 * Picks and orders the items of one customization type, and words the reason why an item is
 * locked.
 */
#include "menus/CustomizationList.h"

#include <algorithm>

#include "data/business/Customization.h"
#include "data/business/Vocabularies.h"
#include "platform/Format.h"
#include "rules/UserService.h"

namespace ZUV::Views::CustomizationList {

Items Listed(Services::UserService& service, const std::string& customizationType) {
    Items items;
    for (const auto& item : service.UserCustomizationDict().Values()) {
        const auto& customization = item->Customization();
        // Items without a customization are dropped here, which also lets the sort below read
        // Order without a test.
        if (!customization || customization->CustomizationType() != customizationType) continue;
        if (customization->UnlockType() == Business::UnlockType::TriggerEvent && !item->IsUnlocked()) continue;
        items.push_back(item);
    }
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->Customization()->Order(); });
    return items;
}

// Invites are handled first because their text names no event. Every other type is worded as an
// event item, so callers should pass only items whose UnlockEventId refers to an event.
std::string LockText(Services::UserService& service, const Business::Customization& customization) {
    if (customization.UnlockType() == Business::UnlockType::FBInvite) return service.GetUIText("FBInviteLockedText");
    const char* key = service.IsEventPackCustomization(customization) ? "EventIAPLockedText" : "EventLockedText";
    return Engine::Format(service.GetUIText(key), service.GetOtherText("EventName", customization.UnlockEventId()));
}

}  // namespace ZUV::Views::CustomizationList
