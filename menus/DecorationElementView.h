/*
 * Declares a list cell that adds its own layout, lock and price to CustomizationElementView. Build
 * fills the references, Init binds an item, and Resubscribe refreshes a cell that is already
 * bound.
 */
#pragma once
#include <memory>

#include "menus/CustomizationElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// A decoration of the decoration panel: its picture, name, bonus and price, under a lock while it cannot be had.
class DecorationElementView : public CustomizationElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DecorationElementView";
    // Used both to build the cell and to fit the panel's list, so the two stay in step.
    static constexpr float kCellHeight = 250;

    Engine::Ref<Engine::UI::Button> DecorationButton;
    Engine::Ref<Engine::UI::Image> DecorationIcon;
    Engine::Ref<Engine::UI::Text> DecorationNameText;
    Engine::Ref<Engine::GameObject> SkillIcon;
    Engine::Ref<Engine::UI::Text> DecorationDescriptionText;
    // Hidden once the item is owned, and for items earned through an event or an invitation.
    Engine::Ref<Engine::GameObject> CurrencyContainer;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Image> LockedDecorationIcon;
    Engine::Ref<Engine::UI::Text> LockedDecorationNameText;
    Engine::Ref<Engine::UI::Text> LockedText;

    void Init(std::shared_ptr<Business::UserCustomization> userCustomization);
    // Needs an item bound by Init.
    void Resubscribe();
    void OnIsUnlockedChanged() override;
    void OnDecorationButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

protected:
    // Gives the base class the button that Build places on the cell's root.
    Engine::UI::Button* SelectButton() const override { return DecorationButton.Get(); }
};

}  // namespace ZUV::Views
