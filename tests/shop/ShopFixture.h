#pragma once
#include <string>

#include "tests/rules/ClockFixture.h"

namespace ZuvTest {

// A started game with the clock stopped, and the content changes the shop's tests make.
class ShopFixture : public ClockFixture {
protected:
    void SetGeneralConfig(const std::string& key, float value) { service->GeneralConfigDict().Find(key)->SetValue(value); }

    // Gives the skill's first level `amount` and raises the skill to it.
    void SetSkillAmount(int playerSkillId, float amount) {
        service->GetPlayerSkillLevel(playerSkillId, 1)->SetAmount(amount);
        auto& skill = *service->GetUserPlayerSkill(playerSkillId);
        skill.SetLevel(0);
        service->UpdateUserPlayerSkill(skill, 1);
    }

    void SetDinerLevel(int level) {
        auto& data = *service->UserData();
        data.SetDinerLevel(level);
        data.SetCurrentDinerLevel(service->DinerLevelDict().Find(level));
    }
};

}  // namespace ZuvTest
