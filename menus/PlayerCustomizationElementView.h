/*
 * One cell of the outfit grid, bound to a single user customization through Init. It builds on a
 * shared customization cell, answering its unlock callback and handing it the button to act on,
 * while the click handler stays here.
 */
#pragma once
#include <memory>

#include "menus/CustomizationElementView.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// An outfit item of the outfit panel: its icon, and its price or why it is locked.
class PlayerCustomizationElementView : public CustomizationElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PlayerCustomizationElementView";
    // The panel sizes its grid from these two values, so three columns take 900 units, and the
    // height also goes into fitting the list.
    static constexpr float kCellWidth = 300;
    static constexpr float kCellHeight = 330;

    Engine::Ref<Engine::UI::Button> CustomizationButton;
    Engine::Ref<Engine::UI::Image> CustomizationIcon;
    Engine::Ref<Engine::GameObject> CurrencyContainer;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyAmountText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> LockedText;

    void Init(std::shared_ptr<Business::UserCustomization> userCustomization);
    void Resubscribe();
    void OnIsUnlockedChanged() override;
    void OnCustomizationButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

protected:
    // Gives the base class this cell's button without the base knowing the field.
    Engine::UI::Button* SelectButton() const override { return CustomizationButton.Get(); }
};

}  // namespace ZUV::Views
