/*
 * Declares a card that keeps its board index, its shown flag and a reference to the panel that
 * receives its clicks. Init comes first, as it sets the index and the panel.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
}

namespace ZUV::Business {
class Ingredient;
}

namespace ZUV::Views {

// Only declared here, as the source file includes the panel's header.
class ShopGachaPanelView;

// One card of the pattern board, turned by scaling its back away and its face in.
class ShopGachaTileView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopGachaTileView";
    // Length of one half of a turn; a whole turn takes twice this, 0.2 seconds.
    static constexpr float kTurnSeconds = 0.1f;

    // Block is the back of the card and Background its face, which carries ItemIcon.
    Engine::Ref<Engine::UI::Image> Block;
    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> ItemIcon;
    Engine::Ref<Engine::GameObject> HintObject;

    int Index() const { return _index; }
    bool Shown() const { return _shown; }

    void Init(int index);
    void ResetLayout(bool isEventGacha);
    void UpdateIngredientInfo(const Business::Ingredient& ingredient);
    void UpdateShopGachaBonus(const std::string& currencyType);
    void UpdateBonusCoin();
    // The face sprite shows whether the card held anything.
    void PlayShowAnimation(bool holdsAnything, std::function<void()> callback);
    void PlayHideAnimation();
    void CheckShowHint();
    void CheckHideHint();
    void OnItemButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowIcon(const std::string& sprite, float size);

    Engine::Ref<ShopGachaPanelView> _parent;
    int _index = 0;
    // Cleared by ResetLayout and read by CheckShowHint.
    bool _shown = false;
};

}  // namespace ZUV::Views
