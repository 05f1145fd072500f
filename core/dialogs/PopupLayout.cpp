/*
 * Builds the widgets that dialogs share. BuildPopup comes first, since it returns the content
 * object to which the other two helpers add the message and the buttons. It also gives the panel
 * its fade-in animation and routes the close button to it.
 */
#include "core/dialogs/PopupLayout.h"

#include "core/views/BasePanelView.h"
#include "core/views/ScreenBuilder.h"
#include "core/animation/UIAnimation.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

// Between the buttons' top edge and the close button's lower edge, clear of its column.
constexpr Engine::Vector2 kMessageCentre{0, 70};
// Centred at y 70, a height of 360 reaches from -110 to 250, while the yes and no buttons are
// centred at y -200.
constexpr Engine::Vector2 kMessageSize{700, 360};

}  // namespace

Engine::GameObject* BuildPopup(const ScreenBuilder& screen, BasePanelView* panel, const std::string& boardSprite) {
    // The backdrop hangs on the root, not on the content, so the fade of the content's canvas
    // group leaves its 0.6 opacity alone.
    screen.Stretched("Backdrop", screen.root())->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    // The animation is only handed over here; nothing in this function plays it.
    panel->TransitionInAnimation = fade;
    Engine::UI::Image* board = screen.Picture("Board", content, boardSprite, {0, 0});
    // Half the size leads from the board's centre to its top right corner. A board of 800 by 600
    // gives (400, 300), which puts the close button at (360, 260).
    const Engine::Vector2 corner = Engine::UI::RectTransform::Of(board->gameObject())->sizeDelta() * 0.5f;
    Engine::UI::Button* close = screen.Button("CloseButton", content, "button_close", corner - Engine::Vector2{40, 40});
    // The panel is captured as a bare pointer, so it must live as long as the button can be
    // clicked.
    close->onClick.Subscribe([panel] { panel->OnCloseButtonClick(); });
    return content;
}

Engine::UI::Text* PopupMessage(const ScreenBuilder& screen, Engine::GameObject* content, const std::string& name,
                               int fontSize) {
    Engine::UI::Text* text = screen.Label(name, content, kMessageCentre, fontSize);
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta(kMessageSize);
    return text;
}

std::pair<Engine::UI::Text*, Engine::UI::Text*> BuildYesNoButtons(const ScreenBuilder& screen,
                                                                   Engine::GameObject* content,
                                                                   const std::string& yesLabel,
                                                                   const std::string& noLabel,
                                                                   std::function<void()> onYes,
                                                                   std::function<void()> onNo) {
    Engine::UI::Button* yes = screen.Button("YesButton", content, "button_confirm", {-180, -200});
    // Neither button closes the dialog by itself; that is left to the handlers passed in.
    yes->onClick.Subscribe(std::move(onYes));
    Engine::UI::Button* no = screen.Button("NoButton", content, "button_cancel", {180, -200});
    no->onClick.Subscribe(std::move(onNo));
    // Callers unpack the pair by position: yes first, then no.
    return {screen.Label(yesLabel, yes->gameObject(), {0, 0}, 44), screen.Label(noLabel, no->gameObject(), {0, 0}, 44)};
}

}  // namespace ZUV::Views
