// Store products, event and weekend packs, and the refunds of items granted twice.
#include <algorithm>
#include <mutex>

#include "data/business/Vocabularies.h"
#include "data/models/UserRefundDao.h"
#include "data/models/UserStoreProductDao.h"
#include "events/EventService.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "rules/Saturating.h"
#include "rules/ShopContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::RefundType;
using Business::RewardType;
using Business::StoreType;

// Purchase counts on the user's product rows decide what can still be bought, and most of the pack
// logic here reads or changes them. InitUserStoreProduct has to create those rows first, because a
// purchase without a row is refused and a pack without one is not shown. A pack purchase checks
// the count, raises it and then grants the rewards, all under the lock shared with the starter
// pack. Weekend packs become buyable again when a new weekend sets their counts back to 0. Refunds
// are separate: they are booked for items already owned, then paid out and their rows reused.
constexpr std::int64_t kSecondsPerDay = 86400;

// The instant the local day `days` after `local`'s day begins.
std::int64_t LocalDayStart(const Engine::DateTime& local, int days) {
    // Starting from noon leaves room on both sides: a clock change of an hour still lands inside
    // the wanted day. Starting near midnight, the same shift could end in the day before or after.
    const Engine::DateTime noon{local.year, local.month, local.day, 12, 0, 0};
    return Engine::WallClock::FromLocal(
        Engine::WallClock::LocalMidnight(Engine::WallClock::AddSecondsLocal(noon, days * kSecondsPerDay)));
}

}  // namespace

std::shared_ptr<Business::StoreProduct> UserService::GetStoreProduct(int storeProductId) {
    return ShopContent::GetStoreProduct(StoreProductList(), storeProductId);
}

std::shared_ptr<Business::StoreProduct> UserService::GetStoreProductBySku(const std::string& sku) {
    return ShopContent::GetStoreProductBySku(StoreProductList(), sku);
}

std::shared_ptr<Business::UserStoreProduct> UserService::GetUserStoreProduct(int storeProductId) {
    return FirstWhere(UserStoreProductList(), [&](const Business::UserStoreProduct& row) {
        return row.StoreProductId() == storeProductId;
    });
}

// Used by the purchase paths, where a missing row is worth a warning. Plain queries use
// GetUserStoreProduct, which stays silent.
std::shared_ptr<Business::UserStoreProduct> UserService::StoreProductRow(int storeProductId) {
    auto row = GetUserStoreProduct(storeProductId);
    if (!row) Engine::Log::Warning("store product " + std::to_string(storeProductId) + " has no purchase row");
    return row;
}

bool UserService::IsPurchased(int storeProductId) {
    const auto row = GetUserStoreProduct(storeProductId);
    // A product without a row counts as not purchased.
    return row && row->PurchaseCount() > 0;
}

void UserService::InitUserStoreProduct() {
    for (const auto& product : StoreProductList()) {
        // Products that already have a row keep their count, so this can run again after new
        // products are added.
        if (GetUserStoreProduct(product->StoreProductId())) continue;
        auto row = std::make_shared<Business::UserStoreProduct>();
        row->SetStoreProductId(product->StoreProductId());
        row->SetPurchaseCount(0);
        Models::UserStoreProductDao::Create(*row);
        _UserStoreProductList->push_back(row);
    }
}

// Takes no lock, as PurchaseUserStarterPack and PurchaseStoreProductPack call it while holding
// _starterPackLock.
void UserService::UpdatePurchaseCount(int storeProductId) {
    const auto row = StoreProductRow(storeProductId);
    if (!row) return;
    row->SetPurchaseCount(SaturatingAdd(row->PurchaseCount(), 1));
    Models::UserStoreProductDao::Save(*row);
    const auto& pack = UserStarterPack();
    // Buying the product of the running starter offer by any path that counts it also closes that
    // offer as sold, so it cannot time out as unsold later.
    if (pack && pack->ActionType() == Business::StarterPackActionType::Active && pack->StoreProduct() &&
        pack->StoreProduct()->StoreProductId() == storeProductId)
        EndStarterPackOffer(*pack, true);
}

