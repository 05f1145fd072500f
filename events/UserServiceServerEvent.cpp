// Server events: activation of the announced event, the reset of the previous one, the records
// of reward levels reached, and the payment of reward levels from event points.
#include "core/services/SC.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserEventRecordDao.h"
#include "data/models/UserEventSeatDao.h"
#include "data/models/UserStoreProductDao.h"
#include "events/EventService.h"
#include "events/ServerEventService.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "rules/EventContent.h"
#include "rules/Saturating.h"
#include "rules/ShopContent.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::EventSeatActionType;

// Resolved on first use and then kept; the container is not asked again once a service has been
// found.
std::shared_ptr<Services::ServerEventService> UserService::ServerEventService() {
    if (!serverEventService_) serverEventService_ = Tavlek::SC::Resolve<Services::ServerEventService>();
    return serverEventService_;
}

std::shared_ptr<Business::ServerEvent> UserService::GetServerEvent(int eventId) {
    return EventContent::GetServerEvent(ServerEventList(), eventId);
}

std::shared_ptr<Business::EventReward> UserService::GetEventReward(int eventId, int level) {
    return EventContent::GetEventReward(EventRewardList(), eventId, level);
}

std::shared_ptr<Business::UserEventRecord> UserService::GetUserEventRecord(int eventId) {
    return FirstWhere(UserEventRecordList(),
                      [&](const Business::UserEventRecord& row) { return row.EventId() == eventId; });
}

void UserService::UpdateEventRemainTime(Business::UserData& data) {
    data.SetEventRemainTime(ServerEventService()->GetEventRemainTime());
}

void UserService::UpdateServerEvent() {
    // The answer's list is not read: the event service has chosen this build's event from it.
    ServerEventService()->GetActiveEventInfo([this](const auto&) { OnActiveEventInfo(); }, true);
}

// The id and the content check apply as soon as the event is announced, while the switch to it
// waits for its StartBuyTime. The weekend pack check runs with or without an event.
void UserService::OnActiveEventInfo() {
    if (const auto& info = ServerEventService()->ActiveEventInfo()) {
        UserData()->SetWhatsNewEventId(info->EventId);
        UpdateHasServerEventInfo();
        if (Tavlek::EventService::EventService::Instance().GetNowServerTime() >= info->StartBuyTime)
            OnServerEventUpdated(*info);
    }
    CheckInitWeekendPack();
}

void UserService::UpdateHasServerEventInfo() {
    const auto& info = ServerEventService()->ActiveEventInfo();
    if (!info) return;
    _hasServerEventInfo = EventContent::HasEventContent(RecipeDict(), EventRecipePoolList(), EventTagPoolList(),
                                                        EventRewardList(), info->EventId);
}

// An event counts for the player only when its content row exists and the diner level is high
// enough. Seat updates and dish assignment stop at this check.
bool UserService::HasServerEvent() {
    const auto& data = *UserData();
    return data.ServerEvent() && data.DinerLevel() >= WholeSetting(GetGeneralConfig("EventUnlockDinerLevel"));
}

// Makes the given event the current one. EventPackEventId names the event whose limited pack was
// last started: if it is this event, only seats and next reward are refreshed; if it is another,
// that event's level is recorded before points and seats are reset.
void UserService::OnServerEventUpdated(const Tavlek::EventService::ServerEventInfo& serverEventInfo) {
    Business::UserData& data = *UserData();
    // The event id and row must be set before the seat check, which compares the seats with them.
    data.SetServerEventId(serverEventInfo.EventId);
    data.SetServerEvent(GetServerEvent(data.ServerEventId()));
    data.SetNextEventReward(GetEventReward(data.ServerEventId(), SaturatingAdd(data.CurrentEventRewardLevel(), 1)));
    CheckUpdateAllEventSeat();
    UpdateHasCompletedEventQuest();
    if (!HasServerEvent() || data.EventPackEventId() == data.ServerEventId()) {
        // Bound screens refresh on the repeated assignment.
        if (data.EventPackEventId() > 0) data.SetEventPackEventId(data.EventPackEventId());
        return;
    }
    if (data.EventPackEventId() > 0) {
        // Has to run before the level is replaced further down, because CurrentEventRewardLevel
        // still belongs to the earlier event here.
        CheckUpdateUserEventRecord(data.EventPackEventId(), data.CurrentEventRewardLevel());
        DoResetEvent();
    } else if (HasSeatOfAnotherEvent()) {
        DoResetEvent();
    }
    data.SetCurrentEventRewardLevel(GetUserEventRewardLevel(data.ServerEventId()));
    SaveUserData();
    // The lookup near the top used the earlier level. If that was 7 and this event starts from 2,
    // it asked for level 8, while this one asks for 3.
    data.SetNextEventReward(GetEventReward(data.ServerEventId(), SaturatingAdd(data.CurrentEventRewardLevel(), 1)));
    StartEventPacks();
}

