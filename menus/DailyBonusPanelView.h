#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Business {
class DailyBonus;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

class DailyBonusElementView;

// The calendar of the daily bonus: one card a day, collected by itself whenever the panel is open and the
// cooldown has run out.
class DailyBonusPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DailyBonusPanelView";
    // Above the what's-new panel, which opens with it at start-up and must not hide the day being paid.
    static constexpr int kSortingOrder = 12;

    // One spot per day: day d sits at spot d - 1.
    std::vector<Engine::Ref<Engine::GameObject>> SpotList;
    Engine::Ref<Engine::UI::Text> DailyBonusRemainTimeText;

    const std::vector<Engine::Ref<DailyBonusElementView>>& ElementList() const { return _elementList; }

    void Init();
    // `fromInit` is true for the call of Init, false for the subscription's.
    void OnDailyBonusCooldownTimeChanged(bool fromInit);
    DailyBonusElementView* CreateElementView(const std::shared_ptr<Business::DailyBonus>& dailyBonus);
    Engine::Routine ResetRewardAndEarnAnimation();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    int LastDay();
    DailyBonusElementView* ElementOfDay(int day) const;

    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<DailyBonusElementView>> _elementList;
    bool _inited = false;
    bool _initOpenPanel = false;
};

}  // namespace ZUV::Views
