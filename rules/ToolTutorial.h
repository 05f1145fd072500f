#pragma once

namespace ZUV::Services {

class UserService;

// The tutorial's tool steps end with a purchase: they lead to the first tool of the upgrade menu that the
// player can buy at that moment (`ToolMenu::FirstToBuy`), and a player with none to buy skips them.
class ToolTutorial {
public:
    // The level whose level-up board starts the steps.
    static constexpr int kDinerLevel = 4;

    // Starts the steps when their turn has come; with no tool to buy they are all finished at once, so that
    // the chain goes on.
    static void CheckStart(UserService& service);
    static void Finish(UserService& service);
};

}  // namespace ZUV::Services
