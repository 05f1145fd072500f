/*
 * Keeps the rules and counts of one play on a gacha machine. BeginPlay resets and loads them,
 * OnGameFinished decides what follows the last step, and a granted retry adds steps and rules out
 * a second offer. The result helpers read the flags set on the way.
 */
#include "shop/GachaGame.h"

#include <algorithm>

#include "data/business/ShopGacha.h"
#include "data/business/UserBuff.h"
#include "data/business/UserShopGacha.h"
#include "data/business/Vocabularies.h"
#include "rules/UserService.h"

namespace ZUV::Services {

bool GachaGame::GuidedGame() const { return !_service->IsTutorialFinished(Business::Tutorial::FinishDialog); }

bool GachaGame::BeginPlay(Business::UserShopGacha& machine) {
    // Held as a raw pointer for the retry, so the machine must outlive the play.
    _machine = &machine;
    _playing = false;
    _resultInfoList.clear();
    _remainItemCount = 0;
    _usedSteps = 0;
    _remainSteps = 0;
    _adsWatched = false;
    _retried = false;
    // The reset above comes first, so a machine without energy leaves zero steps and items, and
    // OnGameFinished then returns None.
    if (machine.Energy() <= 0) return false;
    _service->UseShopGachaEnergy(machine);
    const auto buff = _service->GetUserBuff(Business::BuffId::ShopDoubleGachaIngredient);
    _doubleIngredientBuff = buff && buff->RemainTime() > 0;
    _doubleShopGachaBonus = _service->HasDoubleShopGachaBonus();
    _remainSteps = _service->GetShopGachaStep(machine);
    return true;
}

GachaGame::Ending GachaGame::OnGameFinished() const {
    if (_remainItemCount <= 0) return Ending::None;
    if (_retried || GuidedGame()) return Ending::Result;
    return Ending::Retry;
}

void GachaGame::GrantRetry(bool byVideo) {
    _retried = true;
    if (byVideo) _adsWatched = true;
    // Added to what is left: 0 steps and a RetryStep of 5 give 5.
    if (_machine && _machine->ShopGacha()) _remainSteps += _machine->ShopGacha()->RetryStep();
}

void GachaGame::RetryWithCurrency() {
    const auto& gacha = _machine->ShopGacha();
    // Spends without a check of its own; the caller must have made sure the player can pay.
    _service->SpendCurrency(gacha->RetryCurrencyType(), gacha->RetryCurrencyAmount());
    GrantRetry(false);
}

int GachaGame::IngredientEntryCount() const {
    return static_cast<int>(std::ranges::count_if(_resultInfoList, [](const GachaItemInfo& entry) { return entry.Ingredient != nullptr; }));
}

std::string GachaGame::ResultStatistic() const {
    if (_retried && _adsWatched) return "shopgacha_video_{0}";
    if (_retried) return "shopgacha_gem_{0}";
    return "shopgacha_{0}";
}

std::string GachaGame::StepText(int remainSteps, bool warn) {
    const std::string number = std::to_string(remainSteps);
    return warn ? "<color=#FF0000>" + number + "</color>" : number;
}

}  // namespace ZUV::Services
