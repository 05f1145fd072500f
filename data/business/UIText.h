/*
 * Entity whose members come from the UI text columns alone.
 */
#pragma once
#include "data/models/db/UIText.h"

namespace ZUV::Business {

class UIText final {
    ZUV_ENTITY(UIText, ZUV_UI_TEXT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
