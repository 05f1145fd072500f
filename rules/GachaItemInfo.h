#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/business/Ingredient.h"

namespace ZUV::Services {

// One prize of a shop-gacha play: an ingredient with its units, or a currency with its amount.
struct GachaItemInfo {
    std::shared_ptr<Business::Ingredient> Ingredient;
    std::int32_t IngredientQuantity = 0;
    std::optional<std::string> CurrencyType;
    std::int32_t CurrencyAmount = 0;
};

}  // namespace ZUV::Services
