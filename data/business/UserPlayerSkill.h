/*
 * Joins a player's stored skill to its configuration skill and to the current and next level
 * entries, as an observable entity.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserPlayerSkill.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_PLAYER_SKILL_MEMBERS(MEMBER)                                                \
    MEMBER(PlayerSkill, std::shared_ptr<ZUV::Business::PlayerSkill>, Plain)                  \
    MEMBER(CurrentPlayerSkillLevel, std::shared_ptr<ZUV::Business::PlayerSkillLevel>, Plain) \
    MEMBER(NextPlayerSkillLevel, std::shared_ptr<ZUV::Business::PlayerSkillLevel>, Plain)

namespace ZUV::Business {

// The three pointers are Plain and separate, so a level change must replace both level pointers,
// and observers hear nothing from those assignments.
class UserPlayerSkill final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserPlayerSkill, ZUV_USER_PLAYER_SKILL_COLUMNS, ZUV_USER_PLAYER_SKILL_MEMBERS)
};

}  // namespace ZUV::Business
