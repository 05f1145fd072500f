#pragma once
#include <memory>
#include <vector>

#include "data/business/FoodQuizConfig.h"
#include "data/business/Tag.h"
#include "data/business/UserRecipe.h"

namespace ZUV::Services {

// One drawn quiz: at most two tags, and per question the right recipe first, then the wrong ones.
struct FoodQuizQuestionData {
    std::shared_ptr<Business::FoodQuizConfig> FoodQuizConfig;
    std::vector<std::shared_ptr<Business::Tag>> TagList;
    std::vector<std::vector<std::shared_ptr<Business::UserRecipe>>> RecipeList;
};

}  // namespace ZUV::Services
