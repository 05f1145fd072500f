/*
 * Pairs DB::TutorialText with Business::TutorialText through ConfigurationDao and keeps its own
 * body empty.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TutorialText.h"
#include "data/models/db/TutorialText.h"

namespace ZUV::Models {

class TutorialTextDao final
    : public Tavlek::Data::ConfigurationDao<TutorialTextDao, DB::TutorialText, Business::TutorialText> {};

}  // namespace ZUV::Models
