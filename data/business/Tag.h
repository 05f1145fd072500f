/*
 * Entity made from the tag columns; UserRecipe holds a list of them.
 */
#pragma once
#include "data/models/db/Tag.h"

namespace ZUV::Business {

class Tag final {
    ZUV_ENTITY(Tag, ZUV_TAG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
