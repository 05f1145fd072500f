/*
 * Orders the upgrade menu and picks the first purchase in it. Spots gives the outer order and
 * Tools the order within one spot, and FirstToBuy walks both, testing each tool with CanBuy. The
 * sorting is done on local copies, so the service's own lists keep their order.
 */
#include "rules/ToolMenu.h"

#include <algorithm>
#include <limits>

#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// Other unlock types are not bought with currency, so CanBuy rejects them before it asks about an
// amount.
bool IsCurrencyPrice(const std::string& unlockType) {
    using Business::UnlockType;
    return unlockType == UnlockType::Coin || unlockType == UnlockType::Gem || unlockType == UnlockType::Cash;
}

}  // namespace

ContentList<Business::UserToolSpot> ToolMenu::Spots(UserService& service) {
    auto spots = service.UserToolSpotList();
    std::ranges::stable_sort(spots, {}, [&](const auto& spot) {
        const auto first = service.GetTool(spot->ToolType(), 0);
        // A type without a first tool gets the largest int as its level, which puts its spot at
        // the end.
        return first ? first->UnlockDinerLevel() : std::numeric_limits<int>::max();
    });
    return spots;
}

ContentList<Business::UserTool> ToolMenu::Tools(UserService& service, const std::string& toolType) {
    auto tools = AllWhere(service.UserToolDict().Values(), [&](const Business::UserTool& row) {
        // Rows without a tool are dropped here, and the sort below relies on that when it reads
        // the order.
        return row.Tool() && row.Tool()->ToolType() == toolType;
    });
    std::ranges::stable_sort(tools, {}, [](const auto& row) { return row->Tool()->Order(); });
    return tools;
}

bool ToolMenu::CanBuy(UserService& service, const Business::UserTool& userTool) {
    // The null test must come first, since the later conditions read the tool. The level bound is
    // inclusive: level 5 is enough for a tool that unlocks at 5.
    const auto& tool = userTool.Tool();
    return tool && !userTool.IsUnlocked() && IsCurrencyPrice(tool->UnlockType()) &&
           service.UserData()->DinerLevel() >= tool->UnlockDinerLevel() &&
           service.CanSpendCurrency(tool->UnlockType(), tool->UnlockRequireAmount());
}

std::shared_ptr<Business::UserTool> ToolMenu::FirstToBuy(UserService& service) {
    const auto buyable = [&](const Business::UserTool& row) { return CanBuy(service, row); };
    // Spot order wins over tool order, so a buyable tool in an earlier spot comes before any in a
    // later one.
    for (const auto& spot : Spots(service))
        if (auto tool = FirstWhere(Tools(service, spot->ToolType()), buyable)) return tool;
    return nullptr;
}

}  // namespace ZUV::Services
