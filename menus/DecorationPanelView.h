#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserCustomization;
class UserCustomizationSpot;
}  // namespace ZUV::Business

namespace ZUV::Views {

class DecorationElementView;

// Furnishes the kitchen one spot at a time: the spot's items, with previous and next through the ring of spots.
// An owned item goes into the spot at once; one not owned is offered for sale.
class DecorationPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DecorationPanelView";
    // The blue backdrop's, under the panel and above the kitchen.
    static constexpr int kBackdropDepth = 2;

    Engine::Ref<Engine::UI::Text> DecorationTypeText;
    Engine::Ref<Engine::UI::Button> InfoButton;
    Engine::Ref<Engine::GameObject> ElementGrid;

    // The spot shown.
    const std::shared_ptr<Business::UserCustomizationSpot>& UserCustomizationSpot() const { return _userCustomizationSpot; }
    const std::vector<Engine::Ref<DecorationElementView>>& ElementList() const { return _elementList; }

    // The spots around the kitchen; the pet's only once a pet is owned. Empty for a type outside the ring.
    static std::string NextSpot(const std::string& customizationType, bool petUnlocked);
    static std::string PrevSpot(const std::string& customizationType, bool petUnlocked);

    void Init(const std::string& customizationType);
    DecorationElementView* CreateElementView(const std::shared_ptr<Business::UserCustomization>& userCustomization);
    void OnCustomizationIdChanged();
    void OnPrevButtonClick();
    void OnNextButtonClick();
    void OnBackButtonClick() override;
    void OnInfoButtonClick();
    void Close() override;
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void Walk(const std::string& customizationType);

    std::shared_ptr<Business::UserCustomizationSpot> _userCustomizationSpot;
    std::vector<Engine::Ref<DecorationElementView>> _elementList;
};

}  // namespace ZUV::Views