// An open seat that still holds another event's state.
bool UserService::HasSeatOfAnotherEvent() {
    const auto& data = *UserData();
    for (const auto& seat : UserEventSeatList()) {
        const auto& config = seat->EventSeat();
        if (seat->EventId() != data.ServerEventId() && config && config->UnlockDinerLevel() <= data.DinerLevel())
            return true;
    }
    return false;
}

// The event's consumable packs can be bought again; its time-limited pack starts its countdown.
void UserService::StartEventPacks() {
    Business::UserData& data = *UserData();
    for (const auto& pack : ShopContent::GetEventPackConfigList(EventPackConfigList(), data.ServerEventId())) {
        const auto product = ShopContent::GetStoreProduct(StoreProductList(), pack->StoreProductId());
        if (!product) continue;
        if (product->IsConsumable()) {
            const auto bought = FirstWhere(UserStoreProductList(), [&](const Business::UserStoreProduct& row) {
                return row.StoreProductId() == product->StoreProductId();
            });
            if (!bought) continue;
            bought->SetPurchaseCount(0);
            Models::UserStoreProductDao::Save(*bought);
            continue;
        }
        data.SetEventPackRemainTime(product->BundleDuration());
        // From here on OnServerEventUpdated finds this event already started and returns early,
        // which keeps the countdown from restarting on each update.
        data.SetEventPackEventId(data.ServerEventId());
        data.SetEventPackShown(false);
        data.SetEventPackOneDayLeftShown(false);
        SaveUserData();
    }
}

// Clears the event points and starts the seats over. Seats that are unlocked can get a new quest
// within the loop if an event is running.
void UserService::DoResetEvent() {
    Engine::Log::Info("reset event point/event seat");
    Business::UserData& data = *UserData();
    data.SetUserEventPoint(0);
    data.SetEventPackEventId(0);
    SaveUserData();
    for (const auto& seat : UserEventSeatList()) {
        seat->SetEventQuest(nullptr);
        seat->SetEventQuestId(0);
        // GetNextEventQuest adds 1 before its lookup, so 0 makes the seat ask for position 1
        // first.
        seat->SetSequence(0);
        seat->SetGuestId(0);
        seat->SetActionType(EventSeatActionType::Cooldown);
        seat->SetRemainTime(0);
        // Saved before the update, which returns without saving when the seat is locked or no
        // event is running.
        Models::UserEventSeatDao::Save(*seat);
        CheckUpdateEventSeat(*seat);
    }
}

// An existing record decides. Otherwise the level is derived from owned prizes and recorded, even
// when it is 0, so that later calls find the record and do not reset the seats again.
int UserService::GetUserEventRewardLevel(int eventId) {
    if (const auto record = GetUserEventRecord(eventId)) return record->EventRewardLevel();
    const int level = GetDerivedEventRewardLevel(eventId);
    if (level > 0) Engine::Log::Info("update event reward level by customization/tool");
    UserEventRecordList();
    auto record = std::make_shared<Business::UserEventRecord>();
    record->SetEventId(eventId);
    record->SetEventRewardLevel(level);
    Models::UserEventRecordDao::Create(*record);
    _UserEventRecordList->push_back(record);
    DoResetEvent();
    return level;
}

