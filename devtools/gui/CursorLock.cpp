#include "devtools/gui/CursorLock.h"

#include "platform/input/Input.h"

namespace Kit {

void CursorLock::Update() {
    if (CursorControl && ToggleCursorMode && Engine::Input::GetKeyUp(ToggleCursorKey)) _ownCursor = !_ownCursor;
}

}  // namespace Kit
