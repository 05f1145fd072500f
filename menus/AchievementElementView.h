#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserAchievement;
}

namespace ZUV::Views {

// One achievement type of the player: its tier stars, the tier in force's description, progress
// and reward, and the collect button while a reward waits.
class AchievementElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/AchievementElementView";
    static constexpr int kStarCount = 5;

    Engine::Ref<Engine::UI::Image> AchievementIcon;
    std::vector<Engine::Ref<Engine::UI::Image>> LevelStarList;
    Engine::Ref<Engine::UI::Image> RewardIcon;
    Engine::Ref<Engine::UI::Text> RewardAmountText;
    Engine::Ref<Engine::UI::Text> AchievementDescriptionText;
    Engine::Ref<Engine::UI::Text> ProgressText;
    Engine::Ref<Engine::UI::Image> Progress;
    Engine::Ref<Engine::GameObject> RewardContainer;
    Engine::Ref<Engine::UI::Button> CollectButton;
    Engine::Ref<Engine::GameObject> LevelMaxContainer;

    const std::shared_ptr<Business::UserAchievement>& UserAchievement() const { return _userAchievement; }

    void Init(std::shared_ptr<Business::UserAchievement> userAchievement);
    void Resubscribe();
    void OnLevelChanged();
    void OnAmountChanged();
    void UpdateProgress();
    void UpdateContainer();
    void OnCollectButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::UserAchievement> _userAchievement;
};

}  // namespace ZUV::Views
