/*
 * Declares a cell whose Init overloads choose between a reward layout and an unlock layout; the
 * panel calls one of them per cell and later shows the cell, animated or not.
 */
#pragma once
#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Customization;
class Ingredient;
class Reward;
class Tool;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One cell of the level-up board: a reward of the level, or something the level unlocks.
class DinerLevelUpElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DinerLevelUpElementView";

    // Covers the whole cell; PlayFadeInAnimation changes its alpha and the scale of its transform.
    Engine::Ref<Engine::UI::CanvasGroup> ButtonBackground;
    Engine::Ref<Engine::GameObject> RewardContainer;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::UI::Text> RewardTypeText;
    Engine::Ref<Engine::UI::Text> RewardAmountText;
    Engine::Ref<Engine::GameObject> UnlockContainer;
    Engine::Ref<Engine::UI::Image> UnlockIcon;
    Engine::Ref<Engine::UI::Text> UnlockText;

    void Init(const Business::Reward& reward);
    // The panel calls this only with a count above zero, so a level without new recipes has no
    // recipe cell.
    void Init(int unlockRecipeCount);
    void Init(const Business::Ingredient& unlockIngredient);
    void Init(const Business::Tool& unlockTool);
    void Init(const Business::Customization& customization);
    void PlayFadeInAnimation();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // True shows the reward container and hides the unlock one; false does the reverse.
    void ShowReward(bool reward);
};

}  // namespace ZUV::Views