// Returns at most two products: the first in list order that covers the need, and the last in the
// list if it is a different one and covers it too. With gem amounts 50, 120, 300 and 800 and a
// need of 100, these are 120 and 800; with a need of 500, only 800.
ContentList<Business::StoreProduct> UserService::GetNotEnoughGemStoreProductList(const std::string& currencyType,
                                                                                 std::int32_t requireAmount) {
    const auto store = AllWhere(StoreProductList(),
                                [](const Business::StoreProduct& row) { return row.StoreType() == StoreType::Store; });
    const auto covers = [&](const Business::StoreProduct& product) {
        const auto rewards = GetRewardList(product.RewardGroup());
        if (rewards.empty()) {
            Engine::Log::Warning("store product " + std::to_string(product.StoreProductId()) + " has no reward");
            return false;
        }
        // Only the first reward of the group is compared, so a product that carries the currency
        // in a later place does not count.
        return rewards.front()->RewardType() == currencyType && rewards.front()->RewardAmount() >= requireAmount;
    };
    ContentList<Business::StoreProduct> offers;
    const auto first = std::ranges::find_if(store, [&](const auto& product) { return covers(*product); });
    if (first == store.end()) return offers;
    offers.push_back(*first);
    // std::prev is valid here because a match was found, so the list is not empty.
    if (first != std::prev(store.end()) && covers(*store.back())) offers.push_back(store.back());
    return offers;
}

void UserService::GrantStoreProduct(const Business::StoreProduct& storeProduct, bool addToRefund) {
    // An empty group is only reported; the call below is still made, and the purchase count stays
    // raised.
    if (GetRewardList(storeProduct.RewardGroup()).empty())
        Engine::Log::Warning("store product " + std::to_string(storeProduct.StoreProductId()) + " grants nothing");
    EarnRewardGroup(storeProduct.RewardGroup(), addToRefund);
}

ContentList<Business::EventPackConfig> UserService::GetEventPackConfigList(int eventId) {
    return ShopContent::GetEventPackConfigList(EventPackConfigList(), eventId);
}

bool UserService::CanShowEventPack() {
    const Business::UserData& data = *UserData();
    if (!_hasServerEventInfo || data.EventPackEventId() <= 0 || data.EventPackRemainTime() <= 0) return false;
    return std::ranges::any_of(GetEventPackConfigList(data.EventPackEventId()), [this](const auto& pack) {
        const auto row = GetUserStoreProduct(pack->StoreProductId());
        // A missing row hides the pack, since PurchaseStoreProductPack would refuse it anyway. One
        // unsold pack is enough to show the event.
        return row && row->PurchaseCount() == 0;
    });
}

void UserService::UpdateEventPackShown() {
    Business::UserData& data = *UserData();
    // Each call sets one flag: the first call marks the pack as shown, the second the last-day
    // notice. Later calls return without saving.
    if (!data.EventPackShown()) data.SetEventPackShown(true);
    else if (!data.EventPackOneDayLeftShown()) data.SetEventPackOneDayLeftShown(true);
    else return;
    SaveUserData();
}

void UserService::PurchaseStoreProductPack(const Business::StoreProduct& storeProduct) {
    std::lock_guard lock(_starterPackLock);
    const auto row = StoreProductRow(storeProduct.StoreProductId());
    if (!row || row->PurchaseCount() > 0) return;
    // The count goes up before the grant, so a second call that gets the lock afterwards finds it
    // above 0 and stops.
    UpdatePurchaseCount(storeProduct.StoreProductId());
    GrantStoreProduct(storeProduct, true);
}

bool UserService::IsEventPackCustomization(const Business::Customization& customization) {
    return ShopContent::IsEventPackCustomization(EventPackConfigList(), StoreProductList(), RewardList(), customization);
}

bool UserService::IsEventPackTool(const Business::Tool& tool) {
    return ShopContent::IsEventPackTool(EventPackConfigList(), StoreProductList(), RewardList(), tool);
}

// The device's clock until the backend has answered once, so an offline player's weekend is the
// device's weekend rather than that of the first second of 1970.
std::int64_t UserService::ServerUnixTime() {
    auto& events = Tavlek::EventService::EventService::Instance();
    return events.HasServerTime() ? events.GetNowServerTime() : Engine::WallClock::NowUnix();
}

