#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserPlayerSkill;
}

namespace ZUV::Views {

// A player skill of the skill tab: its level, its effect, the price of its next level or its lock.
class PlayerSkillElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PlayerSkillElementView";

    Engine::Ref<Engine::GameObject> PlayerSkillButton;
    Engine::Ref<Engine::UI::Image> PlayerSkillIcon;
    Engine::Ref<Engine::UI::Image> LockedPlayerSkillIcon;
    Engine::Ref<Engine::GameObject> NewIcon;
    Engine::Ref<Engine::UI::Text> PlayerSkillLevelText;
    Engine::Ref<Engine::UI::Text> PlayerSkillNameText;
    Engine::Ref<Engine::UI::Text> LockedPlayerSkillNameText;
    Engine::Ref<Engine::UI::Text> PlayerSkillDescriptionText;
    Engine::Ref<Engine::GameObject> UpgradeContainer;
    Engine::Ref<Engine::UI::Image> UpgradeCurrencyIcon;
    Engine::Ref<Engine::UI::Text> UpgradeCurrencyAmountText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> UnlockDinerLevelText;

    const std::shared_ptr<Business::UserPlayerSkill>& UserPlayerSkill() const { return _userPlayerSkill; }

    void Init(std::shared_ptr<Business::UserPlayerSkill> userPlayerSkill);
    // Binds texts, lock and subscriptions again; the panel's Close drops the earlier ones.
    void Resubcribe();
    void OnLevelChanged();
    void OnIsNewChanged();
    void UpdateUpgradeCurrency();
    void OnPlayerSkillButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool Unlocked();

    std::shared_ptr<Business::UserPlayerSkill> _userPlayerSkill;
};

}  // namespace ZUV::Views
