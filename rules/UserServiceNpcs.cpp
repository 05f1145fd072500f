/*
 * Chooses which guest visits next and tracks how often the player has triggered each event. The
 * draw takes guests that the diner level has unlocked and avoids the previous one where it can.
 * One guest is also held back once her events are used up, which is judged by comparing the
 * player's trigger counts with the limits in the content.
 */
#include <algorithm>

#include "data/business/Vocabularies.h"
#include "data/models/UserTriggerEventDao.h"
#include "rules/ContentDraws.h"
#include "rules/UserService.h"

namespace ZUV::Services {

void UserService::OnLoaded(ContentList<Business::UserTriggerEvent>& rows) {
    for (const auto& row : rows) row->SetTriggerEvent(GetTriggerEvent(row->TriggerEventId()));
}

std::shared_ptr<Business::Npc> UserService::GetNpc(int NpcId) { return NpcDict().Find(NpcId); }

std::shared_ptr<Business::TriggerEvent> UserService::GetTriggerEvent(int triggerEventId) {
    return TriggerEventDict().Find(triggerEventId);
}

const ContentList<Business::TriggerEvent>& UserService::triggerEventList() {
    return TriggerEventDict().Values();
}

bool UserService::HasAvailableEvent(int npcId) {
    // Only this one guest is limited by her events; all others pass whatever their counts are.
    if (npcId != Business::NpcId::CharityGirl) return true;
    return std::ranges::any_of(TriggerEventDict().Values(), [&](const auto& event) {
        if (event->NpcId() != npcId) return false;
        // A limit of zero means the event never runs out. Otherwise a limit of 3 allows the event
        // at 2 plays and refuses it at 3.
        if (event->RewardTriggerCount() == 0) return true;
        // An event not seeded yet has not been played.
        const auto played = UserTriggerEventDict().Find(event->TriggerEventId());
        return (played ? played->TriggerCount() : 0) < event->RewardTriggerCount();
    });
}

std::shared_ptr<Business::Npc> UserService::GetRandomNpc() {
    const int dinerLevel = UserData()->DinerLevel();
    const auto draw = [&](bool otherThanPrevious) {
        return ContentDraws::RandomChoice(AllWhere(NpcDict().Values(), [&](const Business::Npc& npc) {
            return (!otherThanPrevious || npc.NpcId() != _previousNpcId) && npc.UnlockDinerLevel() <= dinerLevel &&
                   HasAvailableEvent(npc.NpcId());
        }));
    };
    if (auto npc = draw(true)) {
        _previousNpcId = npc->NpcId();
        return npc;
    }
    // Reached when nobody but the previous guest qualifies, so a repeat is allowed and the
    // remembered id is already right. With no qualifying guest at all, the result is null.
    return draw(false);
}

void UserService::InitUserTriggerEvent() {
    // Loads the table first, because the loop uses the cached dictionary pointer directly.
    UserTriggerEventDict();
    for (const auto& event : TriggerEventDict().Values()) {
        if (_UserTriggerEventDict->Find(event->TriggerEventId())) continue;
        auto row = std::make_shared<Business::UserTriggerEvent>();
        row->SetTriggerEventId(event->TriggerEventId());
        row->SetTriggerCount(0);
        row->SetTriggerEvent(event);
        Models::UserTriggerEventDao::Create(*row);
        _UserTriggerEventDict->Add(row->TriggerEventId(), row);
    }
}

}  // namespace ZUV::Services
