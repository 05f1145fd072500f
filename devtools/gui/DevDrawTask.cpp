#include "devtools/gui/DevDrawTask.h"

#include <stdexcept>

#include "platform/devgui/DevGui.h"

namespace Kit {

DevDrawTask::DevDrawTask(Engine::Component* target_, std::string label_, DevMethod callback_)
    : label(std::move(label_)), target(target_), callback(std::move(callback_)) {}

void DevDrawTask::Draw() {
    if (!target) {
        Engine::DevGui::Current().Label("DrawTask [" + callback.name + "] target null.");
        return;
    }
    try {
        callback.invoke();
    } catch (const std::invalid_argument&) {
        // An operation that does not fit the call; any other failure leaves the GUI pass.
        Engine::DevGui::Current().Label("DrawTask [" + callback.name + "] exception.");
    }
}

}  // namespace Kit
