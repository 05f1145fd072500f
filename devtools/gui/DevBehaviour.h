#pragma once
#include <vector>

#include "devtools/gui/DevGUICallBack.h"
#include "platform/Component.h"

namespace Kit {

// Base of a developer component that owns a window of the developer GUI: registered with the
// host while enabled. Its window is labelled with the class name and starts hidden.
class DevBehaviour : public Engine::Component, public DevMethodTable {
public:
    void OnEnable() override { Register(); }
    void OnDisable() override { UnRegister(); }
    virtual void HandleDebugGUI() {}

    void Register();
    void UnRegister();

    std::vector<DevMethod> PublicMethods() override;
};

}  // namespace Kit
