#include "devtools/gui/DebugConsoleButton.h"

#include <algorithm>

#include "devtools/gui/DevManager.h"
#include "platform/BuildType.h"
#include "platform/devgui/DevGui.h"

namespace Kit {

namespace {

// Keeps `v` in [low, high], or at low when the range is empty.
float Clamp(float v, float low, float high) { return std::max(low, std::min(v, high)); }

}  // namespace

void DebugConsoleButton::Awake() {
    if (!Engine::IsDebugBuild()) SetEnabled(false);
}

void DebugConsoleButton::Start() {
    _devManager = DevManager::Instance();
    _skin = {};
    _skin.alignment = align;
    _skin.fontSize = fontSize;
    for (Engine::DevGuiStyleState* state : {&_skin.normal, &_skin.hover, &_skin.active}) {
        state->textColor = textColor;
        state->background = texture;
    }
    _skin.stretchWidth = _skin.stretchHeight = true;
    ComputeRect();
}

void DebugConsoleButton::ComputeRect() {
    // Without a host there is no area to place the button in.
    if (!_devManager) return;
    const auto w = static_cast<float>(_devManager->deviceWidth()), h = static_cast<float>(_devManager->deviceHeight());
    _rect = {Engine::Clamp01(pos.x) * w, Engine::Clamp01(pos.y) * h, Clamp(size.x, 0, w), Clamp(size.y, 0, h)};
    if (_rect.x + _rect.width > w) _rect.x = Clamp(_rect.x, 0, w - _rect.width);
    if (_rect.y + _rect.height > h) _rect.y = Clamp(_rect.y, 0, h - _rect.height);
}

void DebugConsoleButton::OnGUI() {
    if (!_devManager) return;
    Engine::DevGui& gui = Engine::DevGui::Current();
    DevManager::ApplyScale(_devManager->ResizeRatio);
    ComputeRect();
    if (gui.ButtonAt(_rect, text, _skin)) _devManager->Toggle();
    gui.ResetMatrix();
}

}  // namespace Kit
