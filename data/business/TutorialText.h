/*
 * Entity whose members come from the tutorial text columns alone.
 */
#pragma once
#include "data/models/db/TutorialText.h"

namespace ZUV::Business {

class TutorialText final {
    ZUV_ENTITY(TutorialText, ZUV_TUTORIAL_TEXT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
