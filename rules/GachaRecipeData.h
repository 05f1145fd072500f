#pragma once
#include <memory>

#include "data/business/MagicPowderEffect.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserRecipe.h"

namespace ZUV::Services {

// One dish of a collected cooking, as the result screen shows it. The progress bar is
// numerator over denominator; on the gem-step path it counts gem steps instead of FV.
struct GachaRecipeData {
    std::shared_ptr<Business::UserRecipe> UserRecipe;
    int FromFV = 0;
    int FromRating = 0;
    int FromNumerator = 0;
    int FromDenominator = 0;
    int ToFV = 0;
    int ToRating = 0;
    int ToNumerator = 0;
    int ToDenominator = 0;
    bool EarnGemStep = false;
    bool IsNew = false;
    bool IsShiny = false;
    int ChefChallengeRecipeProgress = 0;
    std::shared_ptr<Business::UserChefChallengeRecipe> UserChefChallengeRecipe;
    std::shared_ptr<Business::UserEventChallengeRecipe> UserEventChallengeRecipe;
    std::shared_ptr<Business::MagicPowderEffect> MagicPowderEffect;
    int RefundIngredientId = 0;
};

}  // namespace ZUV::Services
