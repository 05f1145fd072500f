#pragma once
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
}

namespace ZUV::Views {

// Explains one reward before it is earned: a large icon, its name and what it does.
class RewardDetailPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RewardDetailPanelView";

    Engine::Ref<Engine::UI::Text> TitleText;
    // A customization or a tool.
    Engine::Ref<Engine::UI::Image> SpecialIcon;
    // A buff or a currency.
    Engine::Ref<Engine::UI::Image> BuffIcon;
    Engine::Ref<Engine::UI::Text> DescriptionText;

    void Init(const Business::Reward& reward);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowIcon(bool special);
    // What an item reward named `name` does, or how many of it an ingredient reward gives.
    std::string Description(const Business::Reward& reward, const std::string& name);
};

}  // namespace ZUV::Views
