#pragma once
#include <optional>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"
#include "rules/GachaItemInfo.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// One of the match board's five rewards above the board, veiled until its pair is found.
class ShopMatchItemElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopMatchItemElementView";

    Engine::Ref<Engine::GameObject> ItemContainer;
    Engine::Ref<Engine::UI::Image> ItemIcon;
    Engine::Ref<Engine::GameObject> HiddenContainer;
    Engine::Ref<Engine::UI::Image> HiddenIcon;
    Engine::Ref<Engine::UI::Text> RarityText;

    bool Shown() const { return _shown; }
    void Init(const Services::GachaItemInfo& item);
    void ShowReward();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool _shown = false;
};

}  // namespace ZUV::Views
