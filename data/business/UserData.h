/*
 * Holds the player's main stored row together with state worked out at run time: the current and
 * next levels, the current NPC, the running server event and flags for things waiting to be
 * collected. The configuration types are merely forward-declared here, which is enough to hold
 * shared pointers; code that reads through one must include that entity's own header.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserData.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_DATA_MEMBERS(MEMBER)                                                    \
    MEMBER(CurrentDinerLevel, std::shared_ptr<ZUV::Business::DinerLevel>, Plain)         \
    MEMBER(NextDinerLevel, std::shared_ptr<ZUV::Business::DinerLevel>, Plain)            \
    MEMBER(CurrentInventoryLevel, std::shared_ptr<ZUV::Business::InventoryLevel>, Plain) \
    MEMBER(NextInventoryLevel, std::shared_ptr<ZUV::Business::InventoryLevel>, Plain)    \
    MEMBER(NextEventReward, std::shared_ptr<ZUV::Business::EventReward>, Plain)          \
    MEMBER(CurrentNpc, std::shared_ptr<ZUV::Business::Npc>, OnChange)                    \
    MEMBER(LastUpdateTime, float, Plain)                                                 \
    MEMBER(HasAchievementReward, bool, OnChange)                                         \
    MEMBER(HasServerMail, bool, OnChange)                                                \
    MEMBER(HasUserRefund, bool, OnChange)                                                \
    MEMBER(HasFBReward, bool, OnChange)                                                  \
    MEMBER(HasDailyBonus, bool, OnChange)                                                \
    MEMBER(PassiveGem, std::int32_t, OnChange)                                           \
    MEMBER(WhatsNewEventId, std::int32_t, OnChange)                                      \
    MEMBER(ServerEventId, std::int32_t, OnChange)                                        \
    MEMBER(ServerEvent, std::shared_ptr<ZUV::Business::ServerEvent>, Plain)              \
    MEMBER(EventRemainTime, std::int64_t, OnChange)                                      \
    MEMBER(HasCompletedEventQuest, bool, OnChange)                                       \
    MEMBER(WeekendPackInited, bool, OnChange)

namespace ZUV::Business {

// The level pointers, NextEventReward and ServerEvent are declared Plain, whereas CurrentNpc, the
// flags and the counters are OnChange. A screen that shows a Plain member therefore needs another
// observed member to tell it when to refresh; ServerEventId, for example, is OnChange while the
// ServerEvent pointer beside it is not.
class UserData final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserData, ZUV_USER_DATA_COLUMNS, ZUV_USER_DATA_MEMBERS)

    // The state has changed enough that the next social-network save point uploads.
    bool NeedFacebookSave = false;
};

}  // namespace ZUV::Business
