/*
 * Keeps three things in step: the tool definitions, the player's row for each tool, and the spot
 * that holds one tool per tool type. Rows store tool ids, and the Tool() links are set when a
 * table is loaded or a row is made, so code that changes a spot has to set both id and link. The
 * Init methods add missing rows, unlocking and assigning change them, and the queries at the end
 * combine unlock state, diner level and the cook spots. Changes go to the cached objects and are
 * then saved through the data-access objects.
 */
#include <algorithm>
#include <limits>

#include "data/business/Vocabularies.h"
#include "data/models/UserToolDao.h"
#include "data/models/UserToolSpotDao.h"
#include "rules/KitchenContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// Such a tool is unlocked from the start and may fill its spot right away.
bool IsFreeStartTool(const Business::Tool& tool) { return tool.UnlockDinerLevel() == 1 && tool.UnlockType().empty(); }

// A row whose tool id has no definition has a null Tool() and matches no type.
bool OfType(const Business::UserTool& userTool, const std::string& toolType) {
    return userTool.Tool() && userTool.Tool()->ToolType() == toolType;
}

}  // namespace

void UserService::OnLoaded(ContentList<Business::UserTool>& rows) {
    for (const auto& row : rows) row->SetTool(GetTool(row->ToolId()));
}

void UserService::OnLoaded(ContentList<Business::UserToolSpot>& rows) {
    for (const auto& row : rows) row->SetTool(GetTool(row->ToolId()));
}

std::shared_ptr<Business::Tool> UserService::GetTool(int toolId) { return ToolDict().Find(toolId); }

std::shared_ptr<Business::Tool> UserService::GetTool(const std::string& toolType, int rarity) {
    return KitchenContent::GetTool(ToolDict(), toolType, rarity);
}

std::shared_ptr<Business::UserTool> UserService::GetUserTool(int toolId) { return UserToolDict().Find(toolId); }

std::shared_ptr<Business::UserToolSpot> UserService::GetUserToolSpot(const std::string& toolType) {
    return FirstWhere(UserToolSpotList(), [&](const Business::UserToolSpot& spot) { return spot.ToolType() == toolType; });
}

void UserService::InitUserTool() {
    // The cache has to be loaded before _UserToolDict is dereferenced below.
    UserToolDict();
    for (const auto& tool : ToolDict().Values()) {
        if (GetUserTool(tool->ToolId())) continue;
        auto row = std::make_shared<Business::UserTool>();
        row->SetToolId(tool->ToolId());
        row->SetLevel(1);
        row->SetIsUnlocked(IsFreeStartTool(*tool));
        // A tool with a price or other required amount starts as new; a free start tool never
        // does.
        row->SetIsNew(!IsFreeStartTool(*tool) && tool->UnlockRequireAmount() > 0);
        row->SetTool(tool);
        Models::UserToolDao::Create(*row);
        // The cache is filled only once, so the new row has to be added here as well as to the
        // table.
        _UserToolDict->Add(row->ToolId(), row);
    }
}

void UserService::InitUserToolSpot() {
    UserToolSpotList();
    // The first tool of each type makes its spot.
    for (const auto& tool : ToolDict().Values()) {
        if (GetUserToolSpot(tool->ToolType())) continue;
        // Only the first tool of a type is considered: if it is not a free start tool, the spot
        // starts with tool id 0, which means empty.
        const auto placed = IsFreeStartTool(*tool) ? tool : nullptr;
        auto spot = std::make_shared<Business::UserToolSpot>();
        spot->SetToolType(tool->ToolType());
        spot->SetToolId(placed ? placed->ToolId() : 0);
        Models::UserToolSpotDao::Create(*spot);
        spot->SetTool(placed);
        // Once pushed, the spot is found by GetUserToolSpot, which makes the loop skip the later
        // tools of this type.
        _UserToolSpotList->push_back(spot);
    }
}

void UserService::UnlockUserTool(Business::UserTool& userTool, bool freeUnlock) {
    const auto tool = userTool.Tool();
    if (!tool) return;
    if (!freeUnlock && IsCurrencyUnlock(tool->UnlockType())) SpendCurrency(tool->UnlockType(), tool->UnlockRequireAmount());
    userTool.SetIsUnlocked(true);
    const auto spot = GetUserToolSpot(tool->ToolType());
    // An unlocked tool moves into its spot only if that is empty. With spot id 0, tool 12 is
    // placed and loses its new mark; with tool 9 already there, the spot and the mark stay as they
    // are.
    const bool placed = spot && spot->ToolId() == 0;
    if (placed) userTool.SetIsNew(false);
    Models::UserToolDao::Save(userTool);
    if (!placed) return;
    spot->SetToolId(tool->ToolId());
    spot->SetTool(tool);
    Models::UserToolSpotDao::Save(*spot);
}

// Replaces whatever tool the spot holds. It tests neither the unlock state nor IsToolBusy, so the
// caller decides whether the tool may be used.
void UserService::AssignUserTool(Business::UserTool& userTool) {
    const auto tool = userTool.Tool();
    const auto spot = tool ? GetUserToolSpot(tool->ToolType()) : nullptr;
    if (!spot) return;
    spot->SetToolId(tool->ToolId());
    spot->SetTool(tool);
    userTool.SetIsNew(false);
    Models::UserToolSpotDao::Save(*spot);
    Models::UserToolDao::Save(userTool);
}

