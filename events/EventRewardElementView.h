#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class EventReward;
}

namespace ZUV::Views {

// One level of the event's reward track: its first reward, the points it needs, and whether it is claimed.
class EventRewardElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventRewardElementView";
    // Where the scrolled-to cell ends, below the scroll view's origin.
    static constexpr float kScrollOffset = 71;

    Engine::Ref<Engine::UI::Image> LevelFrame;
    Engine::Ref<Engine::UI::Text> LevelText;
    Engine::Ref<Engine::UI::Image> RewardIcon;
    Engine::Ref<Engine::UI::Text> RewardText;
    Engine::Ref<Engine::GameObject> ProgressContainer;
    Engine::Ref<Engine::UI::Text> ProgressText;
    Engine::Ref<Engine::GameObject> ClaimedContainer;
    Engine::Ref<Engine::UI::Text> NextText;
    Engine::Ref<Engine::GameObject> TopFrame;
    Engine::Ref<Engine::UI::Image> Bar;
    Engine::Ref<Engine::UI::Image> BarProgress;
    Engine::Ref<Engine::GameObject> BarArrow;

    const std::shared_ptr<Business::EventReward>& EventReward() const { return _eventReward; }

    void Init(std::shared_ptr<Business::EventReward> eventReward);
    // Lays the cell out from the player's level and points.
    void Resubscribe();
    void ScrollToPosition();
    void InitCollectAnimation();
    Engine::Routine CollectAnimation();
    void InitNextAnimation();
    Engine::Routine NextAnimation();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void UpdateReward();
    void ShowLevel(bool reached);

    std::shared_ptr<Business::EventReward> _eventReward;
};

}  // namespace ZUV::Views
