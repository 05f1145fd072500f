// Checks of the configuration that developers run; the game never calls them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "devtools/AbsentToolTypes.h"
#include "platform/Log.h"
#include "rules/ShopContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// Walks the configuration tables and logs a warning for each row that breaks a rule. The check
// methods return nothing and do not depend on one another, so they can run in any order; the
// translation check also writes its findings to a file. References between tables are tested by
// looking the id up, and a null result counts as a finding or ends the checks for that row. Types
// are compared as text, and a shop reward counts as an ingredient as soon as its type contains
// "Ingredient".
bool IsIngredientReward(const Business::ShopMatchReward& reward) {
    return reward.MatchRewardType().find("Ingredient") != std::string::npos;
}

std::string Text(int value) { return std::to_string(value); }

// Writes each finding to the report and logs it.
class TranslationReport {
public:
    // The folder must exist already, since opening a stream does not create it. Truncating drops
    // the findings of an earlier run, and binary mode keeps line ends as a single newline on
    // Windows too. If the file cannot be opened, the checks go on and their findings reach the log
    // alone.
    explicit TranslationReport(const std::filesystem::path& file) : file_(file, std::ios::binary | std::ios::trunc) {
        if (!file_) Engine::Log::Warning("translation report: cannot write " + file.string());
    }

    // A template because it is given both plain lists and the values of dictionaries; the rows
    // need to be pointer-like and offer the seven text getters. A "UIText " row with English text
    // "Play" and no French yields "UIText Play TextFR empty". The English text identifies the row,
    // so a row without it is reported with nothing in that place.
    template <class Rows>
    void CheckRows(const Rows& rows, const std::string& prefix) {
        for (const auto& row : rows) {
            const std::pair<const std::string&, const char*> columns[] = {
                {row->TextEN(), " TextEN empty"},     {row->TextZHTW(), " TextZHTW empty"},
                {row->TextZHCN(), " TextZHCN empty"}, {row->TextFR(), " TextFR empty"},
                {row->TextJP(), " TextJP empty"},     {row->TextKR(), " TextKR empty"},
                {row->TextTH(), " TextTH empty"}};
            for (const auto& [text, suffix] : columns)
                if (text.empty()) Report(prefix + row->TextEN() + suffix);
        }
    }

private:
    // The log gets the line whether or not the file could be opened.
    void Report(const std::string& line) {
        if (file_) file_ << line << '\n';
        Engine::Log::Warning(line);
    }

    std::ofstream file_;
};

// Currencies need an amount but refer to no other table, so CheckReward does not look up their
// reference id.
bool IsCurrency(const std::string& type) {
    return type == "Coin" || type == "Gem" || type == "Cash" || type == "MagicPowder";
}

}  // namespace

// One report object serves all six tables, because constructing another would truncate the file
// again. A run without findings leaves an empty file.
void UserService::CheckTranslation(const std::filesystem::path& reportFolder) {
    TranslationReport report(reportFolder / "translation_error.txt");
    report.CheckRows(RecipeTextList(), "RecipeText ");
    report.CheckRows(TriggerEventTextList(), "TriggerEventText ");
    report.CheckRows(TutorialTextDict().Values(), "TutorialText ");
    report.CheckRows(UITextDict().Values(), "UIText ");
    report.CheckRows(OtherTextList(), "OtherText ");
    report.CheckRows(ScheduleNotificationTextList(), "ScheduleNotificationText ");
}

void UserService::CheckStarterPack() {
    for (const auto& pack : StarterPackConfigDict().Values()) {
        const auto product = GetStoreProduct(pack->StoreProductId());
        // Without the product there is no reward group to count, so the other test is skipped for
        // this pack.
        if (!product) {
            Engine::Log::Warning("Starter Pack " + Text(pack->StoreProductId()) + " store product not found");
            continue;
        }
        const auto rewards = GetRewardList(product->RewardGroup());
        const auto items = std::ranges::count_if(rewards, [](const auto& reward) {
            const std::string& type = reward->RewardType();
            return type == "Tool" || type == "Customization" || type == "Buff";
        });
        // Both accepted shapes leave three rewards that are not a tool, customization or buff: 5 -
        // 2 and 4 - 1. Five rewards with one such item are reported.
        const bool right = (rewards.size() == 5 && items == 2) || (rewards.size() == 4 && items == 1);
        if (!right)
            Engine::Log::Warning("Starter Pack " + Text(product->StoreProductId()) + " RewardGroup " +
                                 Text(product->RewardGroup()) + " wrong reward count");
    }
}

void UserService::CheckReward() {
    for (const auto& reward : RewardList()) {
        const std::string& type = reward->RewardType();
        // Rows without a type are passed over without a finding.
        if (type.empty()) continue;
        const int id = reward->RewardReferenceId();
        const bool noAmount = reward->RewardAmount() <= 0;
        const char* suffix = nullptr;
        // The branches form one chain, so a reward yields at most one finding. A "Coin" reward
        // with amount 0 stops here; with amount 10 it matches no later branch and passes. A type
        // that is not named in the chain is not checked.
        if (IsCurrency(type) && noAmount) suffix = " wrong RewardAmount";
        else if ((type == "Customization" && !GetCustomization(id)) || (type == "Tool" && !GetTool(id)))
            suffix = " wrong RewardReferenceId";
        else if (type == "Buff" && (!GetBuff(id) || noAmount)) suffix = " wrong RewardReferenceId/RewardDuration";
        else if (type == "Ingredient" && (!GetIngredient(id) || noAmount)) suffix = " wrong RewardReferenceId/RewardAmount";
        if (suffix)
            Engine::Log::Warning("RewardGroup " + Text(reward->RewardGroup()) + " RewardType " + type + suffix);
    }
}

