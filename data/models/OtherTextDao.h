/*
 * Names DB::OtherText as record and Business::OtherText as entity, leaving the rest to
 * ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/OtherText.h"
#include "data/models/db/OtherText.h"

namespace ZUV::Models {

class OtherTextDao final : public Tavlek::Data::ConfigurationDao<OtherTextDao, DB::OtherText, Business::OtherText> {};

}  // namespace ZUV::Models
