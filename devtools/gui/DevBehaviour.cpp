#include "devtools/gui/DevBehaviour.h"

#include "devtools/gui/DevManager.h"

namespace Kit {

void DevBehaviour::Register() {
    if (DevManager* host = DevManager::Instance()) host->Register(this);
}

void DevBehaviour::UnRegister() {
    if (DevManager* host = DevManager::Instance()) host->UnRegister(this);
}

std::vector<DevMethod> DevBehaviour::PublicMethods() {
    return {{"HandleDebugGUI", [this] { HandleDebugGUI(); }, DevGUICallBack{}},
            {"Register", [this] { Register(); }, std::nullopt},
            {"UnRegister", [this] { UnRegister(); }, std::nullopt}};
}

}  // namespace Kit
