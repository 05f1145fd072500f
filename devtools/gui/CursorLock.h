#pragma once
#include "platform/Component.h"
#include "platform/input/KeyCode.h"

namespace Kit {

// The cursor settings of the debug camera. The desktop keeps its cursor: the operations that
// would hide or lock it do nothing.
class CursorLock : public Engine::Component {
public:
    void SetHidden(bool) {}
    void CursorHideLock() {}
    void CursorShowUnlock() {}
    void Update() override;

    bool ownsCursor() const { return _ownCursor; }

    bool CursorControl = true;
    bool ToggleCursorMode = true;
    Engine::KeyCode ToggleCursorKey = Engine::KeyCode::Escape;
    bool AutoTakenCursorMode = true;

private:
    bool _ownCursor = false;
};

}  // namespace Kit