void UserService::CheckChefChallenge() {
    const AbsentToolTypes absent = AbsentToolTypes::Read();
    for (const auto& challenge : ChefChallengeRecipeList()) {
        const std::string& type = challenge->ChefChallengeType();
        const int level = challenge->DinerLevel();
        const std::string name =
            "ChefChallengeRecipe DinerLevel " + Text(level) + " slot " + Text(challenge->Slot());
        // A new dish has to unlock at exactly the challenge's level, while a specific dish may
        // unlock at that level or earlier.
        if (type == "NewDish") {
            const bool found = std::ranges::any_of(RecipeDict().Values(),
                                                   [&](const auto& recipe) { return recipe->UnlockDinerLevel() == level; });
            if (!found) Engine::Log::Warning(name + " no NewDish at that level");
        } else if (type == "SpecificDish") {
            const auto recipe = GetRecipe(challenge->ReferenceId());
            if (!recipe || recipe->UnlockDinerLevel() > level) Engine::Log::Warning(name + " wrong SpecificDish level");
        } else if (type == "Dish") {
            // An absent tool type counts as set, and names no tool.
            if (absent.Of(*challenge) || !challenge->ToolType().empty()) {
                // The null chosen for an absent type leads to the same finding as a tool that is
                // unknown or unlocks too late.
                const auto tool = absent.Of(*challenge) ? nullptr : GetTool(challenge->ToolType(), 0);
                if (!tool || tool->UnlockDinerLevel() > level) Engine::Log::Warning(name + " wrong tool level");
            }
            // Zero asks for no tag and passes. Otherwise some recipe unlocked by this level has to
            // carry the tag. Tags come from the user recipe rows, whose recipe may be null and is
            // tested before use.
            const int tagId = challenge->ReferenceId();
            const bool tagMet = tagId == 0 || std::ranges::any_of(UserRecipeDict().Values(), [&](const auto& row) {
                                    return row->Recipe() && row->Recipe()->UnlockDinerLevel() <= level &&
                                           std::ranges::any_of(row->TagList(), [&](const auto& tag) {
                                               return tag && tag->TagId() == tagId;
                                           });
                                });
            if (!tagMet) Engine::Log::Warning(name + " wrong ingredient level");
        }
    }
}

void UserService::CheckRecipe() {
    for (const auto& recipe : RecipeDict().Values())
        if (recipe->ShowHintTime() <= 0)
            Engine::Log::Warning("recipe " + Text(recipe->RecipeId()) + " ShowHintTime empty");
}

void UserService::CheckCustomization() {
    for (const auto& item : CustomizationDict().Values()) {
        const std::string name = "Customization " + Text(item->CustomizationId());
        const std::string& type = item->BonusType();
        if (type == "TagServeCoin" && !GetTag(item->BonusReferenceId())) Engine::Log::Warning(name + " wrong tag id");
        if ((type == "ServeCoin" || type == "TagServeCoin") && item->BonusAmount() == 0)
            Engine::Log::Warning(name + " wrong bonus amount");
        if (type == "EventServeCoin") {
            // The two tests are independent: a reference of 0 with an unlock event of 7 gives both
            // findings.
            if (item->BonusReferenceId() == 0) Engine::Log::Warning(name + " wrong bonus reference id");
            if (item->BonusReferenceId() != item->UnlockEventId())
                Engine::Log::Warning(name + " wrong unlock reference id");
        }
    }
}

void UserService::CheckShopMatchReward() {
    for (const auto& board : ShopMatchList()) {
        const std::string name = "ShopMatch " + std::to_string(board->ShopMatchId());
        const auto rewards = ShopContent::GetShopMatchRewardList(ShopMatchRewardList(), board->ShopMatchId());
        if (rewards.size() != 5) Engine::Log::Warning(name + " does not have 5 rewards");
        // Collects each type once; the lists are short, so a linear search is enough.
        std::vector<std::string> types;
        for (const auto& reward : rewards)
            if (std::ranges::find(types, reward->MatchRewardType()) == types.end())
                types.push_back(reward->MatchRewardType());
        if (types.size() > 4) Engine::Log::Warning(name + " has more than 4 types of reward");
        // Only the pairs among the first five rewards.
        for (std::size_t i = 1; i < std::min<std::size_t>(rewards.size(), 5); ++i) {
            const Business::ShopMatchReward& before = *rewards[i - 1];
            const Business::ShopMatchReward& reward = *rewards[i];
            if (!IsIngredientReward(reward)) continue;
            // Rarity is compared with the previous reward of whatever type, but the type order
            // below applies only between two ingredient rewards. Equal values pass in both tests.
            if (reward.Rarity() < before.Rarity()) Engine::Log::Warning(name + " rarity not ascending order");
            if (IsIngredientReward(before) && reward.MatchRewardType() < before.MatchRewardType())
                Engine::Log::Warning(name + " MatchRewardType not ascending order");
        }
    }
}

}  // namespace ZUV::Services
