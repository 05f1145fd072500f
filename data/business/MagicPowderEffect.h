/*
 * Entity whose members come from the magic powder effect columns alone.
 */
#pragma once
#include "data/models/db/MagicPowderEffect.h"

namespace ZUV::Business {

class MagicPowderEffect final {
    ZUV_ENTITY(MagicPowderEffect, ZUV_MAGIC_POWDER_EFFECT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
