#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace ZUV::Business {
class EventReward;
}

namespace ZUV::Views {

class EventRewardElementView;

// The reward track of the running event, one cell per level; opened with just collected levels it plays
// their collection.
class EventRewardPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventRewardPanelView";

    Engine::Ref<Engine::UI::Text> EventTitleText;
    Engine::Ref<Engine::UI::Text> EventProgressText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    const std::vector<Engine::Ref<EventRewardElementView>>& ElementList() const { return _elementList; }

    // The levels just collected, ascending; none for a plain opening.
    void Init(std::vector<int> rewardLevelList);
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElementView(const std::shared_ptr<Business::EventReward>& eventReward);
    // The list is as tall as its cells, so the scroll view can reach each.
    void FitList();
    EventRewardElementView* ElementOfLevel(int level) const;
    Engine::Routine CollectAnimation();

    std::vector<Engine::Ref<EventRewardElementView>> _elementList;
    bool _inited = false;
    std::vector<int> _rewardLevelList;
};

}  // namespace ZUV::Views
