/*
 * Small helpers for building screens: one fixes an object to a point of its parent, the other
 * makes a button and attaches its tap callback.
 */
#include "menus/RecipeBookLayout.h"

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace ZUV::Views::RecipeBookLayout {

Engine::GameObject* PinTo(Engine::GameObject* object, Engine::Vector2 anchor, Engine::Vector2 position) {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(object);
    // Equal minimum and maximum anchors keep the object from stretching with its parent.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    return object;
}

Engine::UI::Button* BoundButton(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                const std::string& sprite, Engine::Vector2 position, std::function<void()> onClick) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    // Whatever the callback captures must live as long as the button can be tapped.
    button->onClick.Subscribe(std::move(onClick));
    return button;
}

}  // namespace ZUV::Views::RecipeBookLayout
