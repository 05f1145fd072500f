/*
 * Turns applied input events into hover, press, click, drag, selection and text calls on scene
 * objects. Handle passes pointer events to Press, Move and Release, which share pointer_: it
 * carries the press target, the drag target and click eligibility from one event to the next.
 * Hover keeps the object under the pointer current, using Pick to find it. Handlers may change the
 * scene, so targets are held in Ref handles and fetched again when needed.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ui/ScriptCommands.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Camera.h"

namespace Engine::UI {

namespace {

std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The driver's pointer commands come with the event system they drive.
const bool registered = (RegisterScriptCommands(), true);

// The nearest object that is `a` or above it and also `b` or above it.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// The system enabled last is current; when it is disabled, the one enabled before it takes over.
EventSystem* EventSystem::current() { return Registry().empty() ? nullptr : Registry().back(); }

void EventSystem::OnEnable() {
    Registry().push_back(this);
    subscription_ = InputQueue::Applied.Subscribe([this](const InputEvent& event) {
        // Every enabled system is subscribed, and this test leaves just the current one acting on
        // the event.
        if (current() == this) Handle(event);
    });
}

void EventSystem::OnDisable() {
    InputQueue::Applied.Unsubscribe(subscription_);
    std::erase(Registry(), this);
}

// Graphics win over the world: colliders are tried only when no graphic is hit, and only inside
// the main camera's pixel rect.
GameObject* EventSystem::Pick(Vector2 screen, bool* isUI) {
    if (isUI) *isUI = false;
    if (auto hit = GraphicRaycaster::Raycast(screen)) {
        if (isUI) *isUI = true;
        return hit->gameObject;
    }
    Camera* camera = Camera::Main();
    if (!camera || !camera->pixelRect().Contains(screen)) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    BoxCollider2D* collider = Physics2D::OverlapPoint(world.XY());
    return collider ? collider->gameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the callbacks, so handlers already see the new selection and a nested call for
    // the same object returns at once. Either object may be null, which Execute ignores.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: Press(event.position); break;
        case InputEvent::Kind::PointerMove: Move(event.position); break;
        case InputEvent::Kind::PointerUp: Release(event.position); break;
        case InputEvent::Kind::KeyDown:
            ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnKeyInput(event.key); });
            break;
        case InputEvent::Kind::Text:
            ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(event.text); });
            break;
        case InputEvent::Kind::KeyUp: break;
    }
}

GameObject* EventSystem::Hover(Vector2 position) {
    // Taken before the position is overwritten: going from (10, 10) to (13, 14) gives (3, 4).
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    GameObject* over = Pick(position, &overUI_);
    GameObject* old = pointer_.pointerEnter.Get();
    if (old == over) return over;
    // Ancestors common to both objects get neither exit nor enter. Moving between two children of
    // one panel exits the first child and enters the second, and the panel hears nothing. With no
    // common ancestor, both chains run up to their roots.
    GameObject* common = CommonRoot(old, over);
    for (GameObject* o = old; o && o != common; o = o->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    // Set between the two loops, so exit handlers still see the old object in the data and enter
    // handlers see the new one.
    pointer_.pointerEnter = over;
    for (GameObject* o = over; o && o != common; o = o->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    return over;
}

void EventSystem::Press(Vector2 position) {
    // A second press without a release first ends the earlier one, so its target still gets its
    // pointer up.
    if (pointer_.pressed) Release(pointer_.position);
    GameObject* over = Hover(position);
    pointer_.pressed = true;
    pointer_.pressPosition = position;
    pointer_.delta = {};
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    // The selection is dropped before the down handlers run, so a handler that selects its object
    // is not undone.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // Lets an object that handles clicks but not presses still be the click target in Release.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    pointer_.pointerPress = press;
    pointer_.rawPointerPress = over;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    pointer_.pointerDrag = drag;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::Move(Vector2 position) {
    Hover(position);
    if (!pointer_.pressed) return;
    const Vector2 moved = position - pointer_.pressPosition;
    const float threshold = static_cast<float>(dragThreshold_);
    // Distance is measured from the press point and compared squared: with a threshold of 10, a
    // move of (6, 8) gives 36 + 64 = 100 and passes. Clearing the eligibility makes this run once
    // per press, and it cancels the click even when nothing can be dragged.
    if (pointer_.eligibleForClick && moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
        pointer_.eligibleForClick = false;
        if (GameObject* drag = pointer_.pointerDrag.Get()) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
            pointer_.dragging = true;
            // When the drag belongs to another object, such as a list around a button, the pressed
            // one gets its pointer up now and is forgotten, so Release does not send it a second
            // one.
            if (GameObject* press = pointer_.pointerPress.Get(); press && press != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
                pointer_.pointerPress = nullptr;
                pointer_.rawPointerPress = nullptr;
            }
        }
    }
    if (pointer_.dragging)
        ExecuteEvents::Execute<IDragHandler>(pointer_.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Release(Vector2 position) {
    if (!pointer_.pressed) {
        Hover(position);
        return;
    }
    // A release at a new point counts as a move first, so it can still pass the drag threshold and
    // lose the click.
    if (!(position == pointer_.position)) Move(position);
    GameObject* over = pointer_.pointerEnter.Get();
    pointer_.pressed = false;
    GameObject* press = pointer_.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // A click needs the release to resolve to the pressed object as its nearest click handler, so
    // pressing one child of a button and releasing over another still counts.
    if (press && pointer_.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == press)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (pointer_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer_.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Reset after the handlers, which can still read the press's flags and targets from pointer_.
    pointer_.eligibleForClick = pointer_.dragging = false;
    pointer_.pointerPress = pointer_.rawPointerPress = pointer_.pointerDrag = nullptr;
}

}  // namespace Engine::UI
