#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class ScrollRect;
}

namespace ZUV::Business {
class UserToolSpot;
}

namespace ZUV::Views {

class ToolButtonElementView;
class ToolElementView;

// The upgrade menu's tool tab: one tab button per tool type and the tools of the chosen type,
// with their cooking times, prices and lock notes. Cells of a type are made the first time the
// type is shown and kept for the life of the scene.
class ToolPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ToolPanelView";
    static constexpr float kCellHeight = 250;

    Engine::Ref<Engine::GameObject> ButtonGrid;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::UI::ScrollRect> ToolScrollRect;

    const std::shared_ptr<Business::UserToolSpot>& UserToolSpot() const { return _userToolSpot; }
    const std::vector<Engine::Ref<ToolButtonElementView>>& ButtonList() const { return _buttonList; }
    const std::vector<Engine::Ref<ToolElementView>>& ElementList() const { return _elementList; }

    void Init(std::shared_ptr<Business::UserToolSpot> userToolSpot);
    void UpdateNewIcon(const std::string& toolType);
    void DisableToolScrollRect();
    void RefreshLanguage() override;
    void Close() override;
    void OnCloseButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateButtons();
    void CreateElements(const std::string& toolType);

    std::shared_ptr<Business::UserToolSpot> _userToolSpot;
    std::vector<Engine::Ref<ToolButtonElementView>> _buttonList;
    std::vector<Engine::Ref<ToolElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
