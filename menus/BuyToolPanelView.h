/*
 * Declares the tool confirmation, which Build creates once per screen and Init fills for the tool
 * at hand.
 */
#pragma once
#include <memory>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserTool;
}

namespace ZUV::Views {

// The confirmation of a locked tool: its price, or the diner level it still needs, and the purchase.
class BuyToolPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/BuyToolPanelView";

    Engine::Ref<Engine::UI::Image> ToolIcon;
    Engine::Ref<Engine::UI::Text> ToolNameText;
    Engine::Ref<Engine::UI::Text> ToolDescriptionText;
    // For a tool with a currency price, either this button or LockedContainer is active, depending
    // on the diner level.
    Engine::Ref<Engine::UI::Button> BuyButton;
    Engine::Ref<Engine::UI::Image> BuyButtonBackground;
    Engine::Ref<Engine::UI::Image> BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> BuyCurrencyAmountText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> LockedText;

    // Null until the first Init.
    const std::shared_ptr<Business::UserTool>& UserTool() const { return _userTool; }

    // Besides filling the widgets, this can start a tutorial step, so it should be called only
    // when the panel is really being opened.
    void Init(std::shared_ptr<Business::UserTool> userTool);
    void OnBuyButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Does nothing for a tool that is already unlocked, which makes a repeated callback harmless.
    void Purchase();

    std::shared_ptr<Business::UserTool> _userTool;
};

}  // namespace ZUV::Views