// The last level whose prize, the first reward of its group, the player already owns.
int UserService::GetDerivedEventRewardLevel(int eventId) {
    using Business::RewardType;
    int level = 0;
    for (const auto& reward : EventRewardList()) {
        if (reward->EventId() != eventId) continue;
        const auto prizes = GetRewardList(reward->RewardGroup());
        if (prizes.empty()) continue;
        const Business::Reward& prize = *prizes.front();
        bool owned = false;
        if (prize.RewardType() == RewardType::Customization) {
            const auto customization = GetUserCustomization(prize.RewardReferenceId());
            owned = customization && customization->IsUnlocked();
        } else if (prize.RewardType() == RewardType::Tool) {
            const auto tool = GetUserTool(prize.RewardReferenceId());
            owned = tool && tool->IsUnlocked();
        }
        // Later rows overwrite earlier ones and gaps do not stop the search: with the prizes of
        // levels 1 and 3 owned but not 2, and rows in rising order, the result is 3.
        if (owned) level = reward->Level();
    }
    return level;
}

// Creates or raises a record but never lowers it: with 5 stored, 5 or 6 is written and 3 only logs
// a warning. Event 0 and level 0 are ignored.
void UserService::CheckUpdateUserEventRecord(int eventId, int eventRewardLevel) {
    if (eventId == 0 || eventRewardLevel == 0) return;
    const auto record = GetUserEventRecord(eventId);
    if (!record) {
        auto created = std::make_shared<Business::UserEventRecord>();
        created->SetEventId(eventId);
        created->SetEventRewardLevel(eventRewardLevel);
        Models::UserEventRecordDao::Create(*created);
        _UserEventRecordList->push_back(created);
        return;
    }
    if (eventRewardLevel >= record->EventRewardLevel()) {
        record->SetEventRewardLevel(eventRewardLevel);
        Models::UserEventRecordDao::Save(*record);
        return;
    }
    Engine::Log::Warning("wrong event reward level updated: event = " + std::to_string(eventId) +
                         ", event reward level = " + std::to_string(eventRewardLevel));
}

// Pays levels for as long as the points last and returns them in order. With 250 points and levels
// costing 100, 100 and 200, two levels are paid and 50 points stay.
std::vector<int> UserService::CheckCollectEventReward() {
    Business::UserData& data = *UserData();
    std::vector<int> levels;
    while (const auto next = data.NextEventReward()) {
        if (data.UserEventPoint() < next->RequireEventPoint()) break;
        levels.push_back(next->Level());
        EarnRewardGroup(next->RewardGroup(), true);
        CheckUpdateEventLevelFinish(next->EventId(), SaturatingAdd(data.CurrentEventRewardLevel(), 1));
        data.SetUserEventPoint(
            SaturatingAdd(data.UserEventPoint(), -static_cast<std::int64_t>(next->RequireEventPoint())));
        // The current level has not been raised yet, hence plus 2: at level 4 the loop has just
        // paid 5 and now asks for 6.
        data.SetNextEventReward(GetEventReward(data.ServerEventId(), SaturatingAdd(data.CurrentEventRewardLevel(), 2)));
        data.SetCurrentEventRewardLevel(SaturatingAdd(data.CurrentEventRewardLevel(), 1));
        // Saved in each round, so a paid level and its deducted points are stored before the next
        // level is handled.
        SaveUserData();
        CheckUpdateUserEventRecord(data.ServerEventId(), data.CurrentEventRewardLevel());
    }
    return levels;
}

// Remembers when the player began a level. A repeat for the same event and level returns early, so
// the start time does not move and the start is not tracked twice.
void UserService::CheckUpdateEventLevelStart(int eventId, int level) {
    Business::UserStats& stats = *UserStats();
    if (stats.CacheEventId() == eventId && stats.CacheEventLevel() == level) return;
    stats.SetCacheEventId(eventId);
    stats.SetCacheEventLevel(level);
    stats.SetCacheEventLevelStartTime(ServerEventService()->GetCurrentServerTime());
    SaveUserStats();
    TrackStats(StatsType::EventLevelStart, "", std::to_string(eventId), Engine::Format("{0:D3}", level));
}

// Reports how long a level took, but only if the cached start belongs to this very event and
// level; otherwise the difference would measure something else.
void UserService::CheckUpdateEventLevelFinish(int eventId, int level) {
    const Business::UserStats& stats = *UserStats();
    if (stats.CacheEventId() != eventId || stats.CacheEventLevel() != level) return;
    const std::int64_t seconds = ServerEventService()->GetCurrentServerTime() - stats.CacheEventLevelStartTime();
    TrackStats(StatsType::EventLevelFinish, std::to_string(seconds), std::to_string(eventId),
               Engine::Format("{0:D3}", level));
}

}  // namespace ZUV::Services
