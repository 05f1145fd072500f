#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserBuff;
}

namespace ZUV::Views {

// One badge of the main screen's buff row: the buff's icon and its time left. It exists from
// the start and hides while the buff is inactive.
class HUDBuffElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/HUDBuffElementView";

    std::shared_ptr<Business::UserBuff> UserBuff;
    Engine::Ref<Engine::UI::Image> BuffIcon;
    Engine::Ref<Engine::UI::Text> BuffRemainText;

    // The row holds its buff's configuration.
    void Init(std::shared_ptr<Business::UserBuff> userBuff);
    void Resubcribe();
    void OnRemainTimeChanged();

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
