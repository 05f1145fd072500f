/*
 * Joins a player's stored event seat to its configuration seat and the quest placed there, as an
 * observable entity.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserEventSeat.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_EVENT_SEAT_MEMBERS(MEMBER)                               \
    MEMBER(LastUpdateTime, float, Plain)                                  \
    MEMBER(EventSeat, std::shared_ptr<ZUV::Business::EventSeat>, Plain)   \
    MEMBER(EventQuest, std::shared_ptr<ZUV::Business::EventQuest>, Plain)

namespace ZUV::Business {

// The added members are Plain, so replacing EventSeat or EventQuest does not by itself tell
// observers to refresh.
class UserEventSeat final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserEventSeat, ZUV_USER_EVENT_SEAT_COLUMNS, ZUV_USER_EVENT_SEAT_MEMBERS)
};

}  // namespace ZUV::Business
