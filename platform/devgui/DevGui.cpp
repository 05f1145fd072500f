#include "platform/devgui/DevGui.h"

#include "platform/Application.h"
#include "platform/devgui/RecordingDevGui.h"

namespace Engine {

namespace {

std::shared_ptr<DevGui>& Installed() {
    static std::shared_ptr<DevGui> gui = std::make_shared<RecordingDevGui>();
    return gui;
}

// The pass opens after LateUpdate, where the components' OnGUI follow, and closes in the draw phase.
const bool registered = (Application::RegisterModule([] {
                             Application::AddPhaseHook(Phase::LateUpdate, [] { DevGui::Current().BeginPass(); });
                             Application::AddPhaseHook(Phase::Draw, [] { DevGui::Current().EndPass(); });
                         }),
                         true);

}  // namespace

DevGui& DevGui::Current() { return *Installed(); }

void DevGui::SetCurrent(std::shared_ptr<DevGui> gui) {
    Installed() = gui ? std::move(gui) : std::make_shared<RecordingDevGui>();
}

}  // namespace Engine