bool UserService::IsToolBusy(int toolId) {
    return std::ranges::any_of(UserCookSpotList(), [&](const auto& cookSpot) { return cookSpot->ToolId() == toolId; });
}

// Takes the unlocked, idle tool of the spot's type with the highest Order. With orders 3, 2 and 1
// all unlocked and 3 busy, 2 is chosen; equal orders keep the dictionary's sequence.
void UserService::UpdateUserToolSpot(Business::UserToolSpot& userToolSpot) {
    auto byOrder = UserToolDict().Values();
    std::ranges::stable_sort(byOrder, std::ranges::greater{},
                             [](const auto& row) { return row->Tool() ? row->Tool()->Order() : 0; });
    auto chosen = FirstWhere(byOrder, [&](const Business::UserTool& row) {
        return OfType(row, userToolSpot.ToolType()) && row.IsUnlocked() && !IsToolBusy(row.ToolId());
    });
    // With no idle unlocked tool, the first of the type is used even if it is locked or busy, so
    // the spot still shows something.
    if (!chosen)
        chosen = FirstWhere(UserToolDict().Values(),
                            [&](const Business::UserTool& row) { return OfType(row, userToolSpot.ToolType()); });
    if (!chosen) return;
    userToolSpot.SetToolId(chosen->ToolId());
    userToolSpot.SetTool(chosen->Tool());
    Models::UserToolSpotDao::Save(userToolSpot);
}

int UserService::FirstToolUnlockLevel(const std::string& toolType) {
    const auto first = GetTool(toolType, 0);
    // With no tool of rarity 0 the level is the largest int, so the type sorts last and no real
    // diner level reaches it.
    return first ? first->UnlockDinerLevel() : std::numeric_limits<int>::max();
}

ContentList<Business::UserToolSpot> UserService::GetUserToolSpotList(const Business::Ingredient& ingredient1,
                                                                     const Business::Ingredient& ingredient2) {
    const int group = GetIngredientGroup(ingredient1, ingredient2);
    const bool event = ingredient1.EventId() > 0 || ingredient2.EventId() > 0;
    // Id 0 stands for content outside events and is always included. Ingredients with event ids 0
    // and 7 give {0, 0, 7}.
    const std::vector<int> eventIds = event ? std::vector<int>{0, ingredient1.EventId(), ingredient2.EventId()}
                                            : std::vector<int>{0};
    // This is a copy, so sorting leaves the cached list in its own order; the spots themselves are
    // shared.
    auto spots = UserToolSpotList();
    std::ranges::stable_sort(spots, {}, [this](const auto& spot) { return FirstToolUnlockLevel(spot->ToolType()); });
    const auto cooks = [&](const Business::UserToolSpot& spot) {
        return CanShowToolSpot(spot.ToolType()) && HasRecipeInPool({spot.ToolType(), group, eventIds});
    };
    return AllWhere(spots, cooks);
}

// An unlocked tool keeps its type visible even below the level at which the type would appear.
bool UserService::CanShowToolSpot(const std::string& toolType) {
    return UserData()->DinerLevel() >= FirstToolUnlockLevel(toolType) || HasUnlockedTool(toolType);
}

// Without a type, tools of every type count. A new tool above the player's diner level is left out
// until that level is reached.
bool UserService::HasNewTool(const std::optional<std::string>& toolType) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    return std::ranges::any_of(UserToolDict().Values(), [&](const auto& row) {
        return row->IsNew() && row->Tool() && (!toolType || row->Tool()->ToolType() == *toolType) &&
               row->Tool()->UnlockDinerLevel() <= dinerLevel;
    });
}

bool UserService::HasUnlockedTool(const std::string& toolType) {
    return std::ranges::any_of(UserToolDict().Values(),
                               [&](const auto& row) { return OfType(*row, toolType) && row->IsUnlocked(); });
}

bool UserService::HasNewUnlockedTool(const std::string& toolType) {
    return std::ranges::any_of(UserToolDict().Values(), [&](const auto& row) {
        return OfType(*row, toolType) && row->IsUnlocked() && row->IsNew();
    });
}

bool UserService::HasAvailableTool(const std::string& toolType) {
    return std::ranges::any_of(UserToolDict().Values(), [&](const auto& row) {
        return OfType(*row, toolType) && row->IsUnlocked() && !IsToolBusy(row->ToolId());
    });
}

void UserService::ReadUserTool(Business::UserTool& userTool) {
    // This is the same level test as in HasNewTool: a level 5 tool looked at on level 4 keeps its
    // mark and can still be announced on level 5.
    if (!userTool.IsNew() || !userTool.Tool() || userTool.Tool()->UnlockDinerLevel() > UserData()->DinerLevel()) return;
    userTool.SetIsNew(false);
    Models::UserToolDao::Save(userTool);
}

}  // namespace ZUV::Services
