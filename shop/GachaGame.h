#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rules/GachaItemInfo.h"

namespace ZUV::Business {
class UserShopGacha;
}

namespace ZUV::Services {

class UserService;

// What one play of either gacha machine keeps alike: its energy, steps, retry, buffs and
// winnings. The boards and their turns are the games' own.
class GachaGame {
public:
    enum class Ending { None, Result, Retry };

    virtual ~GachaGame() = default;

    // A new game on the machine; false when it gives none, and then nothing can be turned.
    virtual bool Start(Business::UserShopGacha& machine) = 0;
    bool Playing() const { return _playing; }

    // After the last step: nothing when all is found, the result after a retry or in the
    // guided game, else the retry offer.
    Ending OnGameFinished() const;
    // The retry's extra steps, paid by a video or by the machine's retry currency (spent here).
    void GrantRetry(bool byVideo);
    void RetryWithCurrency();
    void AddStep() { ++_remainSteps; }

    virtual std::vector<GachaItemInfo> ResultEntries() const = 0;
    // The achievement the winnings count for, raised once as the result shows.
    virtual void CountResultAchievement() const {}
    virtual bool WithBonus(const GachaItemInfo& entry) const = 0;
    int IngredientEntryCount() const;
    // "shopgacha_{0}", "shopgacha_gem_{0}" or "shopgacha_video_{0}".
    std::string ResultStatistic() const;
    // The drawn configuration, sent along with the result statistic.
    virtual int ResultStatisticId() const = 0;

    int RemainItemCount() const { return _remainItemCount; }
    int UsedSteps() const { return _usedSteps; }
    int RemainSteps() const { return _remainSteps; }
    bool Retried() const { return _retried; }
    // The counter text, in the warning colour once the steps run low.
    std::string StepText(bool warn) const { return StepText(_remainSteps, warn && _remainSteps <= _warningSteps); }
    static std::string StepText(int remainSteps, bool warn);

protected:
    GachaGame(std::shared_ptr<UserService> service, int warningSteps) : _service(std::move(service)), _warningSteps(warningSteps) {}

    // Clears the last play; on a machine with energy spends one and reads the buffs and steps.
    bool BeginPlay(Business::UserShopGacha& machine);
    bool GuidedGame() const;

    std::shared_ptr<UserService> _service;
    Business::UserShopGacha* _machine = nullptr;
    std::vector<GachaItemInfo> _resultInfoList;
    int _remainItemCount = 0;
    int _usedSteps = 0;
    int _remainSteps = 0;
    bool _adsWatched = false;
    bool _retried = false;
    bool _playing = false;
    bool _doubleIngredientBuff = false;
    bool _doubleShopGachaBonus = false;

private:
    int _warningSteps;
};

}  // namespace ZUV::Services
