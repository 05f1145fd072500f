/*
 * Entity whose members come from the daily bonus columns alone.
 */
#pragma once
#include "data/models/db/DailyBonus.h"

namespace ZUV::Business {

class DailyBonus final {
    ZUV_ENTITY(DailyBonus, ZUV_DAILY_BONUS_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
