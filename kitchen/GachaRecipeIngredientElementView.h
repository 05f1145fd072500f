/*
 * Declares a cell that shows a UserIngredient and offers it to the recipe panel. Init binds the
 * data, Resubscribe refreshes the cell against the panel's current choice, and OnQuantityChanged
 * updates its look.
 */
#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserIngredient;
}

namespace ZUV::Views {

class GachaRecipePanelView;

// One owned ingredient of a cook panel row: a button that picks it while the pairing rules allow.
class GachaRecipeIngredientElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/GachaRecipeIngredientElementView";

    Engine::Ref<Engine::UI::Image> ButtonBackground;
    Engine::Ref<Engine::UI::Button> IngredientButton;
    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::UI::Text> RarityText;
    // While active it also refuses the pick, not just dims the cell.
    Engine::Ref<Engine::GameObject> IngredientBlock;
    Engine::Ref<Engine::GameObject> QuantityContainer;
    Engine::Ref<Engine::UI::Text> QuantityText;

    const std::shared_ptr<Business::UserIngredient>& UserIngredient() const { return _userIngredient; }

    void Init(std::shared_ptr<Business::UserIngredient> userIngredient);
    void Resubscribe();
    void OnQuantityChanged();
    void OnSelectIngredientButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::UserIngredient> _userIngredient;
    // Stays empty when there is no view manager at Init; taps then pick nothing.
    Engine::Ref<GachaRecipePanelView> _parent;
    // Worked out in Resubscribe and read by OnQuantityChanged, so it holds until the next
    // Resubscribe.
    bool _isSelected = false;
};

}  // namespace ZUV::Views
