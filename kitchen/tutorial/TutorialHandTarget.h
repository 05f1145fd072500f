#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
}

namespace ZUV::Views {

// Keeps a hand arrow on the widget its step is about, wherever that widget's screen lays it out:
// the first active object named `TargetName` under the object at `OwnerPath` (the owner itself
// when no name is given). Until the target exists the hand is not drawn.
class TutorialHandTarget : public Engine::Component {
public:
    std::string OwnerPath;
    std::string TargetName;
    // From the target's centre to the hand's, in canvas units.
    Engine::Vector2 Offset{40, -60};

    Engine::GameObject* Target();
    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _target;
};

}  // namespace ZUV::Views
