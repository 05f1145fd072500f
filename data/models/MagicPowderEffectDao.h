/*
 * Connects DB::MagicPowderEffect records with Business::MagicPowderEffect entities through
 * ConfigurationDao, keeping the inherited handling unchanged.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/MagicPowderEffect.h"
#include "data/models/db/MagicPowderEffect.h"

namespace ZUV::Models {

class MagicPowderEffectDao final
    : public Tavlek::Data::ConfigurationDao<MagicPowderEffectDao, DB::MagicPowderEffect, Business::MagicPowderEffect> {};

}  // namespace ZUV::Models
