#pragma once
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "shop/PackElementView.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class StoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One weekend pack: its special reward and two normal ones, its price, worth and discount, and
// whether the player has bought it this weekend.
class WeekendPackElementView : public PackElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/WeekendPackElementView";
    static constexpr int kNormalRewardCount = 2;

    Engine::Ref<Engine::UI::Image> SpecialRewardIcon;
    Engine::Ref<::PetAnimator> PetAnimator;
    Engine::Ref<::ToolAnimator> ToolAnimator;
    std::vector<Engine::Ref<Engine::UI::Image>> NormalRewardIconList;
    std::vector<Engine::Ref<Engine::UI::Text>> NormalRewardAmountTextList;

    void Init(std::shared_ptr<Business::StoreProduct> storeProduct);
    void OnSpecialButtonClick() { OnSpecialRewardTap(_specialReward.get()); }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::Reward> _specialReward;
};

}  // namespace ZUV::Views
