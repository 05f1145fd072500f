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
class Booster;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

// A booster of the booster tab: its name, what it gives, its price, or the level that unlocks it.
class BoosterElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/BoosterElementView";

    Engine::Ref<Engine::UI::Button> BuyButton;
    Engine::Ref<Engine::UI::Image> BoosterIcon;
    Engine::Ref<Engine::UI::Image> LockedBoosterIcon;
    Engine::Ref<Engine::UI::Text> BoosterNameText;
    Engine::Ref<Engine::UI::Text> LockedBoosterNameText;
    Engine::Ref<Engine::UI::Text> BoosterDescriptionText;
    Engine::Ref<Engine::UI::Text> BoosterOwnedText;
    Engine::Ref<Engine::UI::Image> BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> BuyCurrencyAmountText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> LockedText;

    const std::shared_ptr<Business::Booster>& Booster() const { return _booster; }

    void Init(std::shared_ptr<Business::Booster> booster);
    // Binds texts, lock and the owned amount again; the panel's Close drops the earlier subscription.
    void Resubscribe();
    void OnUserMagicPowderChanged();
    void OnBuyButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool GrantsMagicPowder();

    std::shared_ptr<Business::Booster> _booster;
    std::shared_ptr<Business::UserData> _userData;
};

}  // namespace ZUV::Views
