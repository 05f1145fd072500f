#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BaseUIView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
}

namespace ZUV::Business {
class UserCookSpot;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

class CookSpotPopoverView;

// The main screen over the kitchen map. So far it holds the row of cook-spot popovers.
class HUDView : public BaseUIView {
public:
    static constexpr const char* kResourcePath = "Views/UI/HUDView";
    // How far the popover row floats above the kitchen table, in canvas units.
    static constexpr float kPopoverRaise = 110;

    Engine::Ref<Engine::GameObject> CookSpotPopoverGrid;
    // "Kitchen", "Cook", "Upgrade" or "Edit".
    std::string CurrentMenuType = "Kitchen";

    void Init();
    void OnDinerLevelChanged();
    void CreateCookSpotPopoverView(const std::shared_ptr<Business::UserCookSpot>& userCookSpot);
    void OnCookSpotPopoverClick(const Business::UserCookSpot& userCookSpot);
    void RefreshLanguage() override;

    // In descending `Spot` order.
    const std::vector<Engine::Ref<CookSpotPopoverView>>& CookSpotPopoverList() const { return _cookSpotPopoverList; }
    CookSpotPopoverView* FindCookSpotPopover(const Business::UserCookSpot& userCookSpot) const;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void PlaceCookSpotPopoverGrid();

    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<CookSpotPopoverView>> _cookSpotPopoverList;
};

}  // namespace ZUV::Views
