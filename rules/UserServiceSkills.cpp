/*
 * Turns the levels of player skills into the bonuses that the rest of the service reads. Tool
 * bonuses are looked up on demand through a small table that pairs each tool type with its two
 * skills. The shop and gacha bonuses are instead copied into fields of the service, so a level
 * change has to pass through UpdateUserPlayerSkill to keep them current. Loading, seeding and
 * upgrading all go through that method.
 */
#include <algorithm>
#include <array>

#include "data/business/Vocabularies.h"
#include "data/models/UserPlayerSkillDao.h"
#include "rules/ProgressionContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::PlayerSkillId;
using Business::ToolType;

// The tool type is held by reference, so the vocabulary string it names has to outlive the table.
struct ToolSkills {
    const std::string& toolType;
    int reduceTime;
    int fvBuff;
};

// A tool type without a row here has no skills: its time multiplier is 1 and its FV bonus is 0.
const std::array<ToolSkills, 6> kToolSkills{{
    {ToolType::Pan, PlayerSkillId::PanReduceTime, PlayerSkillId::PanFVBuff},
    {ToolType::Pot, PlayerSkillId::PotReduceTime, PlayerSkillId::PotFVBuff},
    {ToolType::Oven, PlayerSkillId::OvenReduceTime, PlayerSkillId::OvenFVBuff},
    {ToolType::Fryer, PlayerSkillId::FryerReduceTime, PlayerSkillId::FryerFVBuff},
    {ToolType::Fridge, PlayerSkillId::FridgeReduceTime, PlayerSkillId::FridgeFVBuff},
    {ToolType::Grill, PlayerSkillId::GrillReduceTime, PlayerSkillId::GrillFVBuff},
}};

