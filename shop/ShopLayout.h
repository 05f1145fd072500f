/*
 * Small inline and template helpers for building labels and buttons and for testing a tutorial
 * step. They hold no state and work only on the screen, view or service passed in.
 */
#pragma once
#include <string>

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

// Builder and tutorial helpers of the shop screen and its two gacha game panels.
namespace ZUV::Views::ShopLayout {

inline Engine::UI::Text* Sized(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, int fontSize, float width) {
    return screen.SizedLabel(name, parent, position, fontSize, width);
}

template <class View, class Handler>
Engine::GameObject* BoundButton(const ScreenBuilder& screen, View* view, const std::string& name, Engine::GameObject* parent,
                                const std::string& sprite, Engine::Vector2 position, Handler handler) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    // The view is captured as a raw pointer, so it must live as long as the button can be clicked.
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    return button->gameObject();
}

// True only for an untouched step: one that is started, finished or both gives false.
inline bool NeitherStartedNorFinished(Services::UserService& service, const std::string& step) {
    return !service.IsTutorialStarted(step) && !service.IsTutorialFinished(step);
}

}  // namespace ZUV::Views::ShopLayout
