#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
}

// Shows and hides an image every BlinkPeriod of real time while enabled.
class BlinkObject : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> Image;
    float BlinkPeriod = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Blink();
};
