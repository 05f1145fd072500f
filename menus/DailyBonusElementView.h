#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class DailyBonus;
class Reward;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One day of the daily bonus: its label, the first reward of its group, and whether it was collected.
class DailyBonusElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DailyBonusElementView";
    static constexpr float kWidth = 230;
    static constexpr float kHeight = 290;

    Engine::Ref<Engine::UI::Button> InfoButton;
    Engine::Ref<Engine::UI::Image> Pin;
    Engine::Ref<Engine::UI::Text> DayText;
    Engine::Ref<Engine::UI::Image> RewardIcon;
    Engine::Ref<Engine::UI::Text> RewardText;
    Engine::Ref<Engine::UI::Image> RotateBg;
    Engine::Ref<Engine::GameObject> ClaimedBlock;

    const std::shared_ptr<Business::DailyBonus>& DailyBonus() const { return _dailyBonus; }

    void Init(std::shared_ptr<Business::DailyBonus> dailyBonus);
    void Resubscribe();
    // Back to collectable; `playAnimation` pulses the cell as it changes.
    void ResetReward(bool playAnimation);
    void PlayEarnAnimation(float earnAnimationDelay);
    Engine::Routine EarnAnimation();
    void OnInfoButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowCollectable();
    void ShowUIBlocker(bool show);

    std::shared_ptr<Business::DailyBonus> _dailyBonus;
    std::shared_ptr<Business::Reward> _reward;
    float _earnAnimationDelay = 0;
};

}  // namespace ZUV::Views
