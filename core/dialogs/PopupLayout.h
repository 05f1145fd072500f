#pragma once
#include <functional>
#include <string>
#include <utility>

class ScreenBuilder;

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

class BasePanelView;

// Notices that open over the full-screen panels, which draw above the animated backdrop.
constexpr int kNoticeSortingOrder = 20;

// The size of an alert's message.
constexpr int kMessageFontSize = 44;

// The frame every dialog shares: a dimmed backdrop that takes the taps, a board that fades in
// and a close button in the board's top right corner. Returns the board's content, where the
// dialog adds its own widgets.
Engine::GameObject* BuildPopup(const ScreenBuilder& screen, BasePanelView* panel,
                               const std::string& boardSprite = "popup_board");

// The message of a dialog, named `name`: it wraps across the board above the dialog's buttons, in as many lines
// as that room holds.
Engine::UI::Text* PopupMessage(const ScreenBuilder& screen, Engine::GameObject* content, const std::string& name,
                               int fontSize);

// The yes and no buttons of a question, each with its label named `yesLabel` and `noLabel`.
// Returns the two labels.
std::pair<Engine::UI::Text*, Engine::UI::Text*> BuildYesNoButtons(const ScreenBuilder& screen,
                                                                   Engine::GameObject* content,
                                                                   const std::string& yesLabel,
                                                                   const std::string& noLabel,
                                                                   std::function<void()> onYes,
                                                                   std::function<void()> onNo);

}  // namespace ZUV::Views