// The offer ends when the local Monday begins, measured between instants, so a weekend with a
// daylight-saving change runs its true length.
void UserService::CheckInitWeekendPack() {
    // The list is rebuilt on each call, so repeated calls do not add the same row twice.
    _weekendPackList.clear();
    for (const auto& product : StoreProductList())
        if (product->StoreType() == StoreType::WeekendPack)
            if (const auto row = GetUserStoreProduct(product->StoreProductId())) _weekendPackList.push_back(row);
    Business::UserData& data = *UserData();
    // Time still left means this weekend has already started, so its end and the purchase counts
    // stay as they are. Without this test each call would make the packs buyable again.
    if (data.WeekendPackRemainTime() == 0) {
        const std::int64_t now = ServerUnixTime();
        const auto local = Engine::WallClock::ToLocal(now);
        // If the local time cannot be worked out, -1 matches neither weekend day, and the empty
        // value is not read below.
        const int weekday = local ? Engine::WallClock::Weekday(*local) : -1;
        if (weekday == 6 || weekday == 0) {
            // Saturday (6) is two days before Monday and Sunday (0) is one. At 18:00 on a Saturday
            // without a clock change, 6 + 24 = 30 hours remain, or 108000 seconds; at 18:00 on a
            // Sunday, 21600.
            const std::int64_t end = LocalDayStart(*local, weekday == 6 ? 2 : 1);
            data.SetWeekendPackRemainTime(SaturatingAdd(0, end - now));
            for (const auto& row : _weekendPackList) {
                row->SetPurchaseCount(0);
                Models::UserStoreProductDao::Save(*row);
            }
        }
    }
    data.SetWeekendPackInited(true);
    SaveUserData();
}

bool UserService::HasAvailableWeekendPack() {
    // Reads the list that CheckInitWeekendPack fills, so the answer is false until that has run.
    // The remaining time is not looked at.
    return std::ranges::any_of(_weekendPackList, [](const auto& row) { return row->PurchaseCount() == 0; });
}

// Looks at ownership as it stands at the call, so it has to run before the reward unlocks the
// item; otherwise a first copy would look like a second one. Items with a price of 0 book nothing,
// as there is nothing to pay back.
void UserService::BookRefundOfOwnedItem(const Business::Reward& reward) {
    const int id = reward.RewardReferenceId();
    if (reward.RewardType() == RewardType::Customization) {
        const auto owned = GetUserCustomization(id);
        const auto& customization = owned ? owned->Customization() : nullptr;
        if (owned && owned->IsUnlocked() && customization && customization->UnlockCurrencyAmount() > 0)
            AddToUserRefund(RefundType::Customization, id);
    } else if (reward.RewardType() == RewardType::Tool) {
        const auto owned = GetUserTool(id);
        const auto& tool = owned ? owned->Tool() : nullptr;
        if (owned && owned->IsUnlocked() && tool && tool->UnlockRequireAmount() > 0)
            AddToUserRefund(RefundType::Tool, id);
    }
}

void UserService::AddToUserRefund(const std::string& refundType, int refundReferenceId) {
    // A reference id of 0 marks a row that ApplyUserRefund has cleared. Filling it again keeps the
    // table from growing with each refund; a new row is created only when no cleared one is left.
    const auto reusable =
        FirstWhere(UserRefundList(), [](const Business::UserRefund& row) { return row.RefundReferenceId() == 0; });
    if (reusable) {
        reusable->SetRefundType(refundType);
        reusable->SetRefundReferenceId(refundReferenceId);
        Models::UserRefundDao::Save(*reusable);
    } else {
        auto row = std::make_shared<Business::UserRefund>();
        row->SetRefundType(refundType);
        row->SetRefundReferenceId(refundReferenceId);
        Models::UserRefundDao::Create(*row);
        _UserRefundList->push_back(row);
    }
    UpdateHasUserRefund();
}

ContentList<Business::UserRefund> UserService::GetUserRefundList() {
    return AllWhere(UserRefundList(), [](const Business::UserRefund& row) {
        // Cleared rows stay in the table, so they have to be filtered out before refunds are shown
        // or counted.
        return !row.RefundType().empty() && row.RefundReferenceId() > 0;
    });
}

// The flag is derived from the pending rows, so it has to be worked out again after each change to
// them.
void UserService::UpdateHasUserRefund() { UserData()->SetHasUserRefund(!GetUserRefundList().empty()); }

void UserService::ApplyUserRefund(Business::UserRefund& userRefund) {
    const int id = userRefund.RefundReferenceId();
    if (userRefund.RefundType() == RefundType::Tool) {
        // The amount comes from the current content and not from the refund row. If the item is
        // gone from the content, nothing is paid, but the row is still cleared.
        if (const auto tool = GetTool(id)) EarnCurrency(tool->UnlockType(), tool->UnlockRequireAmount());
    } else if (userRefund.RefundType() == RefundType::Customization) {
        if (const auto customization = GetCustomization(id))
            EarnCurrency(customization->UnlockType(), customization->UnlockCurrencyAmount());
    }
    userRefund.SetRefundType("");
    // With the id back at 0 the row leaves GetUserRefundList and can be reused by AddToUserRefund.
    // The flag is updated after this, or it would still count the refund just paid.
    userRefund.SetRefundReferenceId(0);
    Models::UserRefundDao::Save(userRefund);
    UpdateHasUserRefund();
}

}  // namespace ZUV::Services
