#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

class PlayerAnimator;

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserCustomization;
class UserCustomizationSpot;
}  // namespace ZUV::Business

namespace ZUV::Views {

class PlayerCustomizationElementView;

// Dresses the chef: a tab per outfit slot with that slot's items, a preview of the chef and what is worn in the
// open slot. An owned item is put on; one not owned is tried on the preview and offered for sale.
class PlayerCustomizationPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PlayerCustomizationPanelView";

    Engine::Ref<::PlayerAnimator> PlayerAnimator;
    Engine::Ref<Engine::UI::Button> InfoButton;
    Engine::Ref<Engine::UI::Button> HatButton;
    Engine::Ref<Engine::UI::Button> HeadButton;
    Engine::Ref<Engine::UI::Button> BodyButton;
    Engine::Ref<Engine::GameObject> HatButtonHighlight;
    Engine::Ref<Engine::GameObject> HeadButtonHighlight;
    Engine::Ref<Engine::GameObject> BodyButtonHighlight;
    Engine::Ref<Engine::GameObject> NewHeadNotice;
    Engine::Ref<Engine::GameObject> NewBodyNotice;
    Engine::Ref<Engine::GameObject> NewHatNotice;
    Engine::Ref<Engine::GameObject> CurrentCustomizationContainer;
    Engine::Ref<Engine::GameObject> CurrentCustomizationSkillIcon;
    Engine::Ref<Engine::UI::Text> CurrentCustomizationNameText;
    Engine::Ref<Engine::UI::Text> CurrentCustomizationDescriptionText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    // The slot of the open tab.
    const std::shared_ptr<Business::UserCustomizationSpot>& UserCustomizationSpot() const { return _userCustomizationSpot; }
    const std::vector<Engine::Ref<PlayerCustomizationElementView>>& ElementList() const { return _elementList; }

    void Init(const std::string& customizationType);
    PlayerCustomizationElementView* CreateElementView(const std::shared_ptr<Business::UserCustomization>& userCustomization);
    // `temp` is true when the slot changed under the panel: the chef then shows off the new item.
    void OnCustomizationIdChanged(bool temp);
    // Dresses the preview in the item, in place of what its slot wears; none puts the worn outfit back.
    void UpdateTemporaryCustomization(const Business::UserCustomization* userCustomization);
    void RefreshNewCustomizationNotice();
    void OnHatButtonClick();
    void OnHeadButtonClick();
    void OnBodyButtonClick();
    void OnInfoButtonClick();
    void Close() override;
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void SwitchTab(const std::string& customizationType);
    void UpdateTabs(const std::string& customizationType);

    std::shared_ptr<Business::UserCustomizationSpot> _playerHead;
    std::shared_ptr<Business::UserCustomizationSpot> _playerBody;
    std::shared_ptr<Business::UserCustomizationSpot> _playerHat;
    std::shared_ptr<Business::UserCustomizationSpot> _userCustomizationSpot;
    std::shared_ptr<Business::UserCustomization> _currentUserCustomization;
    std::vector<Engine::Ref<PlayerCustomizationElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
