// The shop's ingredient slots, their offers and the shop's refresh countdown.
#include <mutex>

#include "data/models/UserShopSlotDao.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/CountdownSteps.h"
#include "rules/Saturating.h"
#include "rules/ShopContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

// Each ingredient slot has content rows and one stored user row, joined by slot number. A draw
// writes an offer into the user row, a purchase marks that offer as sold, and a refresh redraws
// the unlocked slots and restarts the countdown kept in UserData. Stored rows hold only ids, so
// OnLoaded has to attach the content objects before the rest can read them. Buying and refreshing
// both take _shopLock, so a redraw started by RefreshShop cannot swap an offer in the middle of a
// purchase.
std::shared_ptr<Business::ShopSlot> UserService::GetShopSlot(int slot) {
    return ShopContent::GetShopSlot(ShopSlotList(), slot);
}

std::shared_ptr<Business::ShopBuyConfig> UserService::GetShopBuyConfig(int shopBuyConfigId) {
    return ShopContent::GetShopBuyConfig(ShopBuyConfigList(), shopBuyConfigId);
}

std::shared_ptr<Business::UserShopSlot> UserService::GetUserShopSlot(int slot) {
    return FirstWhere(UserShopSlotList(), [&](const Business::UserShopSlot& row) { return row.Slot() == slot; });
}

void UserService::OnLoaded(ContentList<Business::UserShopSlot>& rows) {
    for (const auto& row : rows) {
        // An id of 0 means the slot has no offer yet. A positive id that is no longer in the
        // content also needs a draw if its lookup gives null, because UpdateAllUserShopSlot tests
        // the attached object and not the id.
        row->SetShopBuyConfig(row->ShopBuyConfigId() > 0 ? GetShopBuyConfig(row->ShopBuyConfigId()) : nullptr);
        row->SetShopSlot(GetShopSlot(row->Slot()));
    }
}

void UserService::InitUserShopSlot() {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    for (const auto& slot : ShopSlotList()) {
        // Existing rows are skipped, so repeated calls add rows only for slots new to the content
        // and keep the player's offers.
        if (GetUserShopSlot(slot->Slot())) continue;
        auto row = std::make_shared<Business::UserShopSlot>();
        row->SetSlot(slot->Slot());
        row->SetShopBuyConfigId(0);
        row->SetPurchased(false);
        row->SetPriceModifier(0);
        row->SetIsUnlocked(dinerLevel >= slot->UnlockDinerLevel());
        Models::UserShopSlotDao::Create(*row);
        row->SetShopSlot(slot);
        _UserShopSlotList->push_back(row);
    }
}

void UserService::UnlockUserShopSlot(Business::UserShopSlot& userShopSlot) {
    userShopSlot.SetIsUnlocked(true);
    Models::UserShopSlotDao::Save(userShopSlot);
}

void UserService::UpdateAllUserShopSlot(bool forceUpdate) {
    for (const auto& slot : UserShopSlotList()) {
        // Locked slots never get a draw here, even when forced. Without force, only slots with no
        // offer are filled, so current offers survive.
        if (!slot->IsUnlocked() || (!forceUpdate && slot->ShopBuyConfig())) continue;
        DrawShopSlot(*slot);
    }
}

void UserService::DrawShopSlot(Business::UserShopSlot& userShopSlot) {
    const Business::UserData& data = *UserData();
    const bool eventRuns = HasServerEvent();
    const auto candidates = AllWhere(ShopBuyConfigList(), [&](const Business::ShopBuyConfig& row) {
        // Event 0 marks an offer that is open at all times. Another offer needs a running event
        // with the same id. Both diner level bounds below are inclusive: a row for levels 5 to 10
        // is a candidate at 5 and at 10.
        const bool forEvent = row.EventId() == 0 || (eventRuns && row.EventId() == data.ServerEventId());
        return row.Slot() == userShopSlot.Slot() && row.StartDinerLevel() <= data.DinerLevel() &&
               data.DinerLevel() <= row.EndDinerLevel() && forEvent;
    });
    const auto picked = ContentDraws::WeightedDraw(candidates);
    // When nothing can be drawn, the slot keeps its old offer and its purchased mark.
    if (!picked) return;
    userShopSlot.SetShopBuyConfigId(picked->ShopBuyConfigId());
    userShopSlot.SetPriceModifier(0);
    userShopSlot.SetPurchased(false);
    Models::UserShopSlotDao::Save(userShopSlot);
    userShopSlot.SetShopBuyConfig(picked);
}

void UserService::BuyIngredient(Business::UserShopSlot& userShopSlot) {
    std::lock_guard lock(_shopLock);
    const auto offer = userShopSlot.ShopBuyConfig();
    if (!offer) {
        Engine::Log::Warning("shop slot " + std::to_string(userShopSlot.Slot()) + " has no offer to buy");
        return;
    }
    // Offers with another unlock type cost nothing here, but the ingredient is still granted.
    if (IsCurrencyUnlock(offer->UnlockType())) SpendCurrency(offer->UnlockType(), offer->UnlockRequireAmount());
    EarnIngredient(offer->IngredientId(), offer->Quantity());
    userShopSlot.SetPurchased(true);
    Models::UserShopSlotDao::Save(userShopSlot);
}

void UserService::RefreshShop() {
    std::lock_guard lock(_shopLock);
    UpdateAllUserShopSlot(true);
    Business::UserData& data = *UserData();
    data.SetShowShopRefreshed(true);
    data.SetShopBuyRefreshRemainTime(GetShopBuyRefreshTime());
    SaveUserData();
}

int UserService::GetShopBuyRefreshTime() {
    // The buff is the fraction taken off the period: a setting of 3600 with a buff of 0.25 gives
    // 3600 * 0.75 = 2700.
    return RoundedSetting(GetGeneralConfig("ShopBuyRefreshTime") * (1.0f - _RefreshTimeBuff));
}

void UserService::ResetShowShopRefreshed() {
    UserData()->SetShowShopRefreshed(false);
    SaveUserData();
}

// One refresh however many periods passed; the countdown stands as if each had come on time.
void UserService::ResumeShopRefresh(float elapsed) {
    Business::UserData& data = *UserData();
    const std::int64_t left = CountdownSteps::Remaining(data.ShopBuyRefreshRemainTime(), elapsed);
    if (left >= 1) {
        data.SetShopBuyRefreshRemainTime(static_cast<std::int32_t>(left));
        return;
    }
    // This must come before the countdown is set below, because RefreshShop writes a full period
    // into it. For example, with 100 left, 350 elapsed and a period of 200, refreshes were due at
    // 100 and 300, so 150 should remain.
    RefreshShop();
    const int period = GetShopBuyRefreshTime();
    // Without a period the countdown rests at 0, as after a refresh with no period.
    data.SetShopBuyRefreshRemainTime(period > 0 ? CountdownSteps::LeftOfPeriod(-left, period) : 0);
}

}  // namespace ZUV::Services
