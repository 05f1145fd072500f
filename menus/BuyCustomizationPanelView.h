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
class UserCustomization;
}

namespace ZUV::Views {

// The confirmation of an outfit item or a decoration not owned yet: its price and the purchase, or why it cannot
// be had now. Closing it takes back a try-on of the outfit panel.
class BuyCustomizationPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/BuyCustomizationPanelView";

    Engine::Ref<Engine::GameObject> DecorationBackground;
    Engine::Ref<Engine::GameObject> PlayerCustomizationBackground;
    Engine::Ref<Engine::GameObject> SkillIcon;
    Engine::Ref<Engine::UI::Text> CustomizationNameText;
    Engine::Ref<Engine::UI::Text> CustomizationDescriptionText;
    Engine::Ref<Engine::UI::Button> BuyButton;
    Engine::Ref<Engine::UI::Image> BuyButtonBackground;
    Engine::Ref<Engine::UI::Image> BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> BuyCurrencyAmountText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> LockedText;

    // The item on offer.
    const std::shared_ptr<Business::UserCustomization>& UserCustomization() const { return _userCustomization; }

    // Callers initialise it first and show it after.
    void Init(std::shared_ptr<Business::UserCustomization> userCustomization);
    void OnBuyButtonClick();
    void OnCloseButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowLockState();
    void Purchase();

    std::shared_ptr<Business::UserCustomization> _userCustomization;
};

}  // namespace ZUV::Views
