#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
}

namespace ZUV::Views {

// One reward of a reward group: its icon, its name and its amount.
class RewardElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RewardElementView";

    Engine::Ref<Engine::UI::Image> RewardIcon;
    Engine::Ref<Engine::UI::Text> RewardNameText;
    Engine::Ref<Engine::UI::Text> RewardAmountText;

    void Init(const Business::Reward& reward);

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
