#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

class ToolAnimator;

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserToolSpot;
}

namespace ZUV::Views {

class GachaRecipePanelView;

// One tool spot offered for the chosen pair: its tool, the cooking time, and whether a tool of
// its type is free.
class GachaRecipeToolElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/GachaRecipeToolElementView";

    Engine::Ref<Engine::GameObject> SelectedContainer;
    Engine::Ref<Engine::UI::Image> SelectButtonBackground;
    Engine::Ref<Engine::GameObject> NotAvailableBlock;
    Engine::Ref<Engine::UI::Text> ToolTypeText;
    Engine::Ref<::ToolAnimator> ToolAnimator;
    Engine::Ref<Engine::GameObject> NewIcon;
    Engine::Ref<Engine::UI::Text> ToolText;
    Engine::Ref<Engine::UI::Text> TimeText;

    const std::shared_ptr<Business::UserToolSpot>& UserToolSpot() const { return _userToolSpot; }
    bool IsSelected() const { return _selected; }

    // Stores the panel; the element stays hidden until it is bound to a spot.
    void Init(GachaRecipePanelView* parent);
    // None hides the element.
    void UpdateToolSpot(std::shared_ptr<Business::UserToolSpot> userToolSpot);
    void OnToolChanged(bool updateSelected);
    void UpdateSelectedState(const std::shared_ptr<Business::UserToolSpot>& userToolSpot);
    void OnSelectButtonClick();
    // Opens the tool selection panel for this spot.
    void OnSelectToolButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::UserToolSpot> _userToolSpot;
    Engine::Ref<GachaRecipePanelView> _parent;
    bool _hasAvailableTool = false;
    bool _selected = false;
};

}  // namespace ZUV::Views
