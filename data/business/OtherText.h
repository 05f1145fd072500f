/*
 * Entity whose members come from the columns of the other-text table alone.
 */
#pragma once
#include "data/models/db/OtherText.h"

namespace ZUV::Business {

class OtherText final {
    ZUV_ENTITY(OtherText, ZUV_OTHER_TEXT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
