#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserTool;
class UserToolSpot;
}  // namespace ZUV::Business

namespace ZUV::Views {

// A tool of the tool tab: its cooking time, its price or why it is still locked, and its badge.
class ToolElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ToolElementView";

    Engine::Ref<Engine::UI::Button> ToolButton;
    Engine::Ref<Engine::UI::Image> ToolIcon;
    Engine::Ref<Engine::UI::Image> LockedToolIcon;
    Engine::Ref<Engine::UI::Text> ToolNameText;
    Engine::Ref<Engine::UI::Text> LockedToolNameText;
    Engine::Ref<Engine::GameObject> NewIcon;
    Engine::Ref<Engine::UI::Text> ToolDescriptionText;
    Engine::Ref<Engine::UI::Text> CookPeriodText;
    Engine::Ref<Engine::GameObject> CurrencyContainer;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> LockedText;
    Engine::Ref<Engine::GameObject> EventFrame;
    Engine::Ref<Engine::UI::Image> EventIcon;

    const std::shared_ptr<Business::UserTool>& UserTool() const { return _userTool; }

    void Init(std::shared_ptr<Business::UserTool> userTool);
    // Shows and binds the cell when its tool is of the spot's type, else hides it.
    void Resubscribe(const Business::UserToolSpot* userToolSpot);
    void OnIsUnlockedChanged();
    void OnIsNewChanged();
    void OnToolButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowLockState();
    void UpdateToolButton();

    std::shared_ptr<Business::UserTool> _userTool;
};

}  // namespace ZUV::Views
