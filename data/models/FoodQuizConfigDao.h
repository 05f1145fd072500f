/*
 * Supplies its own Map for food quiz rows, because one column and its entity setter have different
 * names.
 */
#pragma once
#include <memory>

#include "data/ConfigurationDao.h"
#include "data/business/FoodQuizConfig.h"
#include "data/models/db/FoodQuizConfig.h"

namespace ZUV::Models {

class FoodQuizConfigDao final
    : public Tavlek::Data::ConfigurationDao<FoodQuizConfigDao, DB::FoodQuizConfig, Business::FoodQuizConfig> {
public:
    static std::shared_ptr<Business::FoodQuizConfig> Map(const DB::FoodQuizConfig& record) {
        auto entity = std::make_shared<Business::FoodQuizConfig>();
// Pastes the column name into both setter and field, which must therefore match; MatchTagReward
// goes to SetMatchTagRecord, so it is copied by hand.
#define ZUV_COPY_COLUMN_(Name, ...) entity->Set##Name(record.Name);
        ZUV_FOOD_QUIZ_CONFIG_HEAD_COLUMNS(ZUV_COPY_COLUMN_)
#undef ZUV_COPY_COLUMN_
        entity->SetMatchTagRecord(record.MatchTagReward);
        entity->SetBonusReward(record.BonusReward);
        return entity;
    }
};

}  // namespace ZUV::Models
