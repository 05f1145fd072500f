#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserPlayerSkill;
}

namespace ZUV::Views {

class PlayerSkillElementView;

// The upgrade menu's player-skill tab: every skill with its level and effect, and a container
// that sells a skill's next level.
class PlayerSkillPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PlayerSkillPanelView";
    static constexpr float kCellHeight = 220;

    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> UpgradeContainer;
    Engine::Ref<Engine::GameObject> UpgradeContent;
    Engine::Ref<Engine::UI::Image> PlayerSkillIcon;
    Engine::Ref<Engine::UI::Text> PlayerSkillDescriptionText;
    Engine::Ref<Engine::UI::Text> NextSkillLevelText;
    Engine::Ref<Engine::UI::Button> UpgradeButton;
    Engine::Ref<Engine::UI::Image> UpgradeButtonBackground;
    Engine::Ref<Engine::UI::Image> UpgradeCurrencyIcon;
    Engine::Ref<Engine::UI::Text> UpgradeCurrencyAmountText;

    const std::vector<Engine::Ref<PlayerSkillElementView>>& ElementList() const { return _elementList; }
    const std::shared_ptr<Business::UserPlayerSkill>& CurrentPlayerSkill() const { return _currentPlayerSkill; }

    void Init();
    void ShowUpgradeContainer(std::shared_ptr<Business::UserPlayerSkill> userPlayerSkill);
    Engine::Routine ShowUpgradeContainerAnimation();
    // Chooses the skill and pops the container in, as a row's tap does.
    void PlayShowUpgradeContainerAnimation(std::shared_ptr<Business::UserPlayerSkill> userPlayerSkill);
    void UpdateUpgradeCurrency();
    void OnUpgradeButtonClick();
    void OnCloseUpgradeContainerButtonClick();
    void RefreshLanguage() override;
    void Close() override;
    void OnCloseButtonClick() override;
    // The open container closes first.
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    void Upgrade();

    std::vector<Engine::Ref<PlayerSkillElementView>> _elementList;
    std::shared_ptr<Business::UserPlayerSkill> _currentPlayerSkill;
    bool _inited = false;
};

}  // namespace ZUV::Views
