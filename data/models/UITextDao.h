/*
 * Binds DB::UIText records to Business::UIText entities, with all behaviour inherited from
 * ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/UIText.h"
#include "data/models/db/UIText.h"

namespace ZUV::Models {

class UITextDao final : public Tavlek::Data::ConfigurationDao<UITextDao, DB::UIText, Business::UIText> {};

}  // namespace ZUV::Models
