#pragma once
#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
}

namespace ZUV::Views {

// One reward of a reward group: its icon, its name and its amount.
class RewardElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RewardElementView";

    // The cell's background, which the entrance fades in.
    Engine::Ref<Engine::UI::CanvasGroup> ButtonBackground;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::UI::Text> RewardTypeText;
    Engine::Ref<Engine::UI::Text> RewardAmountText;

    // A customization, tool or buff keeps the icons and name it had; only the amount follows.
    void Init(const Business::Reward& reward);
    void PlayFadeInAnimation();

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
