#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Business {
class UserToolSpot;
}

namespace ZUV::Views {

class SelectToolElementView;

// Lists the player's unlocked tools of one type and equips the chosen one on that type's spot,
// which the cook panel then selects.
class SelectToolPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/SelectToolPanelView";
    // Above the cook panel it is opened from.
    static constexpr int kSortingOrder = 11;

    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    const std::shared_ptr<Business::UserToolSpot>& UserToolSpot() const { return _userToolSpot; }
    const std::vector<Engine::Ref<SelectToolElementView>>& ElementList() const { return _elementList; }

    // The rarity is not used.
    void Init(std::shared_ptr<Business::UserToolSpot> userToolSpot, int ingredientRarity);
    void Close() override;
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();

    std::shared_ptr<Business::UserToolSpot> _userToolSpot;
    std::vector<Engine::Ref<SelectToolElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
