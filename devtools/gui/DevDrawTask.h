#pragma once
#include <string>

#include "devtools/gui/DevGUICallBack.h"
#include "platform/Component.h"

namespace Kit {

// One content callback of a developer window.
class DevDrawTask {
public:
    DevDrawTask(Engine::Component* target, std::string label, DevMethod callback);

    // Runs the callback once on its target.
    void Draw();

    std::string label;
    Engine::Ref<Engine::Component> target;
    DevMethod callback;
};

}  // namespace Kit
