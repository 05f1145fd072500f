#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "shop/PackElementView.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class EventPackConfig;
class Reward;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One pack of the running event: one or two special rewards and a normal one, its price, worth
// and discount, and whether the player has bought it.
class EventPackElementView : public PackElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventPackElementView";
    static constexpr int kSpecialRewardCount = 2;

    std::vector<Engine::Ref<Engine::GameObject>> SpecialRewardRectList;
    std::vector<Engine::Ref<Engine::UI::Image>> SpecialRewardIconList;
    std::vector<Engine::Ref<PetAnimator>> PetAnimatorList;
    std::vector<Engine::Ref<ToolAnimator>> ToolAnimatorList;
    Engine::Ref<Engine::GameObject> PlusRect;
    Engine::Ref<Engine::GameObject> NormalRewardRect;
    Engine::Ref<Engine::UI::Image> NormalRewardIcon;
    Engine::Ref<Engine::UI::Text> NormalRewardAmountText;

    void Init(const Business::EventPackConfig& eventPackConfig);
    void OnSpecialButton1Click() { OnSpecialRewardTap(SpecialReward(0)); }
    void OnSpecialButton2Click() { OnSpecialRewardTap(SpecialReward(1)); }
    const std::vector<std::shared_ptr<Business::Reward>>& SpecialRewardList() const { return _specialRewardList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // None past the end of the list.
    const Business::Reward* SpecialReward(std::size_t index) const {
        return index < _specialRewardList.size() ? _specialRewardList[index].get() : nullptr;
    }

    std::vector<std::shared_ptr<Business::Reward>> _specialRewardList;
};

}  // namespace ZUV::Views
