#pragma once
#include <memory>
#include <string>

#include "rules/ContentRows.h"

namespace ZUV::Business {
class UserTool;
class UserToolSpot;
}  // namespace ZUV::Business

namespace ZUV::Services {

class UserService;

// The tools of the upgrade menu in the menu's order, and which of them the player can buy.
class ToolMenu {
public:
    // The spots by the unlock level of their type's first tool, keeping the list order for equal levels.
    static ContentList<Business::UserToolSpot> Spots(UserService& service);
    // The type's tools by their order.
    static ContentList<Business::UserTool> Tools(UserService& service, const std::string& toolType);
    // Not owned yet, priced in a currency the player holds enough of, and the level reached.
    static bool CanBuy(UserService& service, const Business::UserTool& userTool);
    // The first tool in the menu's order that the player can buy now; none when there is none.
    static std::shared_ptr<Business::UserTool> FirstToBuy(UserService& service);
};

}  // namespace ZUV::Services
