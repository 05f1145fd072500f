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

// One tool of the player in the tool selection panel, shown for the spot of its type.
class SelectToolElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/SelectToolElementView";

    Engine::Ref<Engine::UI::Image> ToolIcon;
    Engine::Ref<Engine::UI::Text> ToolNameText;
    Engine::Ref<Engine::UI::Text> ToolDescriptionText;
    Engine::Ref<Engine::GameObject> NewIcon;
    Engine::Ref<Engine::UI::Button> SelectButton;
    Engine::Ref<Engine::GameObject> NotAvailableContainer;

    const std::shared_ptr<Business::UserTool>& UserTool() const { return _userTool; }
    const std::shared_ptr<Business::UserToolSpot>& UserToolSpot() const { return _userToolSpot; }

    void Init(std::shared_ptr<Business::UserTool> userTool);
    // The rarity is not used.
    void UpdateLayout(std::shared_ptr<Business::UserToolSpot> userToolSpot, int ingredientRarity);
    void OnIsNewChanged();
    void OnSelectButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void SubscribeIsNew();

    std::shared_ptr<Business::UserTool> _userTool;
    std::shared_ptr<Business::UserToolSpot> _userToolSpot;
};

}  // namespace ZUV::Views
