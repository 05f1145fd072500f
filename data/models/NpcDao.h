/*
 * Ties DB::Npc to Business::Npc through ConfigurationDao, with an empty class body.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Npc.h"
#include "data/models/db/Npc.h"

namespace ZUV::Models {

class NpcDao final : public Tavlek::Data::ConfigurationDao<NpcDao, DB::Npc, Business::Npc> {};

}  // namespace ZUV::Models
