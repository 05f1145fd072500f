#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/input/KeyCode.h"

namespace Engine::UI {

// The state of the one pointer as the event system tracks it.
struct PointerEventData {
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Ref<GameObject> pointerEnter;     // what the pointer is over
    Ref<GameObject> pointerPress;     // what took the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    Ref<GameObject> pointerDrag;      // the drag handler found at the press
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
};

// Handlers that components implement to receive pointer and selection events. An event goes to
// the nearest object, from the hit one upwards, with an enabled component implementing it, and
// to every such component there.
struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect() = 0;
};
// Typed text and editing keys, sent to the selected object.
struct ITextInputHandler : virtual IEventSystemHandler {
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnKeyInput(KeyCode key) = 0;
};

namespace ExecuteEvents {

// Calls `fn` on each enabled component of `object` implementing H; true if there was one.
template <class H, class Fn>
bool Execute(GameObject* object, Fn fn) {
    if (!object || !object->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (const Ref<Component>& target : targets)
        if (Component* c = target.Get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
    return !targets.empty();
}

template <class H>
bool CanHandle(const GameObject* object) {
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or its nearest ancestor that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (CanHandle<H>(o)) return o;
    return nullptr;
}

template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn fn) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, fn);
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace Engine::UI
