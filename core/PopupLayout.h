#pragma once

class ScreenBuilder;

namespace Engine {
class GameObject;
}

namespace ZUV::Views {

class BasePanelView;

// The frame every dialog shares: a dimmed backdrop that takes the taps, a board that fades in
// and a close button. Returns the board's content, where the dialog adds its own widgets.
Engine::GameObject* BuildPopup(const ScreenBuilder& screen, BasePanelView* panel);

}  // namespace ZUV::Views
