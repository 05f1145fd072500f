/*
 * Entity made from the buff columns; UserBuff holds a shared pointer to it.
 */
#pragma once
#include "data/models/db/Buff.h"

namespace ZUV::Business {

class Buff final {
    ZUV_ENTITY(Buff, ZUV_BUFF_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
