#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
}

namespace ZUV::Business {
class UserToolSpot;
}

namespace ZUV::Views {

class ToolPanelView;

// A tab button of the tool tab: it selects its tool type and shows whether that type has a new tool.
class ToolButtonElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ToolButtonElementView";

    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> ToolIcon;
    Engine::Ref<Engine::GameObject> NewIcon;

    const std::shared_ptr<Business::UserToolSpot>& UserToolSpot() const { return _userToolSpot; }

    void Init(ToolPanelView* parent, std::shared_ptr<Business::UserToolSpot> userToolSpot);
    void UpdateSelectedState(const Business::UserToolSpot* userToolSpot);
    void UpdateNewIcon();
    void OnToolButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::UserToolSpot> _userToolSpot;
    Engine::Ref<ToolPanelView> _parent;
};

}  // namespace ZUV::Views