// Returns a pointer into the constant table, or null for an unknown type; the caller does not own
// it.
const ToolSkills* SkillsOf(const std::string& toolType) {
    const auto found = std::ranges::find_if(kToolSkills, [&](const ToolSkills& s) { return s.toolType == toolType; });
    return found == kToolSkills.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<Business::PlayerSkill> UserService::GetPlayerSkill(int playerSkillId) {
    return PlayerSkillDict().Find(playerSkillId);
}

std::shared_ptr<Business::PlayerSkillLevel> UserService::GetPlayerSkillLevel(int playerSkillId, int level) {
    return ProgressionContent::GetPlayerSkillLevel(PlayerSkillLevelList(), playerSkillId, level);
}

std::shared_ptr<Business::UserPlayerSkill> UserService::GetUserPlayerSkill(int playerSkillId) {
    return UserPlayerSkillDict().Find(playerSkillId);
}

// Of a tool's two skills, this gives the player's row for the time reduction one. An absent or
// unknown tool type gives null.
std::shared_ptr<Business::UserPlayerSkill> UserService::GetUserPlayerSkill(const std::optional<std::string>& toolType) {
    const ToolSkills* skills = toolType ? SkillsOf(*toolType) : nullptr;
    return skills ? GetUserPlayerSkill(skills->reduceTime) : nullptr;
}

// A missing skill row and a level without content both count as an amount of zero, so callers need
// no null tests.
float UserService::GetPlayerSkillAmount(int playerSkillId) {
    const auto skill = GetUserPlayerSkill(playerSkillId);
    const auto level = skill ? skill->CurrentPlayerSkillLevel() : nullptr;
    return level ? level->Amount() : 0.0f;
}

float UserService::GetPlayerSkillGachaTimeMultiplier(const std::string& toolType) {
    const ToolSkills* skills = SkillsOf(toolType);
    // The amount is the share of time taken off, so 0.2 gives a multiplier of 0.8.
    return skills ? 1 - GetPlayerSkillAmount(skills->reduceTime) : 1.0f;
}

float UserService::GetPlayerSkillToolFVBuff(const std::string& toolType) {
    const ToolSkills* skills = SkillsOf(toolType);
    return skills ? GetPlayerSkillAmount(skills->fvBuff) : 0.0f;
}

float UserService::GetPlayerSkillEventFVBuff() { return GetPlayerSkillAmount(PlayerSkillId::EventFVBuff); }

// Sets the joined rows for the stored level plus the offset but leaves the stored level alone. At
// level 2 with offset 1, the current row is that of level 3 and the next that of level 4, while
// Level() still says 2. An offset of 0 rebuilds everything from the stored level.
void UserService::UpdateUserPlayerSkill(Business::UserPlayerSkill& userPlayerSkill, int offset) {
    const int id = userPlayerSkill.PlayerSkillId();
    const std::int32_t level = SaturatingAdd(userPlayerSkill.Level(), offset);
    userPlayerSkill.SetCurrentPlayerSkillLevel(GetPlayerSkillLevel(id, level));
    userPlayerSkill.SetNextPlayerSkillLevel(GetPlayerSkillLevel(id, SaturatingAdd(level, 1)));
    const auto& current = userPlayerSkill.CurrentPlayerSkillLevel();
    const float amount = current ? current->Amount() : 0.0f;
    // These copies are refreshed here only for the skill being updated, and a level without
    // content sets its copy to zero.
    if (id == PlayerSkillId::ShopBuyRefreshTimeBuff) _RefreshTimeBuff = amount;
    if (id == PlayerSkillId::BonusShopGachaStep) _BonusShopGachaStep = WholeSetting(amount);
    if (id == PlayerSkillId::NormalGachaBonusEnergy) {
        _NormalGachaBonusEnergy = WholeSetting(amount);
        // Machines not read yet take the bonus when they are.
        if (_UserShopGachaList)
            for (const auto& gacha : *_UserShopGachaList) gacha->SetMaxEnergy(GetShopGachaMaxEnergy(*gacha));
    }
}

void UserService::OnLoaded(ContentList<Business::UserPlayerSkill>& rows) {
    for (const auto& row : rows) {
        row->SetPlayerSkill(GetPlayerSkill(row->PlayerSkillId()));
        UpdateUserPlayerSkill(*row, 0);
    }
}

void UserService::InitUserPlayerSkill() {
    const auto& owned = UserPlayerSkillDict();
    for (const auto& skill : PlayerSkillDict().Values()) {
        if (owned.Find(skill->PlayerSkillId())) continue;
        auto row = std::make_shared<Business::UserPlayerSkill>();
        row->SetPlayerSkillId(skill->PlayerSkillId());
        row->SetLevel(0);
        // A skill unlocked at diner level 1 is there from the beginning and is not announced as
        // new; one unlocked at level 5 is.
        row->SetIsNew(skill->UnlockDinerLevel() > 1);
        row->SetPlayerSkill(skill);
        UpdateUserPlayerSkill(*row, 0);
        Models::UserPlayerSkillDao::Create(*row);
        _UserPlayerSkillDict->Add(skill->PlayerSkillId(), row);
    }
}

bool UserService::CanUpgradePlayerSkill(const Business::UserPlayerSkill& userPlayerSkill) {
    const auto& next = userPlayerSkill.NextPlayerSkillLevel();
    return next && CanSpendCurrency(next->UpgradeCurrencyType(), next->UpgradeCurrencyAmount());
}

void UserService::UpgradePlayerSkill(Business::UserPlayerSkill& userPlayerSkill) {
    // Held as a copy of the pointer because the update below replaces the next level on the row.
    // Whether the player can afford it is not tested here; CanUpgradePlayerSkill answers that.
    const auto next = userPlayerSkill.NextPlayerSkillLevel();
    if (!next) return;
    SpendCurrency(next->UpgradeCurrencyType(), next->UpgradeCurrencyAmount());
    // Runs before the level is written, since it adds the offset itself. In the other order, going
    // from level 2 would join the rows of levels 4 and 5 to a skill at level 3.
    UpdateUserPlayerSkill(userPlayerSkill, 1);
    userPlayerSkill.SetLevel(SaturatingAdd(userPlayerSkill.Level(), 1));
    Models::UserPlayerSkillDao::Save(userPlayerSkill);
}

bool UserService::IsOffered(const Business::UserPlayerSkill& userPlayerSkill) {
    const auto& skill = userPlayerSkill.PlayerSkill();
    return skill && skill->UnlockDinerLevel() <= UserData()->DinerLevel();
}

bool UserService::HasNewPlayerSkill() {
    return std::ranges::any_of(UserPlayerSkillDict().Values(),
                               [this](const auto& skill) { return skill->IsNew() && IsOffered(*skill); });
}

void UserService::ReadUserPlayerSkill(Business::UserPlayerSkill& userPlayerSkill) {
    // A skill that is not offered yet keeps its mark, so it still shows as new when the diner
    // reaches the unlock level.
    if (!userPlayerSkill.IsNew() || !IsOffered(userPlayerSkill)) return;
    userPlayerSkill.SetIsNew(false);
    Models::UserPlayerSkillDao::Save(userPlayerSkill);
}

}  // namespace ZUV::Services
